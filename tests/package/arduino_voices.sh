#!/usr/bin/env bash
# Voices on the Uno (and one mix on the Mega, with far sounds past 64 KiB): sketches
# built by Debian's arduino-builder against the library's zip, run in simavr
# (arduino.sh's simulate), pin 11's values checked against the mix's formula
# sample by sample by vcd_mix.py, each sound's values those of its preview
# (romtone-sounds --preview), all at 8000 Hz:
# - two PCM voices, the second started 0.1 s after the first;
# - four voices, one of them IMA ADPCM, at levels 255, 128, 64 and 255 under a
#   master of 200, all set before they start together;
# - a voice stopped 0.1 s in, falling to 0 by 1 a sample while voice 0 plays on;
# - a sound of another rate refused while a voice plays, and a voice past the
#   last refused;
# - the share of the CPU that loop() keeps with four PCM voices at 16000 Hz
#   and two IMA voices at 16000 Hz, against the same loop with nothing playing
#   (printed: simavr's clocks are not the board's time, and no figure is a
#   bound here).
#   arduino_voices.sh BUILD_DIR SOURCE_DIR VERSION
source "$(dirname "$0")/common.sh"
source "$here/arduino.sh"
build=$1 source=$2 version=$3
need espeak-ng sox
simavr_sketchbook "$build" "$version" "$source" uno
sounds=$build/romtone-sounds
speech_and_chirp
sox -n -r 8000 -b 16 -c 1 "$scratch/sweep.wav" synth 0.6 sine 200-2000 vol 0.9
sox -n -r 8000 -b 16 -c 1 "$scratch/low.wav" synth 0.8 square 150 vol 0.7
sox "$scratch/speech.wav" "$scratch/words.wav" trim 0 1
sox -n -r 11025 -b 8 -c 1 "$scratch/other.wav" synth 0.2 sine 440

# Sounds for sketch NAME in its src/sounds/ at 8000 Hz (IMA ones in src/ima/
# with --ima, far ones with --far), their previews in $scratch/preview/NAME/.
#   voice_sounds NAME [--ima] [--far] SOUND...
voice_sounds() {
    local name=$1 folder=sounds codec=()
    shift
    local form=(--section .progmem.data)
    if [[ $1 == --ima ]]; then folder=ima codec=(--codec ima --header ima.h); shift; fi
    if [[ $1 == --far ]]; then form=(--far); shift; fi
    mkdir -p "$sketchbook/$name/src/$folder"
    quiet "$sounds" --rate 8000 "${codec[@]}" "${form[@]}" --preview "$scratch/preview/$name" \
        "$sketchbook/$name/src/$folder" "$@"
}
preview() { echo "$scratch/preview/$1/${2//[^A-Za-z0-9_]/_}.wav"; }

new_sketch "$sounds" TwoVoices <<SKETCH
#include <avr/sleep.h>
#include <Romtone.h>

#include "src/sounds/sounds.h"

void setup()
{
    romtone_voice_start(0, &sounds[0]);
    delay(100);
    romtone_voice_start(1, &sounds[1]);
    while (romtone_playing()) {
    }
    $sleep_code
}

void loop()
{
}
SKETCH
voice_sounds TwoVoices "$scratch/speech.wav" "$scratch/sweep.wav"
simulate TwoVoices
python3 "$here/vcd_mix.py" "$scratch/TwoVoices.vcd" OCR2A 255 "$(preview TwoVoices speech.wav):255" \
    "$(preview TwoVoices sweep.wav):255:later" || fail "two voices 0.1 s apart were not mixed as the formula says"

new_sketch "$sounds" FourVoices <<SKETCH
#include <avr/sleep.h>
#include <Romtone.h>

#include "src/sounds/sounds.h"
#include "src/ima/ima.h"

void setup()
{
    romtone_volume(200);
    romtone_voice_volume(1, 128);
    romtone_voice_volume(2, 64);
    romtone_voice_start(0, &sounds[0]);
    romtone_voice_start(1, &sounds[1]);
    romtone_voice_start(2, &ima[0]);
    romtone_voice_start(3, &sounds[2]);
    while (romtone_playing()) {
    }
    $sleep_code
}

void loop()
{
}
SKETCH
voice_sounds FourVoices "$scratch/words.wav" "$scratch/sweep.wav" "$scratch/low.wav"
voice_sounds FourVoices --ima "$scratch/chirp.wav"
simulate FourVoices
python3 "$here/vcd_mix.py" "$scratch/FourVoices.vcd" OCR2A 200 "$(preview FourVoices words.wav):255" \
    "$(preview FourVoices sweep.wav):128" "$(preview FourVoices chirp.wav):64" "$(preview FourVoices low.wav):255" \
    || fail "four voices at their levels under the master were not mixed as the formula says"

new_sketch "$sounds" VoiceStop <<SKETCH
#include <avr/sleep.h>
#include <Romtone.h>

#include "console.h"
#include "src/sounds/sounds.h"
#include "src/other/other.h"

void setup()
{
    romtone_voice_start(0, &sounds[0]);
    romtone_voice_start(1, &sounds[1]);
    delay(100);
    romtone_voice_stop(1);
    say("another rate refused ", !romtone_voice_start(2, &other[0]));
    say("voice past the last refused ", !romtone_voice_start(ROMTONE_VOICES, &sounds[1]));
    delay(50);
    say("stopped voice ended ", !romtone_voice_playing(1));
    while (romtone_playing()) {
    }
    $sleep_code
}

void loop()
{
}
SKETCH
voice_sounds VoiceStop "$scratch/speech.wav" "$scratch/low.wav"
mkdir -p "$sketchbook/VoiceStop/src/other"
quiet "$sounds" --section .progmem.data --header other.h "$sketchbook/VoiceStop/src/other" "$scratch/other.wav"
cp "$here/simavr_console.h" "$sketchbook/VoiceStop/console.h"
simulate VoiceStop
grep '^O:' "$scratch/simavr.log"
for name in "another rate refused" "voice past the last refused" "stopped voice ended"; do
    [[ $(figure "$name") == 1 ]] || fail "$name: not so"
done
python3 "$here/vcd_mix.py" "$scratch/VoiceStop.vcd" OCR2A 255 "$(preview VoiceStop speech.wav):255" \
    "$(preview VoiceStop low.wav):255:stopped" || fail "the stopped voice did not fall to 0 by 1 a sample"
# The Mega: two voices 0.1 s apart, the first a far sound past 64 KiB (after
# 70000 bytes of another far sound that the sketch does not play).
simavr_sketchbook "$build" "$version" "$source" mega
sox -n -r 8000 -b 8 -c 1 "$scratch/filler.wav" synth 8.75 sine 440
sed -e 's/sounds\[1\]/sounds[2]/; s/sounds\[0\]/sounds[1]/' "$sketchbook/TwoVoices/TwoVoices.ino" >"$scratch/MegaVoices.ino"
new_sketch "$sounds" MegaVoices <"$scratch/MegaVoices.ino"
voice_sounds MegaVoices --far "$scratch/filler.wav" "$scratch/speech.wav" "$scratch/sweep.wav"
simulate MegaVoices mega
python3 "$here/vcd_mix.py" "$scratch/MegaVoices.vcd" OCR2A 255 "$(preview MegaVoices speech.wav):255" \
    "$(preview MegaVoices sweep.wav):255:later" || fail "the Mega's far voices were not mixed as the formula says"
echo "PASS"
