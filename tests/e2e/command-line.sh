#!/bin/sh
# The program's command line, without any display: --help and --version as
# its first argument print their text on standard output and exit 0 before
# the toolkit starts (which, finding no display, would end the program with
# status 1 and its one line on standard error); every other argument is
# left unread, and the calculator starts as without it. A text that cannot
# be written fails the program.
#   command-line.sh PROGRAM VERSION
set -u
program=$1
version=$2
# shellcheck source=lib.sh
. "$(dirname "$0")/lib.sh"

printf 'Rechnomat %s\n' "$version" >"$folder/version"
no_window="Rechnomat: cannot open its window: no X display is set (DISPLAY is empty); the Wayland display \"none\" cannot be reached."
echo "$no_window" >"$folder/started"

# Runs the program with the arguments, standard output to FILE.
run() { # file, arguments...
    file=$1
    shift
    env -u DISPLAY WAYLAND_DISPLAY=none timeout 10 "$folder/rechnomat" "$@" >"$file" 2>"$folder/errors"
}

printed_usage() {
    head -n 1 "$folder/output" | grep -qx 'Usage: rechnomat \[--help | --version\]' &&
        grep -q -- '--version  show the version and exit' "$folder/output"
}

# arguments | exit status | standard output | standard error
while IFS='|' read -r arguments status output errors; do
    # shellcheck disable=SC2086 # one word an argument
    run "$folder/output" $arguments
    got=$?
    [ "$got" -eq "$status" ] || fail "$arguments: exit status $got"
    case $output in
    version) cmp -s "$folder/version" "$folder/output" || fail "$arguments: printed '$(cat "$folder/output")'" ;;
    usage) printed_usage || fail "$arguments: printed '$(cat "$folder/output")'" ;;
    none) [ -s "$folder/output" ] && fail "$arguments: printed '$(cat "$folder/output")'" ;;
    esac
    case $errors in
    none) [ -s "$folder/errors" ] && fail "$arguments: on standard error '$(cat "$folder/errors")'" ;;
    started) cmp -s "$folder/started" "$folder/errors" || fail "$arguments: on standard error '$(cat "$folder/errors")'" ;;
    esac
done <<'TABLE'
--version|0|version|none
--help|0|usage|none
--version --help|0|version|none
--help --version|0|usage|none
--help extra words|0|usage|none
-h|1|none|started
-v|1|none|started
--Version|1|none|started
--version=1|1|none|started
-platform offscreen|1|none|started
-- --version|1|none|started
extra --version|1|none|started
TABLE

# Standard output that takes nothing.
for option in --help --version; do
    run /dev/full "$option"
    got=$?
    [ "$got" -eq 1 ] || fail "$option to a full device: exit status $got"
    grep -q '^Rechnomat: cannot write to standard output' "$folder/errors" ||
        fail "$option to a full device: on standard error '$(cat "$folder/errors")'"
done

finish "--help and --version answer without a window, and nothing else is read"
