# shellcheck shell=sh
# Shared by the Windows build's end-to-end scripts, which run its programs
# in the tests' Wine session (wine-session.sh) on that session's X server.
# Source it with the session's state folder in $state and the probe's path
# in $probe: `windows PROGRAM [ARGUMENT...]` runs a Windows program in the
# session, `probe ...` the probe; $folder is the script's own, which the
# session's programs may read and write and which goes at the end, with
# the programs whose ids the script adds to $programs.
# shellcheck source=../support/checks.sh
. "$(dirname "$0")/../support/checks.sh"
session=$(dirname "$0")/wine-session.sh
# shellcheck disable=SC2154 # the script that sources this sets $state
DISPLAY=$(cat "$state/display")
export DISPLAY
folder=$(mktemp -d "$state/test.XXXXXX")
chown --reference="$state/prefix" "$folder"
chmod 755 "$folder"
programs=
trap '[ -n "$programs" ] && kill $programs 2>/dev/null; rm -rf "$folder"' EXIT

# A folder in $folder that the session's programs own.
session_folder() { # name
    mkdir "$folder/$1"
    chown --reference="$state/prefix" "$folder/$1"
    echo "$folder/$1"
}

# A program that does not end within a minute is ended, so that a fault
# fails the test rather than holding it.
windows() { # program, arguments...
    timeout 60 sh "$session" run "$state" "$@"
}

probe() { # arguments...
    # shellcheck disable=SC2154 # the script that sources this sets $probe
    windows "$probe" "$@"
}

# The value of a line of the probe's reading: `line place` gives "400,239 224x289".
line() { # name [reading file]
    sed -n "s/^$1 //p" "${2:-$folder/read}"
}

# A picture of the session's screen, for a person to look at.
picture() { # file
    xwd -root -silent | convert xwd:- "$1"
}

# Whether the programs the script started have ended.
ended() {
    # shellcheck disable=SC2086 # one word a program
    ! kill -0 $programs 2>/dev/null
}

# The calculator of the folder, started in the background for as long as
# a test may take; $calculator is its process.
start_calculator() { # folder
    timeout 300 sh "$session" run "$state" "$1/rechnomat.exe" >"$folder/calculator.log" 2>&1 &
    calculator=$!
    programs="$programs $calculator"
}

# Reads the main window into $folder/read; a program that has ended ends
# the script.
read_form() {
    probe read TForm1 >"$folder/read" && return
    fail "no main window shown"
    ! ended || finish "the program ended early: $(cat "$folder/calculator.log")"
}

# A control's text in the last reading.
control_text() { # identifier
    sed -n "s/^control $1 [^ ]* [^ ]* [^ ]* [^ ]* //p" "$folder/read"
}

# The display's text, read now.
display() {
    read_form
    control_text 300
}

display_is() { # text
    [ "$(display)" = "$1" ]
}

# Clicks a control of the main window with the mouse, at its middle, and
# leaves the pointer on the display: without a window manager the keys go
# to the window under the pointer.
click_control() { # identifier [mouse button]
    read_form
    # shellcheck disable=SC2046 # the origin's and the place's numbers
    set -- "${2:-1}" $(line origin | tr ',' ' ') \
        $(sed -n "s/^control $1 [^ ]* [^ ]* \([0-9-]*\),\([0-9-]*\) \([0-9]*\)x\([0-9]*\) .*/\1 \2 \3 \4/p" "$folder/read")
    xdotool mousemove $(($2 + $4 + $6 / 2)) $(($3 + $5 + $7 / 2)) click "$1"
    [ "$1" -eq 3 ] || point_at_display
}

point_at_display() {
    read_form
    # shellcheck disable=SC2046 # the origin's numbers
    set -- $(line origin | tr ',' ' ')
    xdotool mousemove $(($1 + 60)) $(($2 + 8))
}

# The programs of the session started from now on see a screen of DPI dots
# per inch, as a system set to that scale shows them: Wine 8 takes the
# user's LogPixels for every monitor, Wine 10 keeps each monitor's own in
# its display source's key, found when the session started.
at_dpi() { # dpi
    windows reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1
    for source in $(windows reg query 'HKCC\System\CurrentControlSet\Control\Video' /s 2>/dev/null |
        tr -d '\r' | grep '^HKEY.*\\0000$'); do
        windows reg add "$source" /v Dpi /t REG_DWORD /d "$1" /f >/dev/null 2>&1
    done
}
