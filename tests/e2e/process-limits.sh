#!/bin/sh
# The real program under the limits a shell or a service may set on a
# process (prlimit; run it through xvfb.sh with -ac, so that another user
# may connect): few file descriptors, a small stack, few processes, little
# address space, no room for files. Each time it either works or ends at
# once with its one line and exit status 1: no abort, no crash, no wait for
# ever, no process left behind. A settings file it may not write is
# reported at the close, as on a full disk, and left as it was.
#   process-limits.sh PROGRAM
set -u
program=$1
# shellcheck source=lib.sh
. "$(dirname "$0")/lib.sh"
# The descriptors a test runner may leave open count against a limit as
# the program's own: with 4 allowed, none would be left to load a library.
exec 3<&- 4<&- 5<&- 6<&- 7<&- 8<&- 9<&-

# Checks that the program ended with exit status 1 and this one line.
check_line() { # what, status, the line (an extended regex)
    [ "$2" -eq 1 ] || fail "$1: exit status $2"
    { [ "$(wc -l <"$folder/errors")" -eq 1 ] && grep -Eq "^Rechnomat: $3\.\$" "$folder/errors"; } ||
        fail "$1: not the one line: $(head -c 400 "$folder/errors")"
}

# Runs the program under these limits, through $as_user where set; it
# must end by itself, long before the outer bound.
ends_with_line() { # what, the line (an extended regex), limits...
    what=$1
    line=$2
    shift 2
    # shellcheck disable=SC2086 # a command and its arguments, or none
    timeout -s KILL 30 ${as_user:-} prlimit "$@" -- "$folder/rechnomat" >/dev/null 2>"$folder/errors"
    check_line "$what" $? "$line"
}

# Starts the program under these limits; it must work and close as usual.
works() { # what, limits...
    what=$1
    shift
    rm -f "$ini"
    start prlimit "$@" --
    use_and_close "$what"
}

# Open files: the soft limit raised where the hard one allows.
for descriptors in 4 6; do
    ends_with_line "$descriptors descriptors" \
        "cannot start: too few file descriptors \\($descriptors allowed, 32 needed, ulimit -n\\)" \
        --nofile="$descriptors"
done
works "6 descriptors, 64 allowed" --nofile=6:64

# A stack too small for a number's conversion: raised where the hard
# limit allows, else the program runs on a thread with room.
works "a stack of 32 KiB" --stack=32768
works "a stack of 32 KiB, more allowed" --stack=32768:unlimited

# Address space: the soft limit raised where the hard one allows. The
# sanitizer's runtime needs the whole address space.
if [ -z "${ASAN_OPTIONS:-}" ]; then
    for megabytes in 80 96 112; do
        ends_with_line "$megabytes MiB of address space" \
            "cannot start: too little memory \\($megabytes MiB of address space allowed, 128 MiB needed, ulimit -v\\)" \
            --as=$((megabytes << 20))
    done
    works "96 MiB of address space, more allowed" --as=$((96 << 20)):unlimited
    works "160 MiB of address space" --as=$((160 << 20))
fi

# Too few processes for the toolkit's threads, a limit on the user's own:
# a user id no process has (root alone may take one).
if [ "$(id -u)" -eq 0 ]; then
    user=$((3900000000 + $$))
    chmod 755 "$folder"
    as_user="setpriv --reuid=$user --regid=$user --clear-groups env HOME=$folder"
    for processes in 1 2; do
        ends_with_line "$processes processes" \
            "cannot start: no thread can be started: too many processes \\($processes allowed to the user, ulimit -u\\)" \
            --nproc="$processes"
    done
    as_user=
    left=$(pgrep -U "$user")
    [ -z "$left" ] || fail "processes left behind: $left"
fi

# No room for files: the close's write fails, and is reported; the old
# file stays as it was, byte for byte, and no temporary file is left.
closes_with_report() { # what, limits...
    what=$1
    shift
    start prlimit "$@" --
    click_off
    answer_error_report
    wait_for ended || fail "$what: the program did not end"
    wait "$pid"
    status=$?
    pid=
    [ "$status" -eq 0 ] || fail "$what: exit status $status"
    set -- "$folder"/.Rechnomat.ini.*
    [ -e "$1" ] && fail "$what: a temporary file is left: $*"
}
rm -f "$ini"
closes_with_report "no file, 0 bytes allowed" --fsize=0
[ -e "$ini" ] && fail "no file, 0 bytes allowed: a file was made"
{
    printf '[Window]\r\nLeft=40\r\n'
    yes '; a line of filler' | head -n 160
} >"$ini"
cp "$ini" "$folder/old"
closes_with_report "a file of 3 KB, 1 KB allowed" --fsize=1024
cmp -s "$folder/old" "$ini" || fail "a file of 3 KB, 1 KB allowed: the file changed"

finish "under each limit the program works, or ends at once saying which"
