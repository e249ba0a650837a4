#!/bin/sh
# The colours the real program draws with (run it through xvfb.sh), as a
# screenshot shows them: the classic ones with no settings manager and
# under one that names an ordinary theme; high contrast where the manager
# names GNOME's HighContrast (as its settings daemon does while the
# desktop's high-contrast setting is on), light on dark for
# HighContrastInverse. Each time the face of a key, the display's ground
# and the colour of the digits.
#   high-contrast.sh PROGRAM PYTHON
set -u
program=$1
python=$2
# shellcheck source=lib.sh
. "$(dirname "$0")/lib.sh"

# The colours of the window's pixels in a rectangle from its corner, one a
# line, in hexadecimal ("C0C0C0").
colours() { # x y width height
    set -- $(geometry) "$@"
    xwd -root -silent | convert xwd:- -crop "$7x$8+$(($1 + $5))+$(($2 + $6))" -unique-colors txt:- |
        sed -n 's/.*#\([0-9A-F]\{6\}\).*/\1/p'
}

# A part of the key 7 without its caption, the display's left end, the
# caption of 7 (the keypad lies 3, 34 from the corner, the key at 2, 18):
# whether they show these colours.
drawn() { # face, display's ground, digits
    face=$(colours 8 54 4 3)
    ground=$(colours 10 22 10 6)
    digits=$(colours 8 54 16 12)
    [ "$face" = "$1" ] && [ "$ground" = "$2" ] && echo "$digits" | grep -qxF "$3"
}

# Starts the program under a settings manager naming the theme (none for
# no manager) and requires the colours.
expect_colours() { # theme, face, display's ground, digits
    manager=
    if [ "$1" != none ]; then
        rm -f "$folder/manager"  # a start that saw the last manager's "ready" would not wait
        "$python" "$(dirname "$0")/hostile-client.py" settings-manager 98304 "$1" >"$folder/manager" &
        manager=$!
        wait_for grep -qs ready "$folder/manager" || fail "$1: no settings manager"
    fi
    start
    # Until the window has drawn itself, the screen shows what lay there
    # before (the window of the program before this one).
    wait_for drawn "$2" "$3" "$4" ||
        fail "$1: the key's face $face, not $2; the display's ground $ground, not $3; no digit in $4 among $(echo "$digits" | tr "\n" " ")"
    click_off
    wait_until_ended
    [ -z "$manager" ] || { kill "$manager"; wait "$manager" 2>/dev/null; }
}

expect_colours none C0C0C0 FFFFFF 0000FF
expect_colours Adwaita C0C0C0 FFFFFF 0000FF
expect_colours HighContrast FFFFFF FFFFFF 0000A0
expect_colours HighContrastInverse 000000 000000 80C0FF

finish "the classic colours, and high contrast where the desktop names it"
