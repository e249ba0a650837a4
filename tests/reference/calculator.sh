#!/bin/sh
# The engine, through the console tool, against the exact model of the
# calculator: the same few hundred random key sequences every run, with
# each decimal separator.
#   calculator.sh PYTHON TOOL
set -eu
python=$1 tool=$2
reference=$(dirname "$0")/../../tools/reference/calculator_reference.py
sequences=$(mktemp)
trap 'rm -f "$sequences"' EXIT

"$python" "$reference" --generate 300 14 >"$sequences"
status=0
for separator in ',' '.'; do
    "$python" "$reference" --compare "$sequences" "$tool" --sep "$separator" || status=1
done
exit $status
