#!/bin/sh
# What a blind user hears: the real program under Orca, the screen reader,
# with a window manager, a session and accessibility bus of the test's own
# and a speech server that writes instead of sounding (run it through
# xvfb.sh). After each key the test waits for what must follow the key's
# own echo: a result, a memory change, an error and its end, the value
# told by "where am I", the About dialog read whole, the first line of
# Orca's review of the window. What a deafblind user reads: a braille
# display of 40 cells on one line (brltty's TTY driver on a pseudo-terminal
# whose far side logs the cells), on which everything spoken of a change
# stands without the user moving, past Orca's 5-second messages, the value
# at the start and with "where am I", and the number being typed, begun
# anew with each number. Then again with Orca's key echo off and echo by
# character on, the speech server reading punctuation as Debian configures
# it ("-" as "minus"): each typed digit is heard once, neither the window's
# title nor an error text has a minus in it, and a number typed after a
# result stands alone on the braille display.
#   speech.sh PROGRAM LOCALE_FOLDER   (pl_PL.UTF-8 built there)
set -u
program=$1
locales=$2
# shellcheck source=lib.sh
. "$(dirname "$0")/lib.sh"

# Orca's and the speech server's settings are the test's own.
export HOME="$folder/home" XDG_CONFIG_HOME="$folder/home/config" XDG_DATA_HOME="$folder/home/data"
export XDG_CACHE_HOME="$folder/home/cache"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME/orca"
export LOCPATH="$locales" LANG=pl_PL.UTF-8
start_accessibility_buses || { fail "no session bus"; exit 1; }
openbox --sm-disable >/dev/null 2>&1 &
helpers="$helpers $!"

# The braille display, which Orca reaches through BrlAPI on a socket named
# after the test's X display, of which there is one at a time on a machine.
cells=$folder/cells
/usr/bin/python3 "$(dirname "$0")/braille-cells.py" "$folder/terminal" "$cells" &
helpers="$helpers $!"
wait_for test -s "$folder/terminal" || fail "no terminal for the braille display"
display_number=${DISPLAY#*:}
export BRLAPI_HOST=":${display_number%%.*}"
mkdir "$folder/brltty"
brltty -n -e -q -b tt -d "$(cat "$folder/terminal")" -B lines=1,columns=40 -x no -s no -f /dev/null \
    -A "host=$BRLAPI_HOST,auth=none" -W "$folder/brltty" -U "$folder/brltty" >"$folder/brltty.log" 2>&1 &
helpers="$helpers $!"

# Starts a speech server and Orca, Orca with the settings given (JSON) or
# its own, the server with the configuration lines given. Speech goes to a
# module that runs a command, which writes each utterance on a line of its
# own to $speech (after the server's own treatment of symbols) and sounds
# on ALSA's null device; Orca logs what it says to $said_log.
session=0
start_speech() { # Orca's settings, the speech server's further lines
    session=$((session + 1))
    speech=$folder/speech$session
    said_log=$folder/orca$session.log
    : >"$speech"
    if [ -n "$1" ]; then
        echo "$1" >"$XDG_DATA_HOME/orca/user-settings.conf"
    else
        rm -f "$XDG_DATA_HOME/orca/user-settings.conf"
    fi
    configuration=$folder/speechd$session
    mkdir -p "$configuration/modules"
    cat >"$configuration/speechd.conf" <<CONF
AudioOutputMethod "alsa"
AudioALSADevice "null"
AddModule "written" "sd_generic" "written.conf"
DefaultModule written
DefaultLanguage "pl"
$2
CONF
    sed "s|SPEECH|$speech|" >"$configuration/modules/written.conf" <<'CONF'
AudioOutputMethod "alsa"
AudioALSADevice "null"
GenericExecuteSynth "printf '%s\\n' \'$DATA\' >>SPEECH"
GenericLanguage "pl" "pl" "utf-8"
AddVoice "pl" "MALE1" "pl"
CONF
    speech-dispatcher -s -t 0 -C "$configuration" >"$configuration.log" 2>&1 &
    speech_server=$!
    /usr/bin/python3 "$(dirname "$0")/run-orca.py" --debug-file="$said_log" >"$folder/orca$session.out" 2>&1 &
    orca=$!
    helpers="$helpers $speech_server $orca"
    wait_for test -s "$speech" || fail "Orca did not start: $(cat "$folder/orca$session.out" "$configuration.log")"
}

# Orca ends first, then its speech server, each waited for: an Orca started
# beside a dying one was seen to take ten seconds before it listened, and
# miss the window's appearance; a server, to find the old one still there.
stop_speech() {
    for helper in "$orca" "$speech_server"; do
        kill "$helper"
        wait_for gone "$helper" || kill -9 "$helper"
    done
}
gone() { ! kill -0 "$1" 2>/dev/null; }

# What was spoken, one utterance a line (the speech server speaks a long
# text a sentence at a time); what was spoken after the first $1 lines;
# whether that holds $2, however its sentences were divided.
spoken() { cat "$speech"; }
since() { spoken | tail -n +$(($1 + 1)); }
heard_since() { since "$1" | tr -d '\n' | grep -qF -- "$2"; }

# What Orca said, one utterance a line, as its log writes it: single
# characters too, which this speech server does not write as text for
# every Orca.
said() { sed -n "s/^.* - SPEECH OUTPUT: '\(.*\)'[[ {].*$/\1/p" "$said_log" | sed 's/ *$//'; }
said_since() { said | tail -n +$(($1 + 1)); }
said_after() { said_since "$1" | grep -qxF -- "$2"; }

# What the braille display shows now; whether it shows $1 (a text, or with
# -E a pattern), and whether a focused "=" shows the value $1 there: Orca 43
# shows a key by its label, the display's text, Orca 48 by its description.
cells_now() { tail -n 1 "$cells"; }
shows() { cells_now | grep -q "${2:--F}" -- "$1"; }
focus_shows() { shows "Wyświetlacz: $1 Oblicz, klawisz Enter|^Oblicz, klawisz Enter przycisk $1\$" -E; }
# Waits for the braille display to show $1 (as shows does), then requires
# it still there once Orca's messages have gone (5 seconds).
braille_holds() { # what was done, text [-E]
    what=$1
    shift
    wait_for shows "$@" || { fail "$what: the braille display shows '$(cells_now)', not '$1'"; return; }
    sleep 6
    shows "$@" || fail "$what: '$1' gone from the braille display, which shows '$(cells_now)'"
}
# The number just typed stands alone on the line.
typed_alone() { # what was done, the number
    wait_for shows "$2 \$l" || fail "$1: the braille display shows '$(cells_now)', not '$2 \$l'"
    [ "$(cells_now)" = "$2 \$l" ] || fail "$1: the braille display shows '$(cells_now)', more than '$2'"
}

# Presses the keys and waits for the utterance; what was spoken after the
# keys is then in $after.
press() { # utterance expected, xdotool arguments...
    expected=$1
    shift
    before=$(spoken | wc -l)
    xdotool "$@"
    wait_for heard_since "$before" "$expected" ||
        fail "after $*: not heard \"$expected\" in: $(since "$before" | tr '\n' '|')"
    sleep 1  # anything said twice follows at once
    after=$(since "$before")
}

# Types the text and requires each of the digits given to be said exactly
# once.
type_echoed() { # text, digits...
    before=$(said | wc -l)
    xdotool type --delay 400 "$1"  # a key each 0.2 s
    shift
    for last; do :; done
    wait_for said_after "$before" "$last" || fail "not echoed: $last in: $(said_since "$before" | tr '\n' '|')"
    sleep 1
    for digit in "$@"; do
        times=$(said_since "$before" | grep -cxF -- "$digit")
        [ "$times" -eq 1 ] || fail "the typed $digit said $times times: $(said_since "$before" | tr '\n' '|')"
    done
}

# Orca with its own settings, the speech server writing what Orca sends.
start_speech "" ""
start env QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
# The focus on "=" is told with the display.
wait_for heard_since 0 "Oblicz, klawisz Enter" ||
    fail "the start: not heard the focus on \"=\" with the display: $(spoken | tr '\n' '|')"
wait_for focus_shows 0 || fail "the start: the braille display shows '$(cells_now)', not \"=\" with 0"

type_echoed "12,5*3" 1 2 5 3
typed_alone "12,5*3" 3
press "37,5" key Return
[ "$(echo "$after" | grep -c '37,5')" -eq 1 ] || fail "the result not heard once: $(echo "$after" | tr '\n' '|')"
braille_holds "the result" "37,5"
press "37,5" key KP_Enter  # Orca's "where am I"
wait_for focus_shows "37,5" || fail "where am I: the braille display shows '$(cells_now)', not \"=\" with 37,5"
press "Pamięć: zajęta" key Home
braille_holds "a memory store" "Pamięć: zajęta"
type_echoed "2" 2
typed_alone "a number after a result" 2
press "-2" key Next  # +/-, which Orca takes in a text for the next page
[ "$(echo "$after" | grep -c -- '-2')" -eq 1 ] || fail "the sign change not heard once: $(echo "$after" | tr '\n' '|')"
braille_holds "the sign change" "-2"
xdotool type --delay 150 "8/0"
press "ERROR" key Return
echo "$after" | grep -q "Amperix" && fail "the error announced as another window: $(echo "$after" | tr '\n' '|')"
braille_holds "the error" "ERROR, OVERFLOW"
press "OVERFLOW5" type 5
[ "$(echo "$after" | grep -c 'OVERFLOW5')" -eq 1 ] ||
    fail "the error text typed onto not heard once: $(echo "$after" | tr '\n' '|')"
braille_holds "a digit onto the error text" "OVERFLOW5"
press "Oblicz, klawisz Enter" key Delete
wait_for focus_shows 0 || fail "the error's end: the braille display shows '$(cells_now)', not \"=\" with 0"
press "Obliczak. v.1.0 build" mousemove $(about_key) click 1
echo "$after" | tr -d '\n' | grep -q "Prowadzący: dr inż. Jan Kowalski. Autorzy: Anna Nowak" ||
    fail "the About dialog not read with its fields: $(echo "$after" | tr '\n' '|')"
[ "$(echo "$after" | tr -d '\n' | grep -o "Autorzy: Anna Nowak" | wc -l)" -eq 1 ] ||
    fail "the About dialog not read once: $(echo "$after" | tr '\n' '|')"
press "Oblicz, klawisz Enter" key Return
# Orca's review of the window from its top line: the caption bar, with no
# status bar ("pasek stanu") above it or in its place.
press "K7RT38B4N" keydown Insert key KP_Home keyup Insert  # Insert: Orca's own key
echo "$after" | grep -q "pasek stanu" && fail "the review's first line: $(echo "$after" | tr '\n' '|')"
click_off
wait_until_ended
stop_speech

# Key echo off, echo by character on; the speech server reads symbols as
# words where Orca's punctuation level asks for it, as on a Debian desktop.
start_speech '{"general": {}, "keybindings": {}, "pronunciations": {},
  "profiles": {"default": {"profile": ["Default", "default"],
                           "enableKeyEcho": false, "enableEchoByCharacter": true}}}' \
    "$(grep -E '^Symbols' /etc/speech-dispatcher/speechd.conf)"
start env QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
wait_for heard_since 0 "Oblicz, klawisz Enter" ||
    fail "with character echo, the start: not heard the focus on \"=\": $(spoken | tr '\n' '|')"
type_echoed "9,46*2" 9 4 6 2
press "18,92" key Return
braille_holds "the result, with echo by character" "18,92"
type_echoed "7" 7
typed_alone "a number after a result, with echo by character" 7
press "Amperix" keydown Insert key KP_Enter keyup Insert  # Orca's "read the title"
xdotool type --delay 150 "7/0"
press "OVERFLOW" key Return
press "OVERFLOW4" type 4
spoken | grep -q "minus" && fail "a minus heard: $(spoken | tr '\n' '|')"
said | grep -qF " - " && fail "a dash said, which the speech server reads as minus: $(said | tr '\n' '|')"
press "Oblicz, klawisz Enter" key Delete
click_off
wait_until_ended
stop_speech

finish "a screen reader speaks each result, memory change and error once, each typed digit once, and shows each on braille"
