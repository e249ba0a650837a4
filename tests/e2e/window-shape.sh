#!/bin/sh
# The real program under a real X server (run it through xvfb-run): the X
# server gives the window its rounded shape, at the stored height and after
# each height key. Where the shape leaves the window out (the rounded
# corners, 5, 3, 2, 1 and 1 pixels on the rows nearest each corner, the last
# column and the last row), the pointer is over the screen behind it.
set -u
program=$1
. "$(dirname "$0")/lib.sh"

height_is() { [ "$(geometry | cut -d' ' -f4)" = "$1" ]; }

# Whether the pointer at this place of the window is over the window.
over_window() { # x y, from the window's corner
    set -- $(geometry) "$1" "$2"
    xdotool mousemove $(($1 + $5)) $(($2 + $6))
    [ "$(xdotool getmouselocation --shell | sed -n 's/^WINDOW=//p')" = "$(window_of "Rechnomat - Amperix" 127)" ]
}

check_shape() { # height
    h=$1
    for inside in "5 0" "120 0" "0 5" "125 5" "0 $((h - 7))" "2 $((h - 4))" "5 $((h - 2))" "120 $((h - 2))"; do
        over_window $inside || fail "height $h: the window is missing at $inside"
    done
    for outside in "0 0" "4 0" "121 0" "126 0" "0 4" "1 $((h - 4))" "4 $((h - 2))" "121 $((h - 2))" \
        "126 5" "126 $((h / 2))" "60 $((h - 1))"; do
        over_window $outside && fail "height $h: the window covers $outside"
    done
}

printf '[Window]\r\nHeight=500\r\n' >"$ini"
start
check_shape 500
for key in 1:39 4:200 2:118; do
    xdotool key "alt+${key%:*}"
    wait_for height_is "${key#*:}" || fail "Alt+${key%:*}: $(geometry)"
    check_shape "${key#*:}"
done
click_off
wait_until_ended

[ "$failures" -eq 0 ] && echo "the window has its rounded shape at every height"
# Any failure fails: an exit status holds a count only up to 255.
[ "$failures" -eq 0 ] || exit 1
