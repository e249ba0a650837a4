# shellcheck shell=sh
# Shared by the end-to-end scripts, which run the real program under a real
# X server (through xvfb.sh). Source it with the program's path in
# $program: it copies the program into a fresh folder, where its settings
# file is $ini, and removes all of it at the end, ending the program and
# the helper processes whose ids a script adds to $helpers.
folder=$(mktemp -d)
pid=
helpers=
trap '[ -n "$pid" ] && kill -9 "$pid" 2>/dev/null; [ -n "$helpers" ] && kill $helpers 2>/dev/null; rm -rf "$folder"' EXIT
# shellcheck disable=SC2154 # the script that sources this sets $program
cp "$program" "$folder/rechnomat"
ini=$folder/Rechnomat.ini
unset QT_QPA_PLATFORM
# shellcheck source=../support/checks.sh
. "$(dirname "$0")/../support/checks.sh"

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


# The main window's width in the display's pixels: 127 at 100 %.
width=127

# Starts the program, through a command such as env or strace if given,
# and waits for its window. What it writes on standard error goes to
# $folder/errors.
start() { # [command...]
    "$@" "$folder/rechnomat" >/dev/null 2>"$folder/errors" &
    pid=$!
    wait_for window_of "Rechnomat - Amperix" "$width" >/dev/null || fail "no window $width wide appeared"
}

# A session bus of the test's own, its socket in the test's folder
# ($XDG_RUNTIME_DIR); it ends with the test.
start_session_bus() {
    export XDG_RUNTIME_DIR="$folder/runtime"
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    export DBUS_SESSION_BUS_ADDRESS="unix:path=$XDG_RUNTIME_DIR/bus"
    dbus-daemon --session --fork --address="$DBUS_SESSION_BUS_ADDRESS" --print-pid=1 >"$folder/bus.pid" || return 1
    helpers="$helpers $(cat "$folder/bus.pid")"
}

# The same with an accessibility bus beside it.
start_accessibility_buses() {
    start_session_bus || return 1
    /usr/libexec/at-spi-bus-launcher --launch-immediately >"$folder/bus.log" 2>&1 &
    helpers="$helpers $!"
}

# The pixels of a window, once two pictures a moment apart agree.
picture() { # window id, file
    xwd -silent -id "$1" | convert xwd:- rgb:"$2"
    wait_for picture_agrees "$1" "$2" || fail "the window $1 does not settle"
}
picture_agrees() { # window id, file
    mv "$2" "$2.before"
    xwd -silent -id "$1" | convert xwd:- rgb:"$2"
    cmp -s "$2" "$2.before"
}

geometry() { # x y width height of the main window
    id=$(window_of "Rechnomat - Amperix" "$width") || { echo "no window"; return; }
    xwininfo -id "$id" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4} /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}'
}

# The screen place of a point of the main window; nothing without one.
window_point() { # x y from the window's corner
    set -- $(geometry) "$1" "$2"
    [ "$1" = no ] || echo $(($1 + $5)) $(($2 + $6))
}

# The window a popup menu of the program shows in (the window manager does
# not frame it), and its top-left corner.
menu() {
    for id in $(xdotool search --onlyvisible --classname '^rechnomat$' 2>/dev/null); do
        xwininfo -id "$id" | grep -q "Override Redirect State: yes" && echo "$id" && return 0
    done
    return 1
}
menu_place() { xdotool getwindowgeometry --shell "$(menu)" | awk -F= '/^[XY]=/ { printf "%s ", $2 }'; }

# The screen place of the middle of "off": 15, 45 from the window's corner.
off_key() { window_point 15 45; }

# The screen place of the middle of "o...": 36, 45 from the window's corner
# (23, 3 on the keypad, which is 0, 15 on the client area, which is 3, 19
# from the corner; the key is 21 x 16).
about_key() { window_point 36 45; }

click_off() {
    set -- $(off_key)
    [ $# -eq 2 ] && xdotool mousemove "$1" "$2" click 1
}

ended() { ! kill -0 "$pid" 2>/dev/null; }

# Waits for the program to end; its exit status in $status.
wait_until_ended() {
    wait_for ended || { fail "the program did not end"; kill -9 "$pid"; }
    wait "$pid" 2>/dev/null
    # shellcheck disable=SC2034 # read by the scripts that source this
    status=$?
    pid=
}

expect_file() { # printf format of the expected bytes
    # shellcheck disable=SC2059 # the format is the expected bytes
    printf "$1" | cmp -s - "$ini" || fail "settings file: $(od -c "$ini" | head -5)"
}

# Types a sum and reads the result, changes the height with Alt+3 and
# closes with "off", which must store it.
use_and_close() { # what
    xdotool type '27+58'
    xdotool key Return
    expect_display '85' "$1: 27+58 Enter"
    xdotool key alt+3
    if ended; then
        wait "$pid"
        fail "$1: the program ended (status $?)"
        pid=
        return
    fi
    click_off
    wait_until_ended
    grep -q "^Height=138" "$ini" 2>/dev/null || fail "$1: the height was not stored: $(cat "$ini" 2>&1)"
}

# Answers the error report that a failed settings write shows at close.
answer_error_report() {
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
}

# Another program offers these bytes (a printf format) on the clipboard.
offer() {
    # shellcheck disable=SC2059 # the format is the text
    printf "$1" >"$folder/offer"
    xclip -selection clipboard -i "$folder/offer"
    wait_for offered || fail "xclip did not take the clipboard"
}
offered() { timeout 5 xclip -selection clipboard -o 2>/dev/null | cmp -s - "$folder/offer"; }

# The display's text, as Ctrl+C puts it on the clipboard.
copy_display() {
    offer 'not copied'
    xdotool key ctrl+c
    wait_for changed || return
    timeout 5 xclip -selection clipboard -o
}
changed() { ! offered; }

expect_display() { # expected bytes (a printf format), what was done
    copy_display >"$folder/shown"
    # shellcheck disable=SC2059 # the format is the expected bytes
    printf "$1" | cmp -s - "$folder/shown" || fail "$2: the display shows '$(cat "$folder/shown")'"
}
