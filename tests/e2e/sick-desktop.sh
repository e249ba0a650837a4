#!/bin/sh
# The real program on a desktop whose services misbehave (run it through
# xvfb.sh): a session manager, a session bus, an accessibility bus or its
# registry that accept a connection and never answer, a session manager
# that has gone, standard error a pipe whose reader has gone, and standard
# error closed while the start has lines to write there. Each
# time the window appears, typed keys act and "off" closes it, storing the
# height.
set -u
program=$1
# shellcheck source=lib.sh
. "$(dirname "$0")/lib.sh"
sick=$(dirname "$0")/sick-desktop.py
services=
# The window and the keys get 10 seconds, many times what they need: the
# toolkit, left to itself, waits 25 seconds for a service.
patience=10

# Runs a service of sick-desktop.py until end_services.
serve() { # service, arguments...
    /usr/bin/python3 "$sick" "$@" >"$folder/service" 2>&1 &
    services="$services $!"
    helpers="$helpers $!"
    wait_for grep -q ready "$folder/service" || fail "$1: $(cat "$folder/service")"
}
end_services() {
    # shellcheck disable=SC2086 # one word a process
    kill $services
    services=
}

# Starts the program through the command given; where no window appears,
# ends it and fails.
started() { # command...
    rm -f "$ini"
    start "$@"
    window_of "Rechnomat - Amperix" 127 >/dev/null && return
    kill -9 "$pid"
    wait "$pid" 2>/dev/null
    pid=
    return 1
}

works() { # what, command...
    what=$1
    shift
    started "$@" && use_and_close "$what"
}

# Standard error a pipe whose reader has gone, and a drop on the window
# from another program, of which the toolkit says "No drag target set."
# there. No session bus: its library would keep the program alive by
# chance, ignoring SIGPIPE once it connects.
mkdir -m 700 "$folder/no-bus"
if started env -u DBUS_SESSION_BUS_ADDRESS XDG_RUNTIME_DIR="$folder/no-bus" /usr/bin/python3 "$sick" closed-stderr; then
    /usr/bin/python3 "$sick" drag "$(window_of "Rechnomat - Amperix" 127)" >/dev/null
    use_and_close "standard error closed, after a drop"
fi

# Session managers named in SESSION_MANAGER: one that never answers, and
# one that has gone, which the toolkit is not left to try.
manager() { echo "local/$(hostname):$1,unix/$(hostname):$1"; }
serve silent-socket "$folder/manager"
works "a silent session manager" env SESSION_MANAGER="$(manager "$folder/manager")"
end_services
works "a session manager gone" env SESSION_MANAGER="$(manager "$folder/gone")"
grep -q "Session management" "$folder/errors" && fail "a session manager gone: tried: $(cat "$folder/errors")"

# A session bus that never answers.
serve silent-socket "$folder/session-bus"
works "a silent session bus" env DBUS_SESSION_BUS_ADDRESS="unix:path=$folder/session-bus"
end_services

# A session bus of the test's own, on which the accessibility service
# never answers; then one that answers, naming an accessibility bus where
# the registry never answers.
start_session_bus || { fail "no session bus"; exit 1; }
serve silent-owner "$DBUS_SESSION_BUS_ADDRESS" org.a11y.Bus
works "a silent accessibility bus"
# The same with a silent session manager and standard error closed: the
# lines that tell of both must not go into the next file the program opens.
serve silent-socket "$folder/manager"
# shellcheck disable=SC2016 # expanded by the inner shell
works "standard error closed, its lines due" sh -c 'exec "$@" 2>&-' closed env SESSION_MANAGER="$(manager "$folder/manager")"
end_services
accessibility_bus="unix:path=$XDG_RUNTIME_DIR/accessibility"
dbus-daemon --session --fork --address="$accessibility_bus" --print-pid=1 >"$folder/bus.pid" ||
    fail "no accessibility bus"
helpers="$helpers $(cat "$folder/bus.pid")"
serve accessibility-bus "$accessibility_bus"
serve silent-owner "$accessibility_bus" org.a11y.atspi.Registry
works "a silent registry"
end_services

finish "a sick desktop holds back neither the start nor the keys, nor spoils the close"
