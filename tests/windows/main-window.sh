#!/bin/sh
# The Windows build's main window under Wine, without a window manager or
# under openbox, read back through the probe: the start (caption, place,
# size, tool window that stays on top, the region, "=" with the focus);
# keys typed with xdotool and clicked with the mouse; the four heights with
# Alt+1..4 and their regions; the diagnostic rows after a tick; the error
# state, which locks the keypad to the mouse and not to the keyboard; a
# failure of "%" in the error report, with stay on top paused under it;
# copy and paste with Ctrl+C and Ctrl+V and from the display's menu; the
# names and roles a screen reader reads, and the names it hears change; the
# About dialog from its key; the place and height kept in the settings file
# and read at the next start; the heights' client areas at 200 %. Pictures of the window go to PICTURES.
#   main-window.sh STATE PROBE PROGRAM PICTURES [openbox]
set -u
state=$1 probe=$2 program=$3 pictures=$4 manager=${5:-}
# shellcheck source=lib.sh
. "$(dirname "$0")/lib.sh"

installed=$(session_folder program)
cp "$program" "$installed/rechnomat.exe"
if [ "$manager" = openbox ]; then
    openbox --sm-disable >/dev/null 2>&1 &
    programs=$!
    sleep 1
fi
# Without a window manager the keys go to the window under the pointer.
# Under openbox and Wine 8 a window is not sure to have the keyboard when
# it is mapped, nor once a dialog above it is gone: the user clicks it.
keyboard_to_window() {
    if [ "$manager" = openbox ]; then click_control 300; else point_at_display; fi
}

start_calculator "$installed"
read_form
[ "$(line title)" = K7RT38B4N ] || fail "caption: $(line title)"
# A height is the design's outer height at 96 dpi; the window keeps the
# client area of that height in proportion, whatever caption and frame the
# system draws around it (Wine 10's caption is 2 pixels taller than Wine
# 8's at 100 %), so that a height cuts the content at one place.
content_of() { # height
    echo "121x$(($1 - 22))"
}
outer_region() { # the region's box for the window's outer size
    set -- $(line place | tr ',x' '  ')
    echo "0,0 $(($3 - 1))x$(($4 - 1))"
}
case $(line place) in "100,0 127x"*) ;; *) fail "not at the default place: $(line place)" ;; esac
[ "$(line client)" = "$(content_of 118)" ] || fail "client area: $(line client)"
set -- $(line style)
[ $(($2 & 0x88)) -eq $((0x88)) ] || fail "not a tool window that stays on top: $2"
[ $(($1 & 0x00C80000)) -eq $((0x00C80000)) ] || fail "no caption with a close box: $1"
[ "$(line focus)" = 200 ] || fail "\"=\" has not the focus: $(line focus)"
[ "$(control_text 300)" = 0 ] || fail "display at the start: $(control_text 300)"
separator=$(control_text 110)
case $separator in ? | ??) ;; *) fail "separator key: $separator" ;; esac
probe region TForm1 >"$folder/region"
[ "$(line region "$folder/region")" = "$(outer_region)" ] || fail "region: $(cat "$folder/region")"
[ "$(line corners "$folder/region")" = "out out out out middle in" ] || fail "corners: $(cat "$folder/region")"
if [ "$manager" = openbox ]; then
    xprop -name K7RT38B4N _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE || fail "openbox does not keep it above"
fi

# Typed, then clicked.
keyboard_to_window
xdotool type --delay 50 "12+3"
xdotool key Return
wait_for display_is 15 || fail "typed 12+3 Enter: $(display)"
for key in 101 115 104 200; do # 7 x 6 =
    click_control $key
done
wait_for display_is 42 || fail "clicked 7 x 6 =: $(display)"
xdotool key ctrl+c
[ "$(xclip -o -selection clipboard)" = 42 ] || fail "Ctrl+C copied: $(xclip -o -selection clipboard)"

# The heights, each with its region, and no digit typed.
placed() { # height
    read_form && [ "$(line client)" = "$(content_of "$1")" ]
}
for preset in 1:39 2:118 3:138 4:200; do
    key=${preset%:*} height=${preset#*:}
    xdotool key "alt+$key"
    wait_for placed "$height" || fail "Alt+$key: $(line place), client $(line client)"
    probe region TForm1 >"$folder/region"
    [ "$(line region "$folder/region")" = "$(outer_region)" ] ||
        fail "region at $height: $(cat "$folder/region")"
    [ "$(line corners "$folder/region")" = "out out out out middle in" ] || fail "corners at $height"
done
[ "$(control_text 300)" = 42 ] || fail "a height key typed: $(control_text 300)"

# The diagnostic rows after a tick.
xdotool key Delete
xdotool type --delay 50 "12+"
rows_are() { read_form && [ "$(control_text 1001)|$(control_text 1003)|$(control_text 1010)" = "$1" ]; }
wait_for rows_are "12|+|lbAction" || fail "rows after 12+: $(control_text 1001)|$(control_text 1003)|$(control_text 1010)"
picture "$pictures/main-window-100${manager:+-$manager}.png"

# The error state: the mouse no longer reaches the keypad, the keyboard does.
xdotool type --delay 50 "8/0"
xdotool key Return
wait_for display_is "ERROR - OVERFLOW" || fail "8/0 Enter: $(display)"
read_form
[ "$(line focus)" = 0 ] || fail "the focus stays on a control of the locked keypad: $(line focus)"
grep -q '^control 302 TPanel 0x5C' "$folder/read" || fail "the keypad is not locked: $(grep '^control 302' "$folder/read")"
click_control 105
xdotool key Return
sleep 0.5
[ "$(display)" = "ERROR - OVERFLOW" ] || fail "a click or Enter reached the locked keypad: $(display)"
xdotool type 5
wait_for display_is "ERROR - OVERFLOW5" || fail "a typed digit on the error text: $(display)"
click_control 210 # C
wait_for display_is 0 || fail "C did not clear: $(display)"
grep -q '^control 302 TPanel 0x54' "$folder/read" || fail "C did not unlock the keypad"

# "%" dividing by zero: the error report, with the window below it.
xdotool type --delay 50 "50/0"
xdotool key Prior
probe read '#32770' >"$folder/report" || fail "no error report shown"
[ "$(line title "$folder/report")" = "Rechnomat - Amperix" ] || fail "the report's caption"
grep -qF "Floating point division by zero." "$folder/report" || fail "the report: $(grep '^control' "$folder/report")"
read_form
set -- $(line style)
[ $(($2 & 0x8)) -eq 0 ] || fail "the window stays on top over the report"
probe click '#32770' 1
keyboard_to_window
back_on_top() { read_form && set -- $(line style) && [ $(($2 & 0x8)) -ne 0 ]; }
wait_for back_on_top || fail "not on top again after the report"
[ "$(control_text 300)" = 0 ] || fail "the display after the report: $(control_text 300)"

# Paste: Ctrl+V, and the display's menu (its second item).
# xclip serves the text in the foreground (-quiet), until the end.
printf '1 234%s5' "$separator" | xclip -quiet -selection clipboard -loops 0 >/dev/null 2>&1 &
programs="$programs $!"
sleep 0.3
xdotool key ctrl+v
wait_for display_is "1234${separator}5" || fail "Ctrl+V: $(display)"
xdotool key Delete
click_control 300 3
probe read '#32768' >/dev/null || fail "no menu on the display"
xdotool key Down Down Return
wait_for display_is "1234${separator}5" || fail "Wklej from the display's menu: $(display)"

# What a screen reader reads, and hears change.
probe accessible TForm1 >"$folder/accessible"
for expected in "200 push button|Oblicz, klawisz Enter" "101 push button|Cyfra 7" \
    "115 push button|Mnożenie, klawisz gwiazdka" "210 push button|Kasowanie, klawisz Delete" \
    "300 static text|Wyświetlacz: 1234${separator}5" "1004 static text|PrevVal:|invisible" \
    "303 static text|Pamięć: pusta|invisible"; do
    grep -qxF "accessible $expected" "$folder/accessible" || fail "not read as \"$expected\""
done
# Each of the 25 keys a named push button.
[ "$(grep -c '^accessible [12][0-9][0-9] push button|[^|]' "$folder/accessible")" -eq 25 ] ||
    fail "keys not read as named push buttons: $(grep -v 'push button|[^|]' "$folder/accessible")"
probe names TForm1 3 >"$folder/names" &
names=$!
sleep 1
xdotool key Delete
xdotool type 9
wait "$names"
grep -qxF "name 300 Wyświetlacz: 9" "$folder/names" || fail "no name change of the display: $(cat "$folder/names")"

# The About key: the dialog is modal, shown above the window, which pauses
# its staying on top and is the active one again once OK closes it.
click_control 117
probe read TForm2 >"$folder/about" || fail "no About dialog from its key"
[ "$(line title "$folder/about")" = "O Autorach" ] || fail "the About dialog's caption: $(line title "$folder/about")"
[ "$(line active "$folder/about")" = yes ] || fail "the About dialog is not the active window"
[ "$(probe enabled TForm1)" = no ] || fail "the main window takes input under the About dialog"
picture "$pictures/about-from-window${manager:+-$manager}.png"
probe click TForm2 1
active_on_top() { back_on_top && [ "$(line active)" = yes ]; }
wait_for active_on_top || fail "not the active window on top after the About dialog: $(line active) $(line style)"

# The settings file: the place and height written on closing, beside the
# program, and read again at the next start.
probe move TForm1 250 40
keyboard_to_window
calculator_ended() { ! kill -0 "$calculator" 2>/dev/null; }
xdotool key Escape
wait_for calculator_ended || fail "Escape did not close the program"
[ "$(cat "$installed/Rechnomat.ini")" = "$(printf '%s\r\n' '[Window]' Left=250 Top=40 Height=200)" ] ||
    fail "the settings file written on closing: $(od -c "$installed/Rechnomat.ini")"
start_calculator "$installed"
read_form
case "$(line place) $(line client)" in "250,40 127x"*" $(content_of 200)") ;;
*) fail "not started where it was closed: $(line place), client $(line client)" ;; esac
probe close TForm1
wait_for calculator_ended || fail "the close box did not close the program"

# At 200 % each height cuts the content where it does at 100 %: the client
# area is in proportion, whatever the system's caption is at that scale.
if [ -z "$manager" ]; then
    at_dpi 192
    start_calculator "$installed"
    client_is() { read_form && [ "$(line client)" = "$1" ]; }
    wait_for client_is 242x356 || fail "client area at 200 % at the stored height: $(line client)"
    keyboard_to_window
    for preset in 1:34 3:232 4:356; do
        xdotool key "alt+${preset%:*}"
        wait_for client_is "242x${preset#*:}" || fail "client area at 200 % after Alt+${preset%:*}: $(line client)"
    done
    probe close TForm1
    wait_for calculator_ended || fail "the close box did not close the program at 200 %"
    at_dpi 96
fi
finish "the main window starts, computes typed and clicked, locks, reports, copies and pastes, is read aloud,
shows the About dialog, and keeps its place and height"
