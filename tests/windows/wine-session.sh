#!/bin/sh
# A Wine session of the tests' own: a fresh prefix in STATE, its server
# kept running and an X server of its own, so that each Windows program of
# the tests starts in about 70 ms and none of them waits for Wine's services;
# and STATE/read-only, a folder its programs cannot write.
#   wine-session.sh start STATE     the CTest fixture's setup
#   wine-session.sh run STATE PROGRAM [ARGUMENT...]
#   wine-session.sh stop STATE      the fixture's cleanup
#   wine-session.sh as-user STATE COMMAND...   as the session's user
#
# Wine's services (the server, the desktop, the device and plug-and-play
# services) start on demand and inherit the descriptors of the program that
# first needs them: a test runner that waits for its test's output to close
# would then wait for them. So they are all started here, with every
# descriptor on /dev/null or a log, and kept until stop; without the
# desktop, no program can make a window.
set -eu
command=$1 state=$2
shift 2

# Runs the command as the session's user, in the shell's place (in a
# subshell to go on). Root may write into any folder, and the tests need
# folders their programs cannot write: as root, the session keeps root's
# files and folders (a clone in /root, which no other user may enter) but
# loses the capabilities that override their modes.
as_session_user() { # command...
    if [ "$(id -u)" -eq 0 ]; then
        exec setpriv --bounding-set=-dac_override,-dac_read_search "$@"
    fi
    exec "$@"
}

# The environment every Windows program of the tests runs in. Wine reads
# the arguments' bytes in the character set of LC_CTYPE; the Mono and Gecko
# installers and the menu entries written into the user's desktop stay off.
session_environment() {
    WINEPREFIX=$state/prefix
    WINEDEBUG=-all
    WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
    HOME=$state/home
    LC_ALL=${LC_ALL:-C.UTF-8}
    export WINEPREFIX WINEDEBUG WINEDLLOVERRIDES HOME LC_ALL
    if [ -s "$state/display" ]; then
        DISPLAY=$(cat "$state/display")
        export DISPLAY
    fi
}

start() {
    stop
    # A start that fails says where, and leaves nothing running behind it.
    trap 'failed_start' EXIT
    mkdir -p "$state/home" "$state/prefix" "$state/read-only"
    # A folder that the session's programs cannot write, with a settings
    # file in it, as an installed program's.
    printf '[Window]\r\nLeft=7\r\n' >"$state/read-only/Rechnomat.ini"
    chmod 555 "$state/read-only"
    # The X server stays while its client sleeps; the client tells the
    # display and its own process id, which stop ends.
    # shellcheck disable=SC2016 # expanded by the client's shell
    setsid xvfb-run -a -s "-screen 0 1024x768x24 -noreset -ac" \
        sh -c 'echo "$DISPLAY" >"$1.new" && echo $$ >"$2" && mv "$1.new" "$1" && exec sleep 86400' \
        sh "$state/display" "$state/xvfb-client.pid" </dev/null >"$state/xvfb.log" 2>&1 &
    for _ in $(seq 100); do
        [ -s "$state/display" ] && break
        sleep 0.1
    done
    [ -s "$state/display" ] || {
        echo "no X server for Wine:" >&2
        cat "$state/xvfb.log" >&2
        exit 1
    }
    session_environment
    # In a session of their own, so that a signal to the process group
    # that started them (a test runner ending a test) leaves them running.
    setsid --wait sh "$0" as-user "$state" wineserver -p </dev/null >"$state/wine.log" 2>&1
    setsid --wait sh "$0" as-user "$state" wine cmd /c exit </dev/null >>"$state/wine.log" 2>&1
    # The system's faces where Windows keeps them: Wine's own, which
    # Debian's Wine does not read from its data folder, so that a face the
    # programs ask for is not some face of the machine's; and the session's
    # settings (session.reg).
    (as_session_user cp /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/")
    (as_session_user wine regedit /S "$(cd "$(dirname "$0")" && pwd)/session.reg") </dev/null >/dev/null 2>&1
    echo "Wine session in $WINEPREFIX on $DISPLAY"
    trap - EXIT
}

failed_start() {
    echo "the Wine session did not start; its server and first program said:" >&2
    cat "$state/wine.log" >&2 2>/dev/null || echo "(nothing)" >&2
    stop
}

stop() {
    if [ -d "$state/prefix" ]; then
        (session_environment && (as_session_user wineserver -k) && (as_session_user wineserver -w)) \
            </dev/null >/dev/null 2>&1 || true
    fi
    if [ -s "$state/xvfb-client.pid" ]; then
        kill "$(cat "$state/xvfb-client.pid")" 2>/dev/null || true
    fi
    rm -rf "$state"
}

case $command in
start) start ;;
stop) stop ;;
run)
    session_environment
    as_session_user wine "$@"
    ;;
as-user) as_session_user "$@" ;;
*)
    echo "usage: $0 start|run|stop|as-user STATE [PROGRAM ARGUMENT...]" >&2
    exit 2
    ;;
esac
