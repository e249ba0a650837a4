#!/bin/sh
# Every Python script as pyflakes reads it: fails, naming the line, on a
# name used but never defined, an import never used and the like.
# Usage: check-python.sh SOURCE_DIR
set -u
cd "$1" || exit 1
command -v pyflakes3 >/dev/null || {
    echo "no pyflakes3: tools/install-deps.sh --test installs it" >&2
    exit 1
}
pyflakes3 --version

scripts=$(find . \( -path './build*' -o -path ./.git \) -prune -o -type f -name '*.py' -print | sort)
# shellcheck disable=SC2086 # one word a file
pyflakes3 $scripts || {
    echo "pyflakes finds faults in the Python scripts" >&2
    exit 1
}
echo "every Python script passes pyflakes: $(echo "$scripts" | wc -l) of them"
