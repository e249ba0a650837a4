#!/bin/sh
# The real program read through the accessibility bus, as a screen reader
# reads it (run it through xvfb-run): a session bus and an accessibility
# bus of the test's own, the program with its accessibility bridge on, and
# screen-reader.py reading it while keys are typed and clicked.
set -u
program=$1
. "$(dirname "$0")/lib.sh"

start_accessibility_buses || { fail "no session bus"; exit 1; }

start env QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
# The middle of "o...": 23, 3 on the keypad, which is 0, 15 on the client
# area, which is 3, 19 from the window's corner; the key is 21 × 16.
set -- $(geometry)
# The system's own interpreter, the one with the accessibility bindings.
/usr/bin/python3 "$(dirname "$0")/screen-reader.py" $(($1 + 36)) $(($2 + 45)) ||
    fail "the program as the accessibility bus shows it"
click_off
wait_until_ended

[ "$failures" -eq 0 ] && echo "a screen reader reads every text of the program"
# Any failure fails: an exit status holds a count only up to 255.
[ "$failures" -eq 0 ] || exit 1
