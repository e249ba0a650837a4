#!/bin/sh
# The About dialog of the Windows build, as the tests' stand-in for the main
# window shows it, read back through the probe: its caption, frame, size,
# labels and their places, the focus on "OK", centred on the screen the
# first time, the owner taking no input while it is shown; closed by "OK",
# Enter, Escape and the close box (results 1, 1, 1 and 2), opening again
# where it was moved; and at 150 % (144 dpi), every size in proportion.
# Pictures of both go to PICTURES.
#   about-dialog.sh STATE PROBE HOST PICTURES
set -u
state=$1 probe=$2 host=$3 pictures=$4
# shellcheck source=lib.sh
. "$(dirname "$0")/lib.sh"

# The design, at 96 dpi: each control's identifier, left, top and text; the
# width of those of a fixed size (the others take their text's).
controls='1001 0,5 216x24 Obliczak
1016 150,25 - v.1.0 build 16
1013 0,45 216x13 Politechnika Borowiecka
1011 0,60 216x13 Katedra Systemów Cyfrowych
1012 0,75 216x13 Pracownia Maszyn Liczących
1014 52,100 - Prowadzący:
1015 120,100 - dr inż. Jan Kowalski
1002 75,115 - Autorzy:
1003 120,115 - Anna Nowak
1005 120,130 - Piotr Wiśniewski
1004 120,145 - Ewa Zielińska
1017 71,160 - Wydział:
1018 120,160 - Elektroniki
1007 90,175 - Rok:
1008 120,175 - 3
1009 81,190 - Grupa:
1010 120,190 - 2
1006 47,210 - Borowiec, 1999-06-18
1 72,230 75x25 OK'

host_output=$folder/host
results_are() { # count
    [ "$(grep -c '^result' "$host_output")" -eq "$1" ]
}

# Reads the shown dialog into $folder/read.
read_dialog() {
    probe read TForm2 >"$folder/read" || fail "no About dialog shown"
}

# Whether every control of the reading lies within the client area, none
# cut at its right edge.
within_client() {
    width=$(line client | cut -dx -f1)
    sed -n 's/^control [0-9]* [^ ]* [^ ]* \([0-9]*\),[0-9]* \([0-9]*\)x[0-9]* \(.*\)/\1 \2 \3/p' "$folder/read" |
        while read -r left size text; do
            [ $((left + size)) -le "$width" ] || echo "$text: $left+$size"
        done >"$folder/outside"
    [ ! -s "$folder/outside" ] || fail "past the dialog's edge of $width at $1: $(cat "$folder/outside")"
}

check_design() {
    [ "$(line title)" = "O Autorach" ] || fail "caption: $(line title)"
    [ "$(line client)" = "218x264" ] || fail "client area: $(line client)"
    [ "$(line focus)" = 1 ] || fail "the focus is not on OK: $(line focus)"
    [ "$(line active)" = yes ] || fail "the dialog is not the active window"
    set -- $(line style)
    style=$(($1)) extended=$(($2))
    [ $((style & 0x00C80000)) -eq $((0x00C80000)) ] || fail "no caption with a close box: $1"
    [ $((style & 0x00070000)) -eq 0 ] || fail "a sizing frame or a minimize or maximize box: $1"
    [ $((extended & 0x1)) -eq 1 ] || fail "no dialog frame: $2"
    [ $((extended & 0x8)) -eq 0 ] || fail "the dialog stays on top: $2"
    echo "$controls" | while read -r id place size text; do
        found=$(grep "^control $id " "$folder/read")
        case $found in
        *" $place $size $text") ;;
        *" $place "*"x13 $text" | *" $place "*"x24 $text") [ "$size" = - ] || echo "control $id: $found" ;;
        *) echo "control $id: $found" ;;
        esac
    done >"$folder/wrong"
    [ -s "$folder/wrong" ] && fail "controls unlike the design: $(cat "$folder/wrong")"
}

windows "$host" about 4 >"$host_output" 2>&1 &
programs=$!
read_dialog
check_design
within_client 100
picture "$pictures/about-100.png"
set -- $(line place | tr ',x' '  ')
[ "$1,$2" = "$(((1024 - $3) / 2)),$(((768 - $4) / 2))" ] || fail "not centred on the 1024x768 screen: $(line place)"
[ "$(probe enabled TApplication)" = no ] || fail "the owner takes input while the dialog is shown"

# Closed by OK, then Enter and Escape (the pointer over the dialog, which
# without a window manager is where the keys go), then its close box.
probe click TForm2 1
wait_for results_are 1 || fail "OK did not close the dialog"
read_dialog
probe move TForm2 30 40
xdotool mousemove 60 80
xdotool key Return
wait_for results_are 2 || fail "Enter did not close the dialog"
read_dialog
[ "$(line place)" = "30,40 $3x$4" ] || fail "not opened again where it was closed: $(line place)"
xdotool key Escape
wait_for results_are 3 || fail "Escape did not close the dialog"
read_dialog
probe close TForm2
wait_for results_are 4 || fail "the close box did not close the dialog"
wait_for ended || fail "the stand-in did not end"
expected="result 1 at $1,$2
result 1 at 30,40
result 1 at 30,40
result 2 at 30,40"
[ "$(cat "$host_output")" = "$expected" ] || fail "results: $(cat "$host_output")"

# At 150 %: the session's dpi for the programs started meanwhile.
at_dpi 144
windows "$host" about 1 >"$host_output" 2>&1 &
programs=$!
read_dialog
at_dpi 96
[ "$(line client)" = "327x396" ] || fail "client area at 150 %: $(line client)"
grep -q '^control 1 Button .* 108,345 113x38 OK$' "$folder/read" || fail "OK at 150 %: $(grep '^control 1 ' "$folder/read")"
grep -q '^control 1001 Static .* 0,8 324x36 Obliczak$' "$folder/read" || fail "the title at 150 %"
within_client 150
picture "$pictures/about-150.png"
probe click TForm2 1
wait_for ended || fail "the stand-in did not end"

finish "the About dialog is as designed, at 100 % and 150 %, and closes every way"
