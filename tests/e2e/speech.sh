#!/bin/sh
# What a blind user hears: the real program under Orca, the screen reader,
# with a window manager, a session and accessibility bus of the test's own
# and a speech server that writes instead of sounding (run it through
# xvfb-run). After each key the test waits for what must follow the key's
# own echo: a result, a memory change, an error and its end, the value
# told by "where am I", the About dialog read whole.
#   speech.sh PROGRAM LOCALE_FOLDER   (pl_PL.UTF-8 built there)
set -u
program=$1
locales=$2
# shellcheck source=lib.sh
. "$(dirname "$0")/lib.sh"

# Orca's and the speech server's settings are the test's own.
export HOME="$folder/home" XDG_CONFIG_HOME="$folder/home/config" XDG_DATA_HOME="$folder/home/data"
export XDG_CACHE_HOME="$folder/home/cache"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME"
export LOCPATH="$locales" LANG=pl_PL.UTF-8
start_accessibility_buses || { fail "no session bus"; exit 1; }
openbox --sm-disable >/dev/null 2>&1 &
helpers="$helpers $!"

# Speech goes to a module that runs a command, which writes each utterance
# on a line of its own to $speech (after the speech server's symbol
# expansion), and sounds on ALSA's null device.
speech=$folder/speech
: >"$speech"
mkdir -p "$folder/speechd/modules"
cat >"$folder/speechd/speechd.conf" <<CONF
AudioOutputMethod "alsa"
AudioALSADevice "null"
AddModule "written" "sd_generic" "written.conf"
DefaultModule written
DefaultLanguage "pl"
CONF
sed "s|SPEECH|$speech|" >"$folder/speechd/modules/written.conf" <<'CONF'
AudioOutputMethod "alsa"
AudioALSADevice "null"
GenericExecuteSynth "printf '%s\\n' \'$DATA\' >>SPEECH"
GenericLanguage "pl" "pl" "utf-8"
AddVoice "pl" "MALE1" "pl"
CONF
speech-dispatcher -s -t 0 -C "$folder/speechd" >"$folder/speechd.log" 2>&1 &
helpers="$helpers $!"

/usr/bin/python3 "$(dirname "$0")/run-orca.py" >"$folder/orca.out" 2>&1 &
helpers="$helpers $!"

# What was spoken, one utterance a line (the speech server speaks a long
# text a sentence at a time); what was spoken after the first $1 lines;
# whether that holds $2, however its sentences were divided.
spoken() { cat "$speech"; }
since() { spoken | tail -n +$(($1 + 1)); }
heard_since() { since "$1" | tr -d '\n' | grep -qF -- "$2"; }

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

wait_for test -s "$speech" || fail "Orca did not start: $(cat "$folder/orca.out" "$folder/speechd.log")"
start env QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
# The focus on "=" is told with the display.
wait_for heard_since 0 "Oblicz, klawisz Enter" ||
    fail "the start: not heard the focus on \"=\" with the display: $(spoken | tr '\n' '|')"

xdotool type --delay 150 "12,5*3"
press "37,5" key Return
[ "$(echo "$after" | grep -c '37,5')" -eq 1 ] || fail "the result not heard once: $(echo "$after" | tr '\n' '|')"
press "37,5" key KP_Enter  # Orca's "where am I"
press "Pamięć: zajęta" key Home
xdotool type --delay 150 "8/0"
press "ERROR" key Return
echo "$after" | grep -q "Rechnomat - Amperix" && fail "the error announced as another window: $(echo "$after" | tr '\n' '|')"
press "Oblicz, klawisz Enter" key Delete
press "Obliczak. v.1.0 build" mousemove $(about_key) click 1
echo "$after" | tr -d '\n' | grep -q "Prowadzący: dr inż. Jan Kowalski. Autorzy: Anna Nowak" ||
    fail "the About dialog not read with its fields: $(echo "$after" | tr '\n' '|')"
xdotool key Return
click_off
wait_until_ended

finish "a screen reader speaks each result, memory change and error once"
