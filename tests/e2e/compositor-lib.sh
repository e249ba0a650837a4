# shellcheck shell=sh disable=SC2154 # $folder and $ini come from lib.sh, sourced before this
# Shared by the scripts that run the program under a Wayland compositor of
# their own, after lib.sh. Pictures of the screen come from the script's
# take_picture, which writes the whole screen to $folder/screen.png; the
# compositor's background is magenta.

press_keys() { /usr/bin/python3 "$(dirname "$0")/press-keys.py" "$@"; }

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
