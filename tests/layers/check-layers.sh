#!/bin/sh
# The layers of docs/architecture.md as include rules: every include line
# names the folder it reaches, and a folder reaches only the layers below
# it. Fails, naming the line, on an include that crosses a layer the wrong
# way (engine to platform, ui or app; platform to engine, ui or app; anything
# to app), on a quoted include that names no folder, on a system header
# other than the standard library's in the engine, and other than those
# and Qt Core's in the key map. The folders of a layer's concerns are
# layers of their own: under platform/, the settings file's, which reaches
# nothing else, each window system's, which only the neutral window-system
# calls of window/ reach, and the message bus's; under ui/, the key map's,
# the accessibility's, the look's and the controls'.
# Usage: check-layers.sh SOURCE_DIR QT_CORE_HEADERS
set -u
[ $# -eq 2 ] || {
    echo "usage: $0 SOURCE_DIR QT_CORE_HEADERS" >&2
    exit 2
}
cd "$1" || exit 1
qt_core=$2

# Folders inside a layer that are layers of their own.
inner_layers="platform/settings platform/window platform/x11 platform/wayland platform/dbus
              ui/keys ui/accessibility ui/controls ui/look
              tests/platform/settings tests/platform/window tests/platform/x11 tests/ui/keys"

# The layer of an included path or of a file: an inner layer, else its
# first folder.
layer_of() {
    for inner in $inner_layers; do
        case $1 in "$inner"/*) echo "$inner" && return ;; esac
    done
    echo "${1%%/*}"
}

# check FOLDER ALLOWED...: the folders FOLDER's files may include from.
check() {
    folder=$1
    shift
    layers="$*"
    allowed=" $* "
    for file in $(find "$folder" -type f \( -name '*.h' -o -name '*.cpp' -o -name '*.c' -o -name '*.in' \) | sort); do
        # An inner layer's files are checked as that layer.
        inner=$(layer_of "$file")
        case $inner in */*) [ "$inner" = "$folder" ] || continue ;; esac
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
            layer=$(layer_of "$target")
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

# check_system FOLDER [QtCore]: FOLDER's files include no system header
# but the standard library's (a lowercase name without extension or folder:
# <vector>, <cstdint>), and Qt Core's if named (<QString>,
# <QtCore/qnamespace.h>). The build does not tell: a POSIX header compiles
# anywhere, and so does a header of another Qt module named with its folder.
check_system() {
    for file in $(find "$1" -type f \( -name '*.h' -o -name '*.cpp' \) | sort); do
        grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*<' "$file" |
            sed -E 's/^([0-9]+):.*<([^>]*)>.*/\1:\2/' | while IFS=: read -r line header; do
            case $header in
            *[!a-z_]*) ;;
            *) continue ;;
            esac
            case ${2:-}:$header in
            *..*) ;;
            QtCore:*) [ -f "$qt_core/${header#QtCore/}" ] && continue ;;
            esac
            echo "$file:$line: #include <$header>: $1/ may include only standard library headers${2:+ and $2 headers}"
            echo failure
        done
    done
}

report=$(
    check engine engine
    check_system engine
    check platform/settings platform/settings
    check platform/x11 platform/x11
    check platform/wayland platform/wayland platform/settings
    check platform/window platform/window platform/x11 platform/wayland
    check platform/dbus platform/dbus
    check platform platform platform/settings platform/window platform/dbus
    check ui/keys ui/keys engine
    check_system ui/keys QtCore
    check ui/look ui/look
    check ui/accessibility ui/accessibility
    check ui/controls ui/controls ui/look ui/accessibility platform/window
    check ui ui ui/keys ui/accessibility ui/controls ui/look engine platform platform/settings platform/window
    check app app ui platform platform/settings platform/window engine
    check tools engine
    check bench engine
    check fuzz fuzz tests engine platform/settings
    check tests/engine tests engine
    check tests/platform/settings tests platform/settings
    check tests/platform/window tests platform/window
    check tests/platform/x11 tests platform/x11
    check tests/platform tests platform platform/settings
    check tests/ui/keys tests ui/keys
    check tests/ui tests ui ui/accessibility ui/controls ui/look engine platform platform/settings platform/window
)
echo "$report" | grep -v '^failure$' | grep -v '^$'
if echo "$report" | grep -q '^failure$'; then
    echo "includes that cross the layers the wrong way (docs/architecture.md)" >&2
    exit 1
fi
echo "every include keeps to the layers"
