#!/bin/sh
# The real program where no display is of use: an X server and a Wayland
# compositor that take the connection and never answer, and an X server
# that refuses it. The start ends within the display's time to answer,
# with the one line that says why and exit status 1; it comes before the
# outer bound of 30 seconds, which it would otherwise reach waiting.
#   display-failures.sh PROGRAM
set -u
program=$1
# shellcheck source=lib.sh
. "$(dirname "$0")/lib.sh"
sick=$(dirname "$0")/sick-desktop.py

# Runs the program with this environment; it must end with status 1 and
# the line "cannot open its window: PROBLEMS." (PROBLEMS an extended regex).
ends_with_line() { # what, problems, environment...
    what=$1
    problems=$2
    shift 2
    timeout -s KILL 30 env "$@" "$folder/rechnomat" >/dev/null 2>"$folder/errors"
    status=$?
    [ "$status" -eq 1 ] || fail "$what: exit status $status"
    { [ "$(wc -l <"$folder/errors")" -eq 1 ] &&
        grep -Eq "^Rechnomat: cannot open its window: $problems\.\$" "$folder/errors"; } ||
        fail "$what: not the one line: $(head -c 400 "$folder/errors")"
}

serve() { # what it prints when it is ready, command...
    ready=$1
    shift
    "$@" >"$folder/served" 2>&1 &
    helpers="$helpers $!"
    wait_for grep -qs "$ready" "$folder/served" || fail "$*: $(cat "$folder/served")"
}

nowhere="the Wayland display \"rechnomat-none\" cannot be reached"

serve ready /usr/bin/python3 "$sick" silent-x-display
silent=$(head -n 1 "$folder/served")
ends_with_line "a silent X display" "the X display \":$silent\" does not answer; $nowhere" \
    DISPLAY=":$silent" WAYLAND_DISPLAY=rechnomat-none

mkdir -m 700 "$folder/runtime"
serve ready /usr/bin/python3 "$sick" silent-socket "$folder/runtime/rechnomat-silent"
ends_with_line "a silent Wayland display" \
    "no X display is set \\(DISPLAY is empty\\); the Wayland display \"rechnomat-silent\" does not answer" \
    DISPLAY= XDG_RUNTIME_DIR="$folder/runtime" WAYLAND_DISPLAY=rechnomat-silent

# An X server that takes only the authorization in its own file.
xauth -q -f "$folder/server.auth" add :0 . "$(mcookie)"
Xvfb -displayfd 3 -auth "$folder/server.auth" -nolisten tcp 3>"$folder/display" 2>"$folder/server.log" &
helpers="$helpers $!"
wait_for test -s "$folder/display" || fail "no X server: $(cat "$folder/server.log")"
refusing=$(cat "$folder/display")
xauth -q -f "$folder/wrong.auth" add ":$refusing" . "$(mcookie)"
ends_with_line "a wrong authorization" \
    "the X display \":$refusing\" refuses the connection \\(\"Invalid MIT-MAGIC-COOKIE-1 key\"\\); $nowhere" \
    DISPLAY=":$refusing" XAUTHORITY="$folder/wrong.auth" WAYLAND_DISPLAY=rechnomat-none
ends_with_line "no authorization" \
    "the X display \":$refusing\" refuses the connection \\(\"[^\"]*authorization[^\"]*\"\\); $nowhere" \
    DISPLAY=":$refusing" XAUTHORITY="$folder/none.auth" WAYLAND_DISPLAY=rechnomat-none

finish "a display of no use ends the start at once, saying why"
