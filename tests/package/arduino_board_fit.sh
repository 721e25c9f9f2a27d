#!/usr/bin/env bash
# Sounds fitted to a board by name, with no arithmetic: a sketch of a few hundred
# bytes of its own with three sounds of a user's kinds (an MP3 made by ffmpeg, a
# FLAC, espeak-ng's voice at 22050 Hz) is fitted with --board BOARD --fit board,
# built by Debian's arduino-builder (it must link), fitted again with
# --sketch-uses N from the builder's "Sketch uses N bytes", and built again: its
# image (.text, .data and the Mega's far sounds) then leaves less than 1 % of the
# board's flash unused. For the Uno in 8-bit values and in IMA ADPCM, the
# Leonardo in IMA ADPCM (its core's USB serial port leaves 8-bit values no room
# at 4000 Hz, and the refusal names IMA's rate), and the Mega, whose longer
# sounds go far. --sketch-over N, from a build that overflowed, fits as exactly.
# The bytes left in each build are printed.
#   arduino_board_fit.sh BUILD_DIR VERSION
source "$(dirname "$0")/common.sh"
source "$here/arduino.sh"
build=$1 version=$2
need espeak-ng sox ffmpeg avr-size
arduino_sketchbook "$build" "$version"
sounds=$build/romtone-sounds
"$sounds" --check --board uno --fit board "$scratch/probe" "$here/../../examples/beep.wav" >/dev/null 2>&1 \
    || skip "romtone-sounds takes no --fit board"

users_sounds
ffmpeg -loglevel error -y -i "$scratch/long-chord.wav" "$scratch/long-chord.flac"

new_sketch "$sounds" Fit <<'SKETCH'
#include <Romtone.h>

#include "src/sounds/sounds.h"

static unsigned long played;

void setup()
{
    pinMode(13, OUTPUT);
    for (unsigned int i = 0; i < sounds_count; ++i) {
        digitalWrite(13, i & 1);
        romtone_volume(200 - 20 * i);
        romtone_play_sound(&sounds[i]);
        played += millis();
    }
    romtone_start(&sounds[0]);
}

void loop()
{
    if (!romtone_playing() && digitalRead(2) == HIGH) romtone_start(&sounds[played % sounds_count]);
}
SKETCH
folder=$sketchbook/Fit/src/sounds

# The flash the last build of Fit takes: what the IDE counts, and the far sounds beside.
image() { avr-size -A "$scratch/built/Fit/Fit.ino.elf" | awk '/^\.(text|data|romtone_far) / {sum += $2} END {print sum}'; }
uses() { sed -n 's/^Sketch uses \([0-9]*\) bytes.*/\1/p' "$scratch/built/Fit.log"; }

# Fits, builds, fits with the builder's figure and builds again, for BOARD.
#   fit_twice NAME BOARD FQBN FLASH OPTION... -- SOUND...
fit_twice() {
    local name=$1 board=$2 fqbn=$3 flash=$4 options=() left
    shift 4
    while [[ $1 != -- ]]; do options+=("$1"); shift; done
    shift
    rm -rf "$folder"
    "$sounds" "${options[@]}" --board "$board" --fit board "$folder" "$@" >"$scratch/fit.log" \
        || { cat "$scratch/fit.log" >&2; fail "$name: --fit board failed"; }
    grep -q "^--fit board: the $board leaves the sounds" "$scratch/fit.log" || fail "$name: no word of what the board leaves"
    arduino_build "$sketchbook/Fit/Fit.ino" "$fqbn" || { cat "$scratch/built/Fit.log" >&2; fail "$name: the first build does not link"; }
    echo "$name: after --fit board the sketch leaves $((flash - $(image))) of $flash bytes"
    "$sounds" "${options[@]}" --board "$board" --sketch-uses "$(uses)" "$folder" "$@" >"$scratch/fit.log" \
        || { cat "$scratch/fit.log" >&2; fail "$name: --sketch-uses failed"; }
    arduino_build "$sketchbook/Fit/Fit.ino" "$fqbn" || { cat "$scratch/built/Fit.log" >&2; fail "$name: the fitted sketch does not build"; }
    left=$((flash - $(image)))
    echo "$name: after --sketch-uses the sketch leaves $left of $flash bytes"
    ((left >= 0 && left * 100 < flash)) || fail "$name: the fitted sketch leaves $left of $flash bytes, not under 1 %"
}

three=("$scratch/voice.wav" "$scratch/chord.mp3" "$scratch/hum.flac")
fit_twice "Uno, 8-bit" uno arduino:avr:uno 32256 -- "${three[@]}"
fit_twice "Uno, IMA ADPCM" uno arduino:avr:uno 32256 --codec ima -- "${three[@]}"
fit_twice "Leonardo, IMA ADPCM" leonardo arduino:avr:leonardo 28672 --codec ima -- "${three[@]}"
fit_twice "Mega" mega arduino:avr:mega:cpu=atmega2560 253952 -- \
    "$scratch/long-voice.wav" "$scratch/long-chord.flac" "$scratch/long-hum.wav"
grep -q "far" "$folder/romtone-sounds.list" || fail "the Mega's fitted sounds are not far"

# The Leonardo's 8-bit values do not fit at 4000 Hz: the refusal names IMA's rate.
if "$sounds" --board leonardo --fit board "$folder" "${three[@]}" >"$scratch/out.log" 2>"$scratch/refused.log"; then
    fail "the Leonardo's three sounds fit in 8-bit values at 4000 Hz"
fi
grep -q "^with --codec ima (4-bit IMA ADPCM, twice the seconds) they fit at [0-9]* Hz" "$scratch/refused.log" "$scratch/out.log" \
    || { cat "$scratch/out.log" "$scratch/refused.log" >&2; fail "the refusal does not name IMA's rate"; }

# --sketch-over: sounds made too large for the Uno overflow the link by N bytes;
# fitted with N, the sketch builds and leaves under 1 %.
rm -rf "$folder"
quiet "$sounds" --board uno --rate 5000 "$folder" "${three[@]}"
if arduino_build "$sketchbook/Fit/Fit.ino"; then fail "the sounds at 5000 Hz fit the Uno"; fi
over=$(sed -n "s/.*region \`text' overflowed by \([0-9]*\) bytes.*/\1/p" "$scratch/built/Fit.log" | head -n 1)
[[ -n $over ]] || { cat "$scratch/built/Fit.log" >&2; fail "the link does not say by how much it overflowed"; }
quiet "$sounds" --board uno --sketch-over "$over" "$folder" "${three[@]}"
arduino_build "$sketchbook/Fit/Fit.ino" || { cat "$scratch/built/Fit.log" >&2; fail "the sketch fitted with --sketch-over does not build"; }
left=$((32256 - $(image)))
echo "Uno, --sketch-over $over: the sketch leaves $left of 32256 bytes"
((left >= 0 && left * 100 < 32256)) || fail "the sketch fitted with --sketch-over leaves $left bytes"
echo "PASS"
