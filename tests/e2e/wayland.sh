#!/bin/sh
# The real program under a headless Wayland compositor of the test's own
# (weston), not under an X server: with no X display it starts natively on
# Wayland, takes its keys (clicked through the accessibility bus, since the
# headless compositor has no seat) and shows the result, and at the close
# stores its height and leaves the stored place as it was, since Wayland
# does not tell a window where it is; so too beside an X display that never
# answers. With XWayland beside it, it runs on
# X11 as before, and the close stores where the compositor showed the
# window. Both ways the window's rounded corners show the
# compositor's background (magenta here), neither black nor the window's
# face.
#   wayland.sh PROGRAM
set -u
program=$1
# shellcheck source=lib.sh
. "$(dirname "$0")/lib.sh"
# shellcheck source=compositor-lib.sh
. "$(dirname "$0")/compositor-lib.sh"

start_accessibility_buses || { fail "no session bus"; exit 1; }
unset DISPLAY
export WAYLAND_DISPLAY=rechnomat-test

printf '[shell]\nbackground-color=0xffff00ff\npanel-position=none\n' >"$folder/weston.ini"

take_picture() { weston_picture "$folder/screen.png"; }

# Wayland only: started, 7 + 8 = 15 shown, closed by "off".
start_weston
start_natively
press_keys "Cyfra 7" Dodawanie "Cyfra 8" Oblicz =15 "Wyłącz maszynę" || fail "Wayland: the keys and the display"
expect_clean_end "Wayland"
expect_file '[Window]\r\nLeft=250\r\nTop=40\r\nHeight=118\r\n'
[ -s "$folder/errors" ] && fail "Wayland: messages on standard error: $(cat "$folder/errors")"

# An X display that takes the connection and never answers, as a hung X
# server does: natively on Wayland, once the display's time is over.
/usr/bin/python3 "$(dirname "$0")/sick-desktop.py" silent-x-display >"$folder/silent-x" 2>&1 &
helpers="$helpers $!"
wait_for grep -qs ready "$folder/silent-x" || fail "no silent X display: $(cat "$folder/silent-x")"
DISPLAY=":$(head -n 1 "$folder/silent-x")"
export DISPLAY
start_natively
press_keys "Wyłącz maszynę" || fail "a silent X display: no off key"
expect_clean_end "a silent X display"
unset DISPLAY
stop_weston

# XWayland beside it: the X display wins, where the window keeps itself on
# top and in its place.
start_weston --xwayland
DISPLAY=$(weston_x_display)
export DISPLAY
start env QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
wait_for window_shot || fail "XWayland: no picture with the window"
check_corners "XWayland" $(geometry | cut -d' ' -f1-2)
wait_for settled || fail "XWayland: the window does not settle"
press_keys "Wyłącz maszynę" || fail "XWayland: no off key"
expect_clean_end "XWayland"
# The compositor places the window itself; the close stores where it was.
expect_file "[Window]\r\nLeft=${shown% *}\r\nTop=${shown#* }\r\nHeight=118\r\n"
stop_weston

finish "the program runs natively on Wayland and through XWayland, rounded, and keeps its place"
