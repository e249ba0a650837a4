#!/bin/sh
# The console tool's formats, which scripts rely on: each mode with each
# separator, bytes a text may hold, malformed lines and unknown keys.
set -u
tool=$1
failures=0
stderr_file=$(mktemp)
input_file=$(mktemp)
trap 'rm -f "$stderr_file" "$input_file"' EXIT

# The tool's standard input for the next check, as printf writes it. (A
# check is never the end of a pipeline: that would run it in a subshell,
# whose failure count is lost.)
input() {
    # shellcheck disable=SC2059 # the format is the input
    printf "$@" >"$input_file"
}

check() { # name, expected stdout, expected stderr, tool arguments...
    name=$1 expected_out=$2 expected_err=$3
    shift 3
    out=$("$tool" "$@" <"$input_file" 2>"$stderr_file"; echo "status $?")
    err=$(cat "$stderr_file")
    if [ "$out" != "$expected_out" ] || [ "$err" != "$expected_err" ]; then
        echo "FAIL $name"
        printf 'stdout:\n%s\nexpected:\n%s\nstderr:\n%s\nexpected:\n%s\n' "$out" "$expected_out" "$err" "$expected_err"
        failures=$((failures + 1))
    fi
}

input '3FFF8000000000000000\nbffe8000000000000000\n7FFEFFFFFFFFFFFFFFFF\n3FFF8\n7FFF8000000000000000\n00000000000000000001'
check value-to-text-comma "$(printf '1\n-0,5\n1,18973149535723E4932\n0\nstatus 0')" \
    "$(printf 'rechnomat-keys: line 4: not 20 hexadecimal digits\nrechnomat-keys: line 5: an infinity or NaN has no display text')" \
    --value-to-text

input '4002C800000000000000\n'
check value-to-text-utf8-separator "$(printf '12\342\200\2445\nstatus 0')" "" \
    --value-to-text --sep "$(printf '\342\200\244')"

input '12,5\n12.5\n\n 7 \r\n1\0002\n\377\n-0\n'
check text-to-value-comma "$(printf '%s\n' \
        4002C800000000000000 \
        "EConvertError: '12.5' is not a valid floating point value" \
        "EConvertError: '' is not a valid floating point value" \
        "EConvertError: ' 7 $(printf '\r')' is not a valid floating point value" \
        3FFF8000000000000000 \
        80000000000000000000 \
        "status 0")" \
        "rechnomat-keys: line 6: not UTF-8" \
        --text-to-value

input '12.5\n12,5'
check text-to-value-point "$(printf '%s\n' 4002C800000000000000 \
    "EConvertError: '12,5' is not a valid floating point value" "status 0")" "" --text-to-value --sep .

check keys-walkthrough "$(printf '%s\n' \
    "display: 15" "keypad: enabled" "memory indicator: hidden" \
    "PrevVal: 15 4002F000000000000000" "LastVal: 3 4000C000000000000000" "Memo: 0 00000000000000000000" \
    "LAction: +" "LButton: lbResult" "status 0")" "" 1 2 + 3 =

check keys-error-state-and-report "$(printf '%s\n' \
    "report: 'ERROR - OVERFLOW' is not a valid floating point value." \
    "display: ERROR - OVERFLOW" "keypad: locked" "memory indicator: shown" \
    "PrevVal: 2.5 4000A000000000000000" "LastVal: 0 00000000000000000000" "Memo: 2.5 4000A000000000000000" \
    "LAction: $(printf '\303\267')" "LButton: lbNum" "status 0")" "" --sep . 2 sep 5 '>M' / 0 = +

check keys-paste-grouped-and-padded "$(printf '%s\n' \
    "display: 1236,5" "keypad: enabled" "memory indicator: hidden" \
    "PrevVal: 1236,5 40099A90000000000000" "LastVal: 1234,5 40099A50000000000000" "Memo: 0 00000000000000000000" \
    "LAction: +" "LButton: lbResult" "status 0")" "" 2 + "paste=$(printf '\t1\302\240234,5\r')" =

check keys-paste-no-number-and-locked "$(printf '%s\n' bell bell \
    "display: 1.25" "keypad: locked" "memory indicator: hidden" \
    "PrevVal: 1.25 3FFFA000000000000000" "LastVal: 4 40018000000000000000" "Memo: 0 00000000000000000000" \
    "LAction: $(printf '\303\267')" "LButton: lbResult" "status 0")" "" --sep . 5 / 0 = paste=4,5 paste= 'paste=4 ' =

check keys-unknown "status 2" "rechnomat-keys: unknown key 'five'" 5 five

input ''
check no-mode "status 2" "$(printf 'rechnomat-keys: give keys or a mode\n\n'; "$tool" --help)"
check two-character-separator "status 2" "$(printf 'rechnomat-keys: --sep takes one character\n\n'; "$tool" --help)" \
    --text-to-value --sep ab

[ "$failures" -eq 0 ] && echo "all rechnomat-keys checks passed"
# Any failure fails: an exit status holds a count only up to 255.
[ "$failures" -eq 0 ] || exit 1
