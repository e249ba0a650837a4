#!/bin/sh
# Makes docs/screenshot.png: the program after ./test.sh or ./run.sh, run
# from a fresh folder under an X server of its own, 200 pixels high with the
# diagnostic rows, after the keys 1 2 + 3 Enter and ">M", shown at twice
# its size.
#   tools/screenshot.sh
set -eu
cd "$(dirname "$0")/.."
[ -x build/bin/rechnomat ] || { echo "tools/screenshot.sh: run ./test.sh first" >&2; exit 2; }
tools/install-deps.sh imagemagick
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
mkdir "$folder/bin"
cp build/bin/rechnomat "$folder/bin/"
cp -r build/share "$folder/"  # the program's own font configuration
printf '[Window]\r\nLeft=0\r\nTop=0\r\nHeight=200\r\n' >"$folder/bin/Rechnomat.ini"
cat >"$folder/shoot.sh" <<SHOOT
"$folder/bin/rechnomat" & pid=\$!
until xdotool search --name '^Rechnomat - Amperix\$' >/dev/null 2>&1; do sleep 0.1; done
sleep 1
xdotool type --delay 80 '12+3'
xdotool key Return Home
sleep 1.2
xwd -root -silent | convert xwd:- -crop 127x200+0+0 +repage -scale 200% "$PWD/docs/screenshot.png"
kill \$pid
SHOOT
xvfb-run -a -s "-screen 0 640x480x24" sh "$folder/shoot.sh"
echo "docs/screenshot.png"
