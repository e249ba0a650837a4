#!/bin/sh
# The real program under a real X server (run it through xvfb.sh): a
# program copied alone, without the folders an installation puts beside
# it, draws with the same faces as the installed one; on a machine without
# the bitmap face's file it says so in one line, works as well, and draws
# the face's outline stand-in at 100 % too. Pictured at 100, 150 and
# 200 %: the main window with a result narrowed into the display, the
# memory indicator and the diagnostic rows, and the error report of a
# settings file that cannot be written.
#   faces.sh PROGRAM BUILD_FOLDER
set -u
program=$1
. "$(dirname "$0")/lib.sh"
cmake --install "$2" --prefix "$folder/usr" >/dev/null || fail "cmake --install"
# Both run from the same place, so that the report names the same file.
calculator=$folder/usr/bin/rechnomat
ini=$folder/usr/bin/Rechnomat.ini

# The error report: the program's other window of that title.
report_shown() {
    for report in $(xdotool search --name '^Rechnomat - Amperix$'); do
        xwininfo -id "$report" | grep -q "Map State: IsViewable" && ! xwininfo -id "$report" | grep -q "Width: $width\$" &&
            return 0
    done
    return 1
}

# Pictures the program's windows at a scale, started through $prefix if
# set: $folder/<name>.main, .report, .errors (its standard error), .status.
pictures() { # scale, name
    printf '[Window]\r\nLeft=0\r\nTop=0\r\nHeight=200\r\n' >"$ini"
    width=$(awk -v s="$1" 'BEGIN { printf "%d", 127 * s + 0.5 }')
    QT_SCALE_FACTOR=$1 ${prefix:-} "$calculator" >/dev/null 2>"$folder/$2.errors" &
    pid=$!
    wait_for window_of "Rechnomat - Amperix" "$width" >/dev/null || { fail "$2: no window $width wide"; return; }
    xdotool type --delay 50 '1/3000'
    xdotool key Return Next Home
    sleep 1.2  # a tick of the diagnostic rows
    picture "$(window_of "Rechnomat - Amperix" "$width")" "$folder/$2.main"
    # A folder in the settings file's place: the close reports it.
    rm "$ini" && mkdir "$ini"
    xdotool key Escape
    wait_for report_shown || fail "$2: no error report appeared"
    picture "$report" "$folder/$2.report"
    xdotool windowfocus "$report" key Return
    wait_until_ended
    echo "$status" >"$folder/$2.status"
    rmdir "$ini"
}

for scale in 1 1.5 2; do
    pictures "$scale" "installed-$scale"
done
rm -r "${folder:?}/usr"
mkdir -p "$folder/usr/bin"
cp "$program" "$calculator"
for scale in 1 1.5 2; do
    pictures "$scale" "alone-$scale"
    for window in main report; do
        cmp -s "$folder/installed-$scale.$window" "$folder/alone-$scale.$window" ||
            fail "at $scale: the $window window of the program copied alone differs from the installed one's"
    done
done

# Without the Wine fonts' file, hidden in a mount namespace of the
# program's own: the same start and close, one line more on standard error,
# the main window at 100 % drawn otherwise (by the stand-in) and at the
# other scales as with it; the error report, drawn in an outline face, the
# same at every scale.
face=/usr/share/wine/fonts/ms_sans_serif.ttf
# A mount namespace of its own hides the file from the program alone.
# Another user makes one in a user namespace of its own, root without; in a
# chroot (as in a fresh root made for the tests) neither can, and this part
# is left out, saying so.
namespaces=-rm
[ "$(id -u)" -ne 0 ] || namespaces=-m
cat >"$folder/without-wine-fonts" <<WRAPPER
#!/bin/sh
exec unshare $namespaces sh -c 'mount -t tmpfs none /usr/share/wine && exec "\$@"' sh "\$@"
WRAPPER
chmod +x "$folder/without-wine-fonts"
if ! "$folder/without-wine-fonts" true 2>"$folder/unshare.errors"; then
    echo "not checked without the bitmap face: no mount namespace here ($(cat "$folder/unshare.errors"))"
    finish "a program copied alone draws with the installed program's faces at 100, 150 and 200 %"
fi
"$folder/without-wine-fonts" test ! -e "$face" || fail "the bitmap face's file cannot be hidden"
prefix=$folder/without-wine-fonts
line="Rechnomat: the bitmap face $face (package fonts-wine) cannot be read; an outline face stands in for it."
for scale in 1 1.5 2; do
    pictures "$scale" "without-$scale"
    cmp -s "$folder/alone-$scale.status" "$folder/without-$scale.status" ||
        fail "at $scale without the bitmap face: exit status $(cat "$folder/without-$scale.status")"
    { [ "$(grep -cxF "$line" "$folder/without-$scale.errors")" -eq 1 ] &&
        grep -vxF "$line" "$folder/without-$scale.errors" | cmp -s - "$folder/alone-$scale.errors"; } ||
        fail "at $scale without the bitmap face: not the one line more: $(cat "$folder/without-$scale.errors")"
    if [ "$scale" = 1 ]; then
        cmp -s "$folder/alone-1.main" "$folder/without-1.main" &&
            fail "at 1 without the bitmap face: the main window is drawn as with it"
    else
        cmp -s "$folder/alone-$scale.main" "$folder/without-$scale.main" ||
            fail "at $scale: the main window without the bitmap face differs from the one with it"
    fi
    cmp -s "$folder/alone-$scale.report" "$folder/without-$scale.report" ||
        fail "at $scale: the error report without the bitmap face differs from the one with it"
done

finish "a program copied alone draws with the installed program's faces at 100, 150 and 200 %, and with the stand-in where the bitmap face is missing"
