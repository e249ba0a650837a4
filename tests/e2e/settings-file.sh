#!/bin/sh
# The real program under a real X server (run it through xvfb-run): a copy in
# a fresh folder starts at the default place, writes its settings file
# beside itself when "off" closes it, comes back where the file says,
# keeps the file's other lines, and still ends when the file cannot be
# written.
set -u
program=$1
folder=$(mktemp -d)
pid=
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$folder"' EXIT
cp "$program" "$folder/rechnomat"
ini=$folder/Rechnomat.ini
failures=0
unset QT_QPA_PLATFORM

fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# The id of the program's visible window with this title and width.
window_of() { # title, width
    for id in $(xdotool search --name "^$1\$" 2>/dev/null); do
        if xwininfo -id "$id" 2>/dev/null | grep -q "Map State: IsViewable" &&
            xwininfo -id "$id" | grep -q "Width: $2\$"; then
            echo "$id"
            return 0
        fi
    done
    return 1
}

wait_for() { # command...: retries for up to 30 seconds
    tries=0
    until "$@"; do
        tries=$((tries + 1))
        [ "$tries" -ge 300 ] && return 1
        sleep 0.1
    done
}

start() {
    "$folder/rechnomat" >/dev/null 2>&1 &
    pid=$!
    wait_for window_of "Rechnomat - Amperix" 127 >/dev/null || fail "no window 127 wide appeared"
}

geometry() { # x y width height of the main window
    id=$(window_of "Rechnomat - Amperix" 127) || { echo "no window"; return; }
    xwininfo -id "$id" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4} /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}'
}

# Clicks "off": the key's middle lies 15, 45 from the window's corner.
click_off() {
    set -- $(geometry)
    [ "$1" = no ] || xdotool mousemove $(($1 + 15)) $(($2 + 45)) click 1
}

ended() { ! kill -0 "$pid" 2>/dev/null; }

wait_until_ended() {
    wait_for ended || fail "the program did not end"
    pid=
}

expect_file() { # printf format of the expected bytes
    printf "$1" | cmp -s - "$ini" || fail "settings file: $(od -c "$ini" | head -5)"
}

# First start: no file, the default place; "off" writes the file.
start
[ "$(geometry)" = "100 0 127 118" ] || fail "first start at $(geometry)"
[ -e "$ini" ] && fail "the file was created at start-up"
click_off
wait_until_ended
expect_file '[Window]\r\nLeft=100\r\nTop=0\r\nHeight=118\r\n'

# A hand-edited file: its place is used and its other lines survive.
printf '; my settings\r\n[Other]\r\nName = x\r\n\r\n  [ WINDOW ]\r\nleft = 0x20 \r\nTop=$10\r\n; height:\r\nHeight = 138\r\n' >"$ini"
start
[ "$(geometry)" = "32 16 127 138" ] || fail "restored at $(geometry)"
click_off
wait_until_ended
expect_file '; my settings\r\n[Other]\r\nName = x\r\n\r\n  [ WINDOW ]\r\nleft=32\r\nTop=16\r\n; height:\r\nHeight=138\r\n'

# A place off every screen comes back to the default.
printf '[Window]\r\nLeft=30000\r\nTop=20000\r\n' >"$ini"
start
[ "$(geometry)" = "100 0 127 118" ] || fail "off-screen place not brought back: $(geometry)"
click_off
wait_until_ended

# A folder where the file should be: the failure is reported, and after
# OK the program ends all the same.
rm -f "$ini"
mkdir "$ini"
start
click_off
wait_for window_of "Rechnomat - Amperix" '[0-9]*' >/dev/null
report=
for id in $(xdotool search --name '^Rechnomat - Amperix$'); do
    xwininfo -id "$id" | grep -q "Map State: IsViewable" && ! xwininfo -id "$id" | grep -q "Width: 127\$" &&
        xwininfo -id "$id" | grep -q "Width: [0-9][0-9][0-9]" && report=$id
done
if [ -n "$report" ]; then
    xdotool windowfocus "$report" key Return
else
    fail "no error report appeared"
fi
wait_until_ended

[ "$failures" -eq 0 ] && echo "the program keeps its settings file"
exit "$failures"
