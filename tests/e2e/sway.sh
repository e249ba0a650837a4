#!/bin/sh
# The real program under a wlroots compositor (sway, headless) of the
# test's own, which takes keys from a virtual keyboard as from a user's.
# Natively on Wayland (no X display): typed keys reach it (7 + 8 Enter, the
# digits with Shift as a French keyboard types them, shows 15); Ctrl+C and
# Ctrl+V reach the compositor's clipboard; Alt with the top row's keys sets
# the heights by their places, where those keys type no digits; its
# corners show the compositor's background; Escape closes it, keeping the
# stored place. Through the compositor's XWayland, which places X11 windows
# itself, the same keys work and the close stores where the window was
# shown. Run under xvfb-run: the keyboard layout comes from that X server.
# sway does not run as root: as root, it runs as nobody.
#   sway.sh PROGRAM
set -u
program=$1
# shellcheck source=lib.sh
. "$(dirname "$0")/lib.sh"
# shellcheck source=compositor-lib.sh
. "$(dirname "$0")/compositor-lib.sh"

start_accessibility_buses || { fail "no session bus"; exit 1; }
{ setxkbmap fr && xkbcomp -xkb "$DISPLAY" "$folder/keymap.xkb" 2>/dev/null; } || { fail "no French keymap"; exit 1; }
unset DISPLAY

compositor_folder=$folder/sway
as_compositor=
mkdir "$compositor_folder"
if [ "$(id -u)" -eq 0 ]; then
    chmod 755 "$folder"
    chown nobody:nogroup "$compositor_folder"
    as_compositor="setpriv --reuid=nobody --regid=nogroup --clear-groups"
fi
$as_compositor mkdir -m 700 "$compositor_folder/runtime"
cat >"$compositor_folder/config" <<EOF
output HEADLESS-1 mode 400x300 position 0 0 bg #ff00ff solid_color
default_border none
xwayland enable
exec env >$compositor_folder/environment
EOF
# shellcheck disable=SC2086 # a command that runs sway as another user, or none
env -i PATH="$PATH" HOME="$compositor_folder" XDG_RUNTIME_DIR="$compositor_folder/runtime" \
    WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
    $as_compositor sway -c "$compositor_folder/config" >"$folder/sway.log" 2>&1 &
helpers="$helpers $!"
wait_for grep -qs '^DISPLAY=' "$compositor_folder/environment" || { fail "sway did not start: $(cat "$folder/sway.log")"; exit 1; }
# Reached by its path, so that the program keeps its own runtime folder.
WAYLAND_DISPLAY=$compositor_folder/runtime/$(sed -n 's/^WAYLAND_DISPLAY=//p' "$compositor_folder/environment")
export WAYLAND_DISPLAY

take_picture() { grim "$folder/screen.png"; }

# One keyboard for the whole test, fed line by line.
mkfifo "$folder/keys"
/usr/bin/python3 "$(dirname "$0")/virtual-keyboard.py" "$folder/keymap.xkb" <"$folder/keys" >"$folder/keyboard.log" 2>&1 &
helpers="$helpers $!"
exec 4>"$folder/keys"
type_keys() { printf '%s\n' "$@" >&4; }

clipboard_holds() { [ "$(timeout 5 wl-paste --no-newline 2>/dev/null)" = "$1" ]; }

# Natively on Wayland.
start_natively
type_keys shift+7 shift+equal shift+8 enter
press_keys "=15" || fail "Wayland: typed 7 + 8 Enter"
type_keys ctrl+c
wait_for clipboard_holds 15 || fail "Wayland: Ctrl+C did not copy 15"
wl-copy --foreground 42 &
helpers="$helpers $!"
wait_for clipboard_holds 42 || fail "Wayland: wl-copy did not copy 42"
type_keys ctrl+v
press_keys "=42" || fail "Wayland: Ctrl+V did not paste 42"
for key in 1:39 4:200 3:138 2:118; do
    type_keys "alt+${key%:*}"
    wait_for shown_height_is "${key#*:}" || fail "Wayland: Alt+${key%:*} by place: the window shows as $box"
done
type_keys esc
expect_clean_end "Wayland"
expect_file '[Window]\r\nLeft=250\r\nTop=40\r\nHeight=118\r\n'
[ -s "$folder/errors" ] && fail "Wayland: messages on standard error: $(cat "$folder/errors")"

# Through XWayland, which lets in only the compositor's user until told.
DISPLAY=$(sed -n 's/^DISPLAY=//p' "$compositor_folder/environment")
export DISPLAY
[ -n "$as_compositor" ] && $as_compositor xhost +si:localuser:root >/dev/null
start env QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
wait_for settled || fail "XWayland: the window does not settle"
check_corners "XWayland" "${shown% *}" "${shown#* }"
type_keys shift+7 shift+equal shift+8 enter
press_keys "=15" || fail "XWayland: typed 7 + 8 Enter"
type_keys esc
expect_clean_end "XWayland"
expect_file "[Window]\r\nLeft=${shown% *}\r\nTop=${shown#* }\r\nHeight=118\r\n"

finish "the program takes typed keys natively on Wayland and through XWayland under sway, rounded, and keeps its place"
