#!/usr/bin/env bash
# The Arduino library on the Mega 2560 (its ATmega2560; arduino-builder's
# arduino:avr:mega:cpu=atmega2560), sketches from the build's zip run in
# simavr's atmega2560 (arduino.sh's simulate), pin 10 (PB4, Timer2's OC2A)
# checked by vcd_pwm.py as on the Uno: every value in order at the mean
# spacing, the ramps, OCR2A given back.
# - Far sounds (romtone-sounds --far): a PCM sound of 70000 bytes at 62500 Hz, in three parts, then speech at 8000 Hz, past 64 KiB of flash, and
#   IMA ADPCM speech past it, all in .romtone_far after the code (the core's
#   PROGMEM tables stay below 64 KiB), played by romtone_start from loop(),
#   which toggles pin 13 with digitalWrite and digitalRead meanwhile (PB7,
#   traced): pin 13 changes at least every 500 us while each plays (the 62500 Hz
#   sound leaves loop() the least).
# - Polling: the long far sound by romtone_play_sound, and a near sound
#   (--section .progmem.data, below 64 KiB) by name with romtone_play; the
#   duty within 3/256 (simavr draws an edge once the instruction it falls in
#   has run, and a call takes 5 clocks on the ATmega2560).
#   arduino_mega.sh BUILD_DIR SOURCE_DIR VERSION
source "$(dirname "$0")/common.sh"
source "$here/arduino.sh"
build=$1 source=$2 version=$3
need espeak-ng sox
simavr_sketchbook "$build" "$version" "$source" mega
sounds=$build/romtone-sounds

speech_and_chirp
sox "$scratch/speech-22050.wav" -r 8000 -b 16 "$scratch/speech16.wav"
sox -n -r 62500 -b 8 -c 1 "$scratch/long.wav" synth 1.12 sine 100-3000 vol 0.8
# Far sounds of sketch NAME, in its src/sounds/.
#   far_sounds NAME SOUND...
far_sounds() { quiet "$sounds" --far "$sketchbook/$1/src/sounds" "${@:2}"; }

# ---- In the background, pin 13 toggling ----
new_sketch "$sounds" MegaFar <<SKETCH
#include <avr/sleep.h>
#include <Romtone.h>

#include "src/sounds/sounds.h"
#include "src/ima/ima.h"

static unsigned int started;

void setup()
{
    pinMode(13, OUTPUT);
}

void loop()
{
    if (!romtone_playing()) {
        if (started == sounds_count + ima_count) {
            $sleep_code
        }
        romtone_start(started < sounds_count ? &sounds[started] : &ima[started - sounds_count]);
        ++started;
    }
    digitalWrite(13, !digitalRead(13));
}
SKETCH
far_sounds MegaFar "$scratch/long.wav" "$scratch/speech.wav"
# Near first, for the samples sox decodes from its IMA ADPCM, the far form's own blocks.
ima_sketch_sounds "$sounds" --table ima MegaFar "$scratch/speech16.wav"
quiet "$sounds" --far --codec ima --header ima.h "$sketchbook/MegaFar/src/ima" "$scratch/speech16.wav"
simulate MegaFar mega
elf=$scratch/built/MegaFar/MegaFar.ino.elf
# The address of symbol NAME in the ELF file, in decimal.
address() {
    local at
    read -r at _ < <(symbol avr- "$elf" "$1") || true
    [[ -n $at ]] || fail "MegaFar.ino.elf has no $1"
    echo $((16#$at))
}
code_end=$(address _etext)
speech=$(address speech_wav_part0)
(( speech > 0x10000 )) || fail "the speech is not past 64 KiB of flash: at $speech"
for part in long_wav_part0 long_wav_part1 long_wav_part2 speech_wav_part0 speech16_wav_part0; do
    (( $(address "$part") >= code_end )) || fail "$part is not past the code (which ends at $code_end)"
done
table=$(address digital_pin_to_port_PGM)
(( table < 0x10000 )) || fail "the core's pin table is not below 64 KiB: at $table"
echo "MegaFar: the code ends at $code_end; the speech at $speech, past 64 KiB; the core's pin table at $table"
pin_check --no-duty --busy LED 500 "$scratch/MegaFar.vcd" OCR2A PB4 DDB4 62500 "$scratch/long.wav" "$scratch/speech.wav" \
    "$scratch/ima/expected/speech16.wav" || fail "pin 10 did not play the far sounds while pin 13 kept toggling"

# ---- Polling: a far sound, then a near one by name ----
new_sketch "$sounds" MegaPolled <<SKETCH
#include <avr/sleep.h>
#include <Romtone.h>

#include "src/sounds/sounds.h"
#include "src/near/near.h"

void setup()
{
    romtone_play_sound(&sounds[0]);
    romtone_play(chirp_wav, chirp_wav_len, chirp_wav_rate);
    $sleep_code
}

void loop()
{
}
SKETCH
quiet "$sounds" --section .progmem.data --header near.h "$sketchbook/MegaPolled/src/near" "$scratch/chirp.wav"
far_sounds MegaPolled "$scratch/long.wav"
simulate MegaPolled mega
pin_check --duty-limit 3 "$scratch/MegaPolled.vcd" OCR2A PB4 DDB4 62500 "$scratch/long.wav" "$scratch/chirp.wav" \
    || fail "pin 10 did not play the far sound and the near one"
echo "PASS"
