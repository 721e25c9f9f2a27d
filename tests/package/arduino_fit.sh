#!/usr/bin/env bash
# A new user's two sounds fitted to an Uno by romtone-sounds alone, as
# docs/arduino.md gives the route: espeak-ng's voice at 22050 Hz, 2.4 s, and a
# 44.1 kHz stereo chord made by sox, neither of which fits as it is, made with
# --section .progmem.data --fit BYTES --preview. BYTES is the Uno's 32256 bytes of
# flash less the sketch's own code, which a first build with the sounds at 4000 Hz
# measures (the builder's "Sketch uses" less the arrays and the byte that pads an
# odd total to an even address); the library's example Play leaves 30028, as
# docs/arduino.md says. The sketch that plays both builds with Debian's
# arduino-builder within the Uno's flash, its arrays taking at most BYTES at the
# rate romtone-sounds names, and pin 11 in simavr plays exactly the previews'
# values at that rate (vcd_pwm.py). The figures are printed.
#   arduino_fit.sh BUILD_DIR SOURCE_DIR VERSION
source "$(dirname "$0")/common.sh"
source "$here/arduino.sh"
build=$1 source=$2 version=$3
need espeak-ng sox avr-nm
simavr_sketchbook "$build" "$version" "$source" uno
sounds=$build/romtone-sounds
flash=32256

# The bytes of sketch NAME's last build beside the arrays ID...: its code, an even number.
#   own_code NAME ID...
own_code() {
    local uses arrays
    uses=$(sed -n 's/^Sketch uses \([0-9]*\) bytes.*/\1/p' "$scratch/built/$1.log")
    arrays=$(avr-nm -S -t d "$scratch/built/$1/$1.ino.elf" \
        | awk -v ids=" ${*:2} " 'index(ids, " " $4 " ") {sum += $2} END {print sum + 0}')
    echo $((uses - arrays - arrays % 2))
}

cp -r "$sketchbook/libraries/Romtone/examples/Play" "$sketchbook/Play"
arduino_build "$sketchbook/Play/Play.ino" || { cat "$scratch/built/Play.log" >&2; fail "Play does not build"; }
play=$(own_code Play beep_wav chime_wav)
echo "Play: $play bytes of code beside its sounds, which leaves $((flash - play)) bytes for sounds"
((flash - play == 30028)) || fail "Play leaves $((flash - play)) bytes for sounds, not docs/arduino.md's 30028"

speak "$scratch/voice.wav" "the door is open, please close the door"
sox "$scratch/voice.wav" "$scratch/door.wav" trim 0 2.4
sox -n -r 44100 -c 2 -b 16 "$scratch/chord.wav" synth 1 pluck C4 pluck E4 vol 0.7
[[ $(soxi -r "$scratch/door.wav") == 22050 && $(soxi -D "$scratch/door.wav") == 2.400000 ]] \
    || fail "espeak-ng's voice is not 2.4 s at 22050 Hz"
"$sounds" --check --fit 1 --preview "$scratch/probe" "$scratch/probe" "$scratch/door.wav" >/dev/null \
    || skip "romtone-sounds takes no --fit or --preview"

new_sketch "$sounds" Door <<'SKETCH'
#include <avr/sleep.h>
#include <Romtone.h>

#include "src/sounds/sounds.h"

void setup()
{
    romtone_play(door_wav, door_wav_len, door_wav_rate);
    romtone_play(chord_wav, chord_wav_len, chord_wav_rate);
    cli();
    sleep_enable();
    sleep_cpu();
}

void loop()
{
}
SKETCH
quiet "$sounds" --section .progmem.data --rate 4000 "$sketchbook/Door/src/sounds" "$scratch/door.wav" "$scratch/chord.wav"
arduino_build "$sketchbook/Door/Door.ino" || { cat "$scratch/built/Door.log" >&2; fail "Door does not build at 4000 Hz"; }
budget=$((flash - $(own_code Door door_wav chord_wav)))
(cd "$sketchbook/Door" && "$sounds" --section .progmem.data --fit $budget --preview "$scratch/preview" src/sounds \
    "$scratch/door.wav" "$scratch/chord.wav") >"$scratch/fit.log" || { cat "$scratch/fit.log" >&2; fail "the fit failed"; }
cat "$scratch/fit.log"
rate=$(sed -n 's/^the sounds fit at \([0-9]*\) Hz: .*/\1/p' "$scratch/fit.log")
[[ -n $rate ]] || fail "romtone-sounds did not say the rate it fitted at"

simulate Door
uses=$(sed -n 's/^Sketch uses \([0-9]*\) bytes.*/\1/p' "$scratch/built/Door.log")
arrays=$((uses - $(own_code Door door_wav chord_wav)))
echo "Door: the sounds at $rate Hz take $arrays of the $budget bytes given; the sketch $uses of the Uno's $flash"
((arrays <= budget && uses <= flash)) || fail "the fitted sketch takes $uses bytes, its sounds $arrays"
for id in door_wav chord_wav; do
    [[ $(soxi -r "$scratch/preview/$id.wav") == "$rate" ]] || fail "the preview of $id is not at $rate Hz"
done
pin_check "$scratch/Door.vcd" OCR2A PB3 DDB3 62500 \
    "$scratch/preview/door_wav.wav" "$scratch/preview/chord_wav.wav" \
    || fail "pin 11 did not play the previews' values"
echo "PASS"
