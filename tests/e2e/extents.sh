#!/bin/sh
# Where the accessibility bus says the program's controls are, against
# where the X server has its windows (run it through xvfb.sh): at 100 %,
# at 200 % by QT_SCALE_FACTOR and by the Xft.dpi resource, and on the
# second of two monitors that one is scaled to 200 %, as extents.py reads
# them and clicks at the centres they give.
#   extents.sh PROGRAM
set -u
program=$1
# shellcheck source=lib.sh
. "$(dirname "$0")/lib.sh"

start_accessibility_buses || { fail "no session bus"; exit 1; }

# Starts the program at the scale given, stored at a place of its screen,
# and reads it; the outer width is 127 pixels of layout.
read_at() { # what, scale, left, environment...
    what=$1
    scale=$2
    printf '[Window]\r\nLeft=%s\r\nTop=40\r\nHeight=118\r\n' "$3" >"$ini"
    shift 3
    width=$(awk "BEGIN { print int(127 * $scale + 0.5) }")
    start env QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$@"
    # shellcheck disable=SC2046 # the four numbers of the geometry
    /usr/bin/python3 "$(dirname "$0")/extents.py" "$scale" $(geometry) || fail "$what"
    # "off", 15, 45 from the corner in pixels of the layout.
    set -- $(geometry)
    xdotool mousemove "$(awk "BEGIN { print int($1 + 15 * $scale) }")" "$(awk "BEGIN { print int($2 + 45 * $scale) }")" click 1
    wait_until_ended
}

read_at "at 100 %" 1 100 env
read_at "at 200 % by QT_SCALE_FACTOR" 2 100 env QT_SCALE_FACTOR=2
echo "Xft.dpi: 192" | xrdb -merge
read_at "at 200 % by Xft.dpi" 2 100 env
xrdb -remove
# Two monitors side by side on the one screen, the second at 200 %.
if ! xrandr --setmonitor LEFT 512/135x768/203+0+0 screen >/dev/null ||
    ! xrandr --setmonitor RIGHT 512/135x768/203+512+0 none >/dev/null; then
    fail "no monitors made"
fi
read_at "on the second of two monitors, at 200 %" 2 600 env 'QT_SCREEN_SCALE_FACTORS=1;2'

finish "the accessibility bus gives every place where the window shows it"
