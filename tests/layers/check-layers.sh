#!/bin/sh
# The layers of docs/architecture.md as include rules: every include line
# names the folder it reaches, and a folder reaches only the layers below
# it. Fails, naming the line, on an include that crosses a layer the wrong
# way (engine to platform, ui or app; platform to engine, ui or app; anything
# to app), on a quoted include that names no folder, and on a Qt header in
# the engine. Each window system's folder under platform/ is a layer of its
# own, which only the rest of platform/ reaches; so is the message bus's.
# Usage: check-layers.sh SOURCE_DIR
set -u
cd "$1" || exit 1

failures=0

# Folders inside a layer that are layers of their own.
inner_layers="platform/x11 platform/wayland platform/dbus"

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
        case " $inner_layers " in *" $inner "*) [ "$inner" = "$folder" ] || continue ;; esac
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

report=$(
    check engine engine
    check platform platform platform/x11 platform/wayland platform/dbus
    check platform/x11 platform/x11
    check platform/wayland platform/wayland platform
    check platform/dbus platform/dbus
    check ui ui engine platform
    check app app ui platform engine
    check tools engine
    check bench engine
    check fuzz fuzz tests engine platform
    check tests/engine tests engine
    check tests/platform tests platform platform/x11 platform/wayland
    check tests/keys tests ui
    check tests/ui tests ui engine platform
    # The engine is standard C++ only.
    grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*<Q' engine | while read -r found; do
        echo "$found: the engine includes Qt"
        echo failure
    done
)
echo "$report" | grep -v '^failure$' | grep -v '^$'
if echo "$report" | grep -q '^failure$'; then
    echo "includes that cross the layers the wrong way (docs/architecture.md)" >&2
    exit 1
fi
echo "every include keeps to the layers"
