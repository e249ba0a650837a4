#!/bin/sh
# Every shell script as shellcheck reads it, with the project's settings
# of .shellcheckrc (sourced helpers followed): fails, naming the line, on
# what it finds. The scripts are the files named *.sh and those that start
# with "#!/bin/sh", outside the build folders.
# Usage: check-shell.sh SOURCE_DIR
set -u
cd "$1" || exit 1
command -v shellcheck >/dev/null || {
    echo "no shellcheck: tools/install-deps.sh --test installs it" >&2
    exit 1
}
shellcheck --version | sed -n 2p

scripts=$(find . \( -path './build*' -o -path ./.git \) -prune -o -type f -print | sort | while read -r file; do
    case $file in
    *.sh) echo "$file" ;;
    *) [ "$(head -c 9 "$file")" = '#!/bin/sh' ] && echo "$file" ;;
    esac
done)
# shellcheck disable=SC2086 # one word a file
shellcheck $scripts || {
    echo "shellcheck finds faults in the shell scripts (.shellcheckrc holds its settings)" >&2
    exit 1
}
echo "every shell script passes shellcheck: $(echo "$scripts" | wc -l) of them"
