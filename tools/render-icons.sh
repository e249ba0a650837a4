#!/bin/sh
# Makes the launcher icon's PNG pictures in data/icons/ from their sources:
# 16 and 32 px from the window's XPM pictures, pixel for pixel; 48 px from
# abacus-48.svg, drawn on whole pixels of that size; 64, 128 and 256 px from
# abacus.svg, whose edges fall on whole pixels at those sizes. The PNGs are
# kept in the repository, so that a build needs no SVG renderer and every
# build packages the same pictures. Run it after changing a source.
set -eu
cd "$(dirname "$0")/.."
tools/install-deps.sh librsvg2-bin imagemagick

icons=data/icons
for size in 16 32; do
    convert "ui/look/icons/abacus-$size.xpm" -strip "PNG32:$icons/abacus-$size.png"
done
rsvg-convert -w 48 -h 48 "$icons/abacus-48.svg" -o "$icons/abacus-48.png"
for size in 64 128 256; do
    rsvg-convert -w "$size" -h "$size" "$icons/abacus.svg" -o "$icons/abacus-$size.png"
done
