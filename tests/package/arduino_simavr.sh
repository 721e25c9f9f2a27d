#!/usr/bin/env bash
# Sketches built by Debian's arduino-builder against the Arduino library from
# the build's zip, run in simavr: a copy of the builder's ELF gets, with
# avr-objcopy, the .mmcu section of examples/arduino-uno/simavr.c (the part, the
# clock, a VCD trace of OCR2A, PB3 and DDB3), which leaves the board's image as
# it is. vcd_pwm.py then checks pin 11 against what Python's wave module reads,
# each sound framed by silence and OCR2A given back (0, as the core leaves it):
# - two sounds made by romtone-sounds, espeak-ng's speech at 8000 Hz and a
#   16-bit 11025 Hz file: every value in order, the mean spacing within 0.2 %
#   of 1/rate (the core's millis() interrupt delays a write now and then), the
#   duty within 2/256;
# - sounds at 1 Hz (three values), 300 Hz, 22050 Hz and ROMTONE_MAX_RATE (the
#   PWM's 62500 Hz): every value in order at the mean spacing, where a call at
#   0 Hz and one at ROMTONE_MAX_RATE + 1 return false at once, writing nothing,
#   and after each sound Timer1's and Timer2's settings and pin 11's direction
#   are as before (the sketch stops playing, or writes 0xff, where they are not).
# The figures are printed. Each sketch ends the run asleep with interrupts off.
#   arduino_simavr.sh BUILD_DIR SOURCE_DIR VERSION
source "$(dirname "$0")/common.sh"
source "$here/arduino.sh"
build=$1 source=$2 version=$3
need avr-objcopy espeak-ng sox timeout
need_simavr_header
arduino_sketchbook "$build" "$version"
sounds=$build/romtone-sounds

avr-gcc -mmcu=atmega328p -DF_CPU=16000000UL -I"$simavr_header_dir" -c "$source/examples/arduino-uno/simavr.c" -o "$scratch/mmcu.o"
avr-objcopy -O binary -j .mmcu "$scratch/mmcu.o" "$scratch/mmcu.bin"

# Builds sketch NAME, runs it in simavr and leaves the trace in $scratch/NAME.vcd.
simulate() {
    local built=$scratch/built/$1 status=0 start=$EPOCHREALTIME
    arduino_build "$sketchbook/$1/$1.ino" || { cat "$built.log" >&2; fail "$1 does not build"; }
    avr-objcopy --add-section .mmcu="$scratch/mmcu.bin" "$built/$1.ino.elf" "$scratch/$1.elf"
    elf_image_is avr- "$scratch/$1.elf" "$built/$1.ino.hex" .text .data || fail "the simulated $1 is not the board's image"
    (cd "$scratch" && timeout 120 simavr "$1.elf") >"$scratch/simavr.log" 2>&1 || status=$?
    awk -v start="$start" -v end="$EPOCHREALTIME" -v name="$1" 'BEGIN {printf "%s: built and run in %.2f s\n", name, end - start}'
    (( status == 0 )) || { cat "$scratch/simavr.log" >&2; fail "simavr ended $1 with status $status"; }
    mv "$scratch/player.vcd" "$scratch/$1.vcd" || fail "simavr wrote no trace of $1"
}
pin_check() { python3 "$here/vcd_pwm.py" --mean-pacing --restores 0 "$@"; }

speech_and_chirp
new_sketch "$sounds" Voice "$scratch/speech.wav" "$scratch/chirp.wav" <<'SKETCH'
#include <avr/sleep.h>
#include <Romtone.h>

#include "src/sounds/sounds.h"

void setup()
{
    romtone_play(speech_wav, speech_wav_len, speech_wav_rate);
    romtone_play(chirp_wav, chirp_wav_len, chirp_wav_rate);
    cli();
    sleep_enable();
    sleep_cpu();
}

void loop()
{
}
SKETCH
simulate Voice
pin_check "$scratch/Voice.vcd" OCR2A PB3 DDB3 62500 "$scratch/speech.wav" "$scratch/chirp.wav" \
    || fail "pin 11 did not play the speech and the chirp as Python's wave module reads them"

# Rates: a few values each, up to the highest the player keeps.
wave_util write "$scratch/rate1.wav" 1 40c080 1
rate_sounds=("$scratch/rate1.wav")
for rate in 300 22050 62500; do
    sox -n -r "$rate" -b 8 -c 1 "$scratch/rate$rate.wav" synth 0.05 sine 100 vol 0.8
    rate_sounds+=("$scratch/rate$rate.wav")
done
new_sketch "$sounds" Rates "${rate_sounds[@]}" <<'SKETCH'
#include <avr/sleep.h>
#include <Romtone.h>

#include "src/sounds/sounds.h"

static_assert(ROMTONE_MAX_RATE == 62500UL, "the highest rate at 16 MHz is the PWM's");

/* The timers' settings that romtone_play must give back. */
static void timers(unsigned int* found)
{
    found[0] = TCCR1A, found[1] = TCCR1B, found[2] = OCR1A, found[3] = TIMSK1, found[4] = TCCR2A;
    found[5] = TCCR2B, found[6] = OCR2A, found[7] = TIMSK2, found[8] = DDRB & _BV(DDB3);
}

static bool as_before(const unsigned int* before)
{
    unsigned int now[9];
    timers(now);
    return memcmp(now, before, sizeof now) == 0;
}

void setup()
{
    unsigned int before[9];
    OCR1A = 0x1234; /* the core's phase-correct PWM keeps it */
    timers(before);
    /* Refused at once: nothing is written, and the sounds after them are played. */
    if (!romtone_play(rate300_wav, rate300_wav_len, 0) &&
        !romtone_play(rate62500_wav, rate62500_wav_len, ROMTONE_MAX_RATE + 1)) {
        /* A sound played with the timers left otherwise stops the rest. */
        for (unsigned int i = 0; i < sounds_count && as_before(before); ++i) {
            if (!romtone_play(sounds[i].values, *sounds[i].length, *sounds[i].rate)) break;
        }
    }
    if (!as_before(before)) OCR2A = 0xff; /* a write the check does not expect */
    cli();
    sleep_enable();
    sleep_cpu();
}

void loop()
{
}
SKETCH
simulate Rates
pin_check --no-duty "$scratch/Rates.vcd" OCR2A PB3 DDB3 62500 "${rate_sounds[@]}" \
    || fail "the rates were not kept"
echo "PASS"
