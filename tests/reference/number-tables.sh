#!/bin/sh
# The number tables in tests/data/ are the ones the exact reference of the
# number text writes.
#   number-tables.sh PYTHON DATA_FOLDER
set -eu
python=$1 data=$2
written=$(mktemp -d)
trap 'rm -rf "$written"' EXIT

"$python" "$(dirname "$0")/../../tools/reference/numtext_reference.py" --write-test-data "$written"
status=0
for table in "$written"/*; do
    diff -u "$data/${table##*/}" "$table" || status=1
done
exit $status
