#!/bin/sh
# The real program under a headless Wayland compositor of the test's own
# (weston), not under an X server: with no X display it starts natively on
# Wayland, takes its keys (clicked through the accessibility bus, since the
# headless compositor has no seat) and shows the result, and at the close
# stores its height and leaves the stored place as it was, since Wayland
# does not tell a window where it is. With XWayland beside it, it runs on
# X11 as before.
#   wayland.sh PROGRAM
set -u
program=$1
. "$(dirname "$0")/lib.sh"

start_accessibility_buses || { fail "no session bus"; exit 1; }
unset DISPLAY
export WAYLAND_DISPLAY=rechnomat-test
press_keys() { /usr/bin/python3 "$(dirname "$0")/press-keys.py" "$@"; }

start_weston() { # [--xwayland]
    weston --backend=headless-backend.so --socket="$WAYLAND_DISPLAY" --no-config --idle-time=0 "$@" \
        >"$folder/weston.log" 2>&1 &
    compositor=$!
    helpers="$helpers $compositor"
    wait_for [ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ] || fail "weston did not start: $(cat "$folder/weston.log")"
}

stop_weston() {
    kill "$compositor"
    wait "$compositor" 2>/dev/null
}

# Waits for the program's end; its exit status must be 0.
expect_clean_end() { # what
    if ! wait_for ended; then
        fail "$1: the program did not end"
        kill -9 "$pid"
        pid=
        return
    fi
    wait "$pid"
    status=$?
    pid=
    [ "$status" -eq 0 ] || fail "$1: exit status $status"
}

# Wayland only: started, 7 + 8 = 15 shown, closed by "off".
start_weston
printf '[Window]\r\nLeft=250\r\nTop=40\r\n' >"$ini"
env QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$folder/rechnomat" >/dev/null 2>"$folder/errors" &
pid=$!
press_keys "Cyfra 7" Dodawanie "Cyfra 8" Oblicz =15 "Wyłącz maszynę" || fail "Wayland: the keys and the display"
expect_clean_end "Wayland"
expect_file '[Window]\r\nLeft=250\r\nTop=40\r\nHeight=118\r\n'
[ -s "$folder/errors" ] && fail "Wayland: messages on standard error: $(cat "$folder/errors")"
stop_weston

# XWayland beside it: the X display wins, where the window keeps itself on
# top and in its place.
start_weston --xwayland
wait_for grep -q "xserver listening on display" "$folder/weston.log"
DISPLAY=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$folder/weston.log")
export DISPLAY
start env QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
press_keys "Wyłącz maszynę" || fail "XWayland: no off key"
expect_clean_end "XWayland"
stop_weston

[ "$failures" -eq 0 ] && echo "the program runs natively on Wayland and through XWayland, and keeps its place"
# Any failure fails: an exit status holds a count only up to 255.
[ "$failures" -eq 0 ] || exit 1
