# shellcheck shell=sh disable=SC2154 # $folder and $ini come from lib.sh, sourced before this
# Shared by the scripts that run the program under a Wayland compositor of
# their own, after lib.sh: weston or sway started headless. Pictures of the
# screen come from the script's take_picture, which writes the whole screen
# to $folder/screen.png; the compositor's background is magenta.

press_keys() { /usr/bin/python3 "$(dirname "$0")/press-keys.py" "$@"; }

# weston, with the settings of $folder/weston.ini, on the socket
# $WAYLAND_DISPLAY in $XDG_RUNTIME_DIR; its process in $compositor, its log
# in $folder/weston.log.
start_weston() { # [weston's options]
    weston --backend=headless-backend.so --use-pixman --debug --config="$folder/weston.ini" \
        --socket="$WAYLAND_DISPLAY" --width=400 --height=300 --idle-time=0 "$@" \
        >"$folder/weston.log" 2>&1 &
    compositor=$!
    helpers="$helpers $compositor"
    wait_for [ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ] || fail "weston did not start: $(cat "$folder/weston.log")"
}

stop_weston() {
    kill "$compositor"
    wait "$compositor" 2>/dev/null
}

# The display of the XWayland that weston started with --xwayland.
weston_x_display() {
    # weston 14 puts XWayland's socket in the folder a desktop's start-up
    # makes, not making it itself.
    [ -d /tmp/.X11-unix ] || mkdir -m 1777 /tmp/.X11-unix
    wait_for grep -q "xserver listening on display" "$folder/weston.log"
    sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$folder/weston.log"
}

# A picture of weston's screen (through its pixman renderer and debug
# protocol) in the file.
weston_picture() { # file
    rm -f "$folder"/wayland-screenshot-*.png
    (cd "$folder" && timeout 10 weston-screenshooter) && mv "$folder"/wayland-screenshot-*.png "$1"
}

# sway with these lines of configuration and XWayland, as nobody where the
# script runs as root (sway refuses root), in $compositor_folder with a
# runtime folder of its own; its process in $compositor, its log in
# $folder/sway.log. WAYLAND_DISPLAY is set to its socket, and
# sway_environment gives what it sets for its clients (DISPLAY, SWAYSOCK).
start_sway() { # configuration
    compositor_folder=$folder/sway
    as_compositor=
    mkdir "$compositor_folder"
    if [ "$(id -u)" -eq 0 ]; then
        chmod 755 "$folder"
        chown nobody:nogroup "$compositor_folder"
        as_compositor="setpriv --reuid=nobody --regid=nogroup --clear-groups"
    fi
    $as_compositor mkdir -m 700 "$compositor_folder/runtime"
    printf '%s\nxwayland enable\nexec env >%s/environment\n' "$1" "$compositor_folder" >"$compositor_folder/config"
    # shellcheck disable=SC2086 # a command that runs sway as another user, or none
    env -i PATH="$PATH" HOME="$compositor_folder" XDG_RUNTIME_DIR="$compositor_folder/runtime" \
        WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
        $as_compositor sway -c "$compositor_folder/config" >"$folder/sway.log" 2>&1 &
    compositor=$!
    helpers="$helpers $compositor"
    wait_for grep -qs '^DISPLAY=' "$compositor_folder/environment" || { fail "sway did not start: $(cat "$folder/sway.log")"; return 1; }
    # Reached by its path, so that the program keeps its own runtime folder.
    WAYLAND_DISPLAY=$compositor_folder/runtime/$(sway_environment WAYLAND_DISPLAY)
    export WAYLAND_DISPLAY
}

sway_environment() { # name
    sed -n "s/^$1=//p" "$compositor_folder/environment"
}

# Lets the program, run as root, reach sway's XWayland, which lets in only
# the compositor's user until told.
let_root_reach_sway_x_display() {
    [ -n "$as_compositor" ] && $as_compositor env DISPLAY="$(sway_environment DISPLAY)" xhost +si:localuser:root >/dev/null
}

# The app ids of the windows sway shows.
sway_app_ids() {
    SWAYSOCK=$(sway_environment SWAYSOCK) swaymsg -t get_tree | sed -n 's/^ *"app_id": "\(.*\)",$/\1/p'
}

# Waits for the program's end; its exit status must be 0.
expect_clean_end() { # what
    if ! wait_for ended; then
        fail "$1: the program did not end"
        kill -9 "$pid"
        pid=
        return
    fi
    wait "$pid"
    status=$?
    pid=
    [ "$status" -eq 0 ] || fail "$1: exit status $status"
}

# A picture of the screen with something on it besides the background, in
# $shot, and the box around what is not background: width height x y.
window_shot() {
    shot=$folder/screen.png
    rm -f "$shot"
    take_picture || return 1
    box=$(convert "$shot" -format '%@' info: 2>/dev/null | tr 'x+' '  ')
    [ "${box%% *}" != 0 ]
}

# Where the window's own pixels begin in $shot, leaving out the background
# and the shadow the compositor draws over it: x y.
shown_place() {
    convert "$shot" -alpha off -depth 8 txt:- | awk 'NR > 1 {
        split($1, at, /[,:]/)
        for (i = 2; i <= NF; i++) if ($i ~ /^#/) hex = $i
        if (substr(hex, 4, 2) == "00" && substr(hex, 2, 2) == substr(hex, 6, 2)) next
        if (x == "" || at[1] + 0 < x) x = at[1] + 0
        if (y == "" || at[2] + 0 < y) y = at[2] + 0
    } END { print x, y }'
}

# The window's height as shown: its outline leaves out the last row.
shown_height_is() { # height
    window_shot && [ "$(echo "$box" | cut -d' ' -f2)" = "$(($1 - 1))" ]
}

# A compositor can move a window just after it shows: pictured until two
# pictures a moment apart agree, its place then in $shown.
settled() {
    window_shot && shown=$(shown_place) && sleep 0.2 && window_shot && [ "$(shown_place)" = "$shown" ]
}

pixel() { # x y
    convert "$shot" -format "%[hex:p{$1,$2}]" info:
}

# The background, or the background in a shadow the compositor draws.
magenta() { # x y
    case $(pixel "$1" "$2") in
    [0-9A-F][0-9A-F]00[0-9A-F][0-9A-F]) [ "$(pixel "$1" "$2" | cut -c1-2)" = "$(pixel "$1" "$2" | cut -c5-6)" ] ;;
    *) false ;;
    esac
}

# The window's corners (its outline leaves out the last column and row)
# show the background, and its top edge is drawn.
check_corners() { # what, the window's x y
    for corner in "$2 $3" "$(($2 + 125)) $3" "$2 $(($3 + 116))" "$(($2 + 125)) $(($3 + 116))"; do
        x=${corner% *} y=${corner#* }
        magenta "$x" "$y" || fail "$1: the corner at $corner is $(pixel "$x" "$y")"
    done
    magenta $(($2 + 5)) "$3" && fail "$1: the window is missing at the top edge"
}

# Starts the program natively on Wayland, with a stored place that Wayland
# leaves alone, its standard error in $folder/errors, and checks the window
# as shown: its size and its corners.
start_natively() {
    printf '[Window]\r\nLeft=250\r\nTop=40\r\n' >"$ini"
    env QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$folder/rechnomat" >/dev/null 2>"$folder/errors" &
    pid=$!
    if ! wait_for window_shot; then
        fail "Wayland: no picture with the window"
        return
    fi
    # shellcheck disable=SC2086 # the box's numbers, one word each
    set -- $box
    [ "$1 $2" = "126 117" ] || fail "Wayland: the window shows as $box"
    check_corners "Wayland" "$3" "$4"
}
