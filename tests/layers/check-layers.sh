#!/bin/sh
# The layers of docs/layers.txt as include rules: every include line names
# the folder it reaches, and a folder's files include only from the folders
# its line names and only the system headers of the libraries it names.
# Fails, naming the file and line, on an include that crosses a layer the
# wrong way, on a quoted include that names no folder, on a system header
# of a library the folder does not use, on a source file in a folder with
# no line, and where docs/architecture.md does not show the lines as they
# are.
# Usage: check-layers.sh SOURCE_DIR QT_CORE_HEADERS
set -u
[ $# -eq 2 ] || {
    echo "usage: $0 SOURCE_DIR QT_CORE_HEADERS" >&2
    exit 2
}
cd "$1" || exit 1
qt_core=$2
rules=docs/layers.txt

# The rules' lines without the comments and the heading: folder, what it
# holds, system headers, folders of ours, each column parted from the next
# by two spaces or more; as "folder|headers|folders".
rule_lines() {
    grep -v '^#' "$rules" | sed 1d | sed -E 's/ {2,}/|/g' | awk -F'|' '{ print $1 "|" $3 "|" $4 }'
}

# Folders inside a layer that are layers of their own, the deepest first,
# so that a file is in the deepest that holds it.
inner_layers=$(rule_lines | cut -d'|' -f1 | grep / | awk '{ print length($0), $0 }' | sort -rn | cut -d' ' -f2)

# The layer of an included path or of a file, in $layer: an inner layer,
# else its first folder. Set rather than printed, which would cost a
# subshell for each include line.
layer_of() { # path
    for inner in $inner_layers; do
        case $1 in "$inner"/*) layer=$inner && return ;; esac
    done
    layer=${1%%/*}
}

# The sources of FOLDER that are its own: an inner layer's files are
# checked as that layer.
files_of() { # folder
    for file in $(find "$1" -type f \( -name '*.h' -o -name '*.cpp' -o -name '*.c' -o -name '*.in' \) | sort); do
        layer_of "$file"
        case $layer in */*) [ "$layer" = "$1" ] || continue ;; esac
        echo "$file"
    done
}

# check FOLDER ALLOWED...: the folders FOLDER's files may include from.
check() {
    folder=$1
    shift
    layers="$*"
    allowed=" $* "
    for file in $(files_of "$folder"); do
        # "line:folder/rest" for each quoted include; a generated .moc is the file's own.
        grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$file" |
            sed -E 's/^([0-9]+):.*"([^"]*)".*/\1:\2/' | while IFS=: read -r line target; do
            case $target in
            *.moc) continue ;;
            */*) ;;
            *)
                echo "$file:$line: #include \"$target\" names no folder"
                echo failure
                continue
                ;;
            esac
            layer_of "$target"
            case $allowed in
            *" $layer "*) ;;
            *)
                echo "$file:$line: #include \"$target\": $folder/ may include only from $layers"
                echo failure
                ;;
            esac
        done
    done
}

# The kind of a system header, in $kind: standard, the standard library's (a
# lowercase name without extension or folder: <vector>, <cstdint>); POSIX,
# the C library's and POSIX's (<unistd.h>, <sys/stat.h>); QtCore, Qt Core's
# (<QString>, <QtCore/qnamespace.h>); Qt, another Qt module's; xcb, dbus or
# fontconfig, those libraries'; win32, the Windows API's; other, anything
# else.
kind_of() { # header
    case $1 in
    *..*) kind=other && return ;;
    *[!a-z_]*) ;;
    *) kind=standard && return ;;
    esac
    case $1 in
    Q*) if [ -f "$qt_core/${1#QtCore/}" ]; then kind=QtCore; else kind=Qt; fi ;;
    xcb/*) kind=xcb ;;
    dbus/*) kind=dbus ;;
    fontconfig/*) kind=fontconfig ;;
    windows.h | windowsx.h | objbase.h | shellapi.h | shlobj.h | knownfolders.h | commctrl.h | oleacc.h | oleauto.h | io.h) kind=win32 ;;
    sys/*.h | arpa/*.h | net/*.h | netinet/*.h | aio.h | assert.h | ctype.h | dirent.h | dlfcn.h | errno.h | \
        fcntl.h | fnmatch.h | glob.h | grp.h | iconv.h | inttypes.h | langinfo.h | libgen.h | limits.h | locale.h | \
        math.h | netdb.h | poll.h | pthread.h | pwd.h | regex.h | sched.h | semaphore.h | signal.h | spawn.h | \
        stddef.h | stdint.h | stdio.h | stdlib.h | string.h | strings.h | syslog.h | termios.h | time.h | \
        unistd.h | wchar.h | wctype.h) kind=POSIX ;;
    *) kind=other ;;
    esac
}

# check_system FOLDER [KIND...]: FOLDER's own files include no system
# header but the standard library's and those of the kinds named (Qt
# takes in Qt Core). The build does not tell: a POSIX or XCB header
# compiles anywhere, and so does a header of another Qt module named with
# its folder.
check_system() {
    folder=$1
    shift
    kinds=" $* "
    case $kinds in *" Qt "*) kinds="$kinds QtCore " ;; esac
    for file in $(files_of "$folder"); do
        grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*<' "$file" |
            sed -E 's/^([0-9]+):.*<([^>]*)>.*/\1:\2/' | while IFS=: read -r line header; do
            kind_of "$header"
            case "standard$kinds" in *" $kind "* | "$kind "*) continue ;; esac
            echo "$file:$line: #include <$header>: $folder/ may include only standard library headers${1:+ and $(echo "$*" | sed "s/ /, /g") headers}"
            echo failure
        done
    done
}

# Every source file lies in a folder with a line of its own or under one.
check_covered() {
    folders=" $(rule_lines | cut -d'|' -f1 | tr '\n' ' ') "
    find . -path ./.git -prune -o -path './build*' -prune -o -type f \
        \( -name '*.h' -o -name '*.cpp' -o -name '*.c' -o -name '*.h.in' -o -name '*.cpp.in' \) -print |
        sed 's|^\./||' | sort | while read -r file; do
        layer_of "$file"
        case $folders in *" $layer "*) continue ;; esac
        echo "$file:1: lies in no folder of $rules"
        echo failure
    done
}

# docs/architecture.md shows the rules' lines, from the heading on, as
# they are in one block.
check_shown() {
    shown=$(awk '/^```/ { inside = !inside; next } inside && /^folder / { block = 1 } block && inside { print } \
                 block && !inside { exit }' docs/architecture.md)
    if [ "$shown" != "$(grep -v '^#' "$rules")" ]; then
        echo "docs/architecture.md:1: its block of the layers is not $rules as it is"
        echo failure
    fi
}

report=$(
    rule_lines | while IFS='|' read -r folder headers folders; do
        [ "$folders" = - ] && folders=""
        # shellcheck disable=SC2086 # one word a folder
        check "$folder" "$folder" $folders
        [ "$headers" = - ] && headers=""
        # shellcheck disable=SC2086 # one word a kind
        [ "$headers" = '*' ] || check_system "$folder" $headers
    done
    check_covered
    check_shown
)
echo "$report" | grep -v '^failure$' | grep -v '^$'
if echo "$report" | grep -q '^failure$'; then
    echo "includes that cross the layers the wrong way ($rules)" >&2
    exit 1
fi
echo "every include keeps to the layers"
