#!/usr/bin/env bash
# What the voices cost, per board, measured in simavr from sketches built by
# Debian's arduino-builder: the share of the CPU that a loop keeps while 1 to
# 4 voices play one sound each of a codec at 8000, 16000 and 22050 Hz (its
# turns over 1000 samples against the turns of the same loop with nothing
# playing, Timer0's interrupt off), and the clocks a sample the player takes
# then. On the Uno, the Mega (its sounds far, past 64 KiB) and the Leonardo.
# The table is printed, with "refused" where romtone_voice_start refuses the
# voices for their clocks; simavr's clocks are the board's, but no figure is
# a bound here.
#   arduino_cycles.sh BUILD_DIR SOURCE_DIR VERSION
source "$(dirname "$0")/common.sh"
source "$here/arduino.sh"
build=$1 source=$2 version=$3
need sox
sounds=$build/romtone-sounds
for rate in 8000 16000 22050; do
    sox -n -r "$rate" -b 16 -c 1 "$scratch/r$rate.wav" synth 0.2 sine 300-3000 vol 0.8
    cp "$scratch/r$rate.wav" "$scratch/i$rate.wav"
done
measure='#include <avr/sleep.h>
#include <Romtone.h>
#include <romtone_player.h>

#include "console.h"
#include "src/sounds/sounds.h"
#include "src/ima/ima.h"

/* Turns until voice 0 has END samples left, or LIMIT turns: its count read
 * whole, with interrupts off, as the interrupt changes it. */
__attribute__((noinline)) static unsigned long turns(romtone_count end, unsigned long limit)
{
    volatile romtone_count* left = &romtone_voice0.reader.left;
    unsigned long n = 0;
    for (;;) {
        cli();
        romtone_count now = *left;
        sei();
        if (now <= end || n == limit) return n;
        ++n;
    }
}

enum { calibrating = 10000, measured = 1000 };

/* A 16-bit timer that the player leaves alone, to count clocks by. */
#if defined(__AVR_ATmega32U4__)
#define COUNT_B TCCR3B
#define COUNT TCNT3
#define COUNT_A TCCR3A
#else
#define COUNT_B TCCR1B
#define COUNT TCNT1
#define COUNT_A TCCR1A
#endif

static void measure(const char* codec, const struct romtone_sound* sound, unsigned long turns_free)
{
    for (unsigned char voices = 1; voices <= ROMTONE_VOICES; ++voices) {
        romtone_voice0.reader.left = 0;
        bool started = true;
        for (unsigned char v = 0; v < voices; ++v) started = started && romtone_voice_start(v, sound);
        say(codec, *sound->rate);
        if (!started) {
            say(" refused ", voices);
            romtone_stop();
            continue;
        }
        romtone_count start = (romtone_count)*sound->samples - 10;
        while (turns(0, 1) == 0) {
        }
        turns(start, ~0UL);
        COUNT_B = 0, COUNT = 0, COUNT_B = _BV(CS11) | _BV(CS10); /* a count each 64 clocks */
        unsigned long n = turns(start - measured, ~0UL);
        unsigned long elapsed = COUNT;
        say(" voices ", voices);
        say(" share in 1000ths ", n * 1000 / turns_free);
        say(" clocks of 1000 samples in 64ths ", elapsed);
        romtone_stop();
    }
}

void setup()
{
    TIMSK0 = 0;
    /* The same loop with nothing playing, over the clocks of 1000 samples at each rate. */
    romtone_voice0.reader.left = 0xffff;
    COUNT_A = 0, COUNT_B = _BV(CS11), COUNT = 0; /* a count each 8 clocks */
    turns(0, calibrating);
    unsigned long clocks_a_turn_x100 = COUNT * 800UL / calibrating;
    for (unsigned int i = 0; i < sounds_count; ++i) {
        unsigned long free_turns = F_CPU / *sounds[i].rate * measured * 100 / clocks_a_turn_x100;
        measure("pcm at ", &sounds[i], free_turns);
        measure("ima at ", &ima[i], free_turns);
    }
    $sleep_code
}

void loop()
{
}'
# shellcheck disable=SC2016
measure=${measure/\$sleep_code/$sleep_code}
print_table() {
    tr -d '\r' <"$scratch/simavr.log" | awk -v board="$1" '
        /^O:(pcm|ima) at / { codec = substr($1, 3); rate = $3 }
        /^O: refused / { printf "%s %s at %s Hz, %s voices: refused\n", board, codec, rate, $3 }
        /^O: voices / { voices = $3 }
        /^O: share in 1000ths / { share = $5 / 10 }
        /^O: clocks of 1000 samples/ {
            rate_kept = 64000000 / ($8 * 64)
            printf "%s %s at %s Hz, %s voices: loop() keeps %.1f %%, the player takes %.0f clocks a sample; played at %.0f Hz\n",
                board, codec, rate, voices, share, (100 - share) / 100 * 16000000 / rate, 16000000 / ($8 * 64 / 1000) }'
}
for board in uno mega leonardo; do
    simavr_sketchbook "$build" "$version" "$source" "$board"
    name=Cycles_$board
    mkdir -p "$sketchbook/$name/src/sounds" "$sketchbook/$name/src/ima"
    printf '%s\n' "$measure" >"$sketchbook/$name/$name.ino"
    cp "$here/simavr_console.h" "$sketchbook/$name/console.h"
    far=(--section .progmem.data)
    [[ $board == mega ]] && far=(--far)
    quiet "$sounds" "${far[@]}" "$sketchbook/$name/src/sounds" "$scratch"/r{8000,16000,22050}.wav
    quiet "$sounds" "${far[@]}" --codec ima --header ima.h "$sketchbook/$name/src/ima" "$scratch"/i{8000,16000,22050}.wav
    simulate "$name" "$board"
    print_table "$board"
    grep -q 'share in 1000ths' "$scratch/simavr.log" || { cat "$scratch/simavr.log" >&2; fail "$name measured nothing"; }
done
echo "PASS"
