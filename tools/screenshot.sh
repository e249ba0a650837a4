#!/bin/sh
# Makes the README's pictures of the program after ./test.sh or ./run.sh,
# run from a fresh folder under an X server of its own, 200 pixels high
# with the diagnostic rows:
#   docs/screenshot.png   after the keys 1 2 + 3 Enter and ">M", at 100 %,
#                         shown at twice its size;
#   docs/scale-100.png, docs/scale-150.png, docs/scale-200.png
#                         after 1 / 3 0 0 0 Enter, "+/-" and ">M" (a result
#                         wider than the display), at 100, 150 and 200 %,
#                         pixel for pixel.
#   tools/screenshot.sh
set -eu
cd "$(dirname "$0")/.."
[ -x build/bin/rechnomat ] || { echo "tools/screenshot.sh: run ./test.sh first" >&2; exit 2; }
tools/install-deps.sh --test imagemagick
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
mkdir "$folder/bin"
cp build/bin/rechnomat "$folder/bin/"

shoot() { # scale, typed keys, keys pressed after them, output, ImageMagick's last step
    printf '[Window]\r\nLeft=0\r\nTop=0\r\nHeight=200\r\n' >"$folder/bin/Rechnomat.ini"
    size=$(awk -v s="$1" 'BEGIN { printf "%dx%d+0+0", 127 * s + 0.5, 200 * s + 0.5 }')
    cat >"$folder/shoot.sh" <<SHOOT
QT_SCALE_FACTOR=$1 "$folder/bin/rechnomat" & pid=\$!
until xdotool search --name '^Rechnomat - Amperix\$' >/dev/null 2>&1; do sleep 0.1; done
sleep 1
xdotool type --delay 80 '$2'
xdotool key $3
sleep 1.2
xwd -root -silent | convert xwd:- -crop $size +repage $5 "$PWD/$4"
kill \$pid
SHOOT
    xvfb-run -a -s "-screen 0 640x480x24" sh "$folder/shoot.sh"
    echo "$4"
}

shoot 1 '12+3' 'Return Home' docs/screenshot.png '-scale 200%'
for scale in 1 1.5 2; do
    shoot "$scale" '1/3000' 'Return Next Home' "docs/scale-$(awk -v s="$scale" 'BEGIN { print s * 100 }').png" ''
done
