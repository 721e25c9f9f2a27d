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
#   are as before (the sketch stops playing, or writes 0xff, where they are not);
# - IMA ADPCM sounds (made by ima_sounds.py), by romtone_play_sound from the
#   table: speech at 8000 Hz, then 1 Hz, a chirp at 22050 Hz and 62500 Hz, every
#   value written the one sox's decoding of the same bytes gives, mapped to 8
#   bits, in order at the mean spacing;
# - what decoding costs, measured by a sketch and printed on simavr's console
#   (simavr_console.c): the decoder's clocks a sample, and the stack of
#   romtone_play_sound on IMA against romtone_play's on PCM, at most 12 more.
# The figures are printed. Each sketch ends the run asleep with interrupts off.
#   arduino_simavr.sh BUILD_DIR SOURCE_DIR VERSION
source "$(dirname "$0")/common.sh"
source "$here/arduino.sh"
build=$1 source=$2 version=$3
need espeak-ng sox
arduino_sketchbook "$build" "$version"
sounds=$build/romtone-sounds

simavr_section "$source"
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

# IMA ADPCM, decoded as it plays: speech at 8000 Hz, then 1 Hz, a 16-bit chirp
# at 22050 Hz and the highest rate (whose samples hold too few PWM periods for
# the duty), each sound of the table by romtone_play_sound.
play_table='#include <avr/sleep.h>
#include <Romtone.h>

#include "src/sounds/sounds.h"

void setup()
{
    for (unsigned int i = 0; i < sounds_count; ++i) {
        if (!romtone_play_sound(&sounds[i])) break;
    }
    cli();
    sleep_enable();
    sleep_cpu();
}

void loop()
{
}'
sox "$scratch/speech-22050.wav" -r 8000 -b 16 "$scratch/speech16.wav"
sox -n -r 22050 -b 16 -c 1 "$scratch/chirp22050.wav" synth 0.3 sine 300-6000 vol 0.8
new_sketch "$sounds" ImaVoice <<<"$play_table"
ima_sketch_sounds ImaVoice "$scratch/speech16.wav"
simulate ImaVoice
pin_check "$scratch/ImaVoice.vcd" OCR2A PB3 DDB3 62500 "$scratch/ima/expected/speech16.wav" \
    || fail "pin 11 did not play the IMA speech as sox decodes it"
sox -n -r 62500 -b 16 -c 1 "$scratch/ima62500.wav" synth 0.05 sine 1000-9000 vol 0.9
new_sketch "$sounds" ImaRates <<<"$play_table"
ima_sketch_sounds ImaRates "$scratch/rate1.wav" "$scratch/chirp22050.wav" "$scratch/ima62500.wav"
simulate ImaRates
pin_check --no-duty "$scratch/ImaRates.vcd" OCR2A PB3 DDB3 62500 "$scratch/ima/expected/"{rate1,chirp22050,ima62500}.wav \
    || fail "the IMA sounds' rates were not kept"

# What decoding costs: the stack that romtone_play_sound takes for an IMA sound
# against romtone_play's for PCM (the stack painted below the caller, the lowest
# byte changed found after; the library has no RAM of its own besides), and the
# decoder's clocks a sample, counted by Timer1 at the CPU's clock around each
# value read, with interrupts off, less the counting's own.
new_sketch "$sounds" Costs <<'SKETCH'
#include <avr/sleep.h>
#include <stdlib.h>
#include <Romtone.h>
#include <romtone_player.h>

#include "src/sounds/sounds.h"

extern char __bss_end;
static const char pcm_values[16] PROGMEM = {0x70, 0x60, 0x50, 0x60, 0x70, 0x7f, 0x10, 0x20, 0x30, 0x40, 0x50, 0x60};
static const unsigned int pcm_len = sizeof pcm_values;
static const unsigned long pcm_rate = 62500, pcm_samples = sizeof pcm_values;
static const unsigned char pcm = ROMTONE_CODEC_PCM;
static const struct romtone_sound pcm_sound = {pcm_values, &pcm_len, &pcm_rate, &pcm, &pcm_samples, 0};
volatile unsigned char sink;

/* A line on simavr's console: LABEL, then N. */
static void say(const char* label, unsigned long n)
{
    char digits[11];
    ultoa(n, digits, 10);
    for (const char* c = label; *c != 0; ++c) GPIOR0 = *c;
    for (const char* c = digits; *c != 0; ++c) GPIOR0 = *c;
    GPIOR0 = '\r';
}

enum { paint = 0x5a };

static unsigned int stack_taken(const struct romtone_sound* sound)
{
    char* top = (char*)SP - 2;
    for (char* p = &__bss_end; p < top; ++p) *p = paint;
    if (sound == &pcm_sound) {
        romtone_play(pcm_values, pcm_len, pcm_rate);
    } else {
        romtone_play_sound(sound);
    }
    char* p = &__bss_end;
    while (*p == paint) ++p;
    return (unsigned int)(top - p);
}

static void clocks(const char* name, const struct romtone_sound* sound)
{
    if (!romtone_reader_open(sound)) return;
    TCCR1B = 0, TCCR1A = 0, TCNT1 = 0, TCCR1B = _BV(CS10);
    unsigned int before = TCNT1, after = TCNT1, counting = after - before, most = 0;
    unsigned long samples = romtone_reader.left, total = 0;
    while (romtone_reader.left != 0) {
        before = TCNT1;
        sink = romtone_reader_next();
        after = TCNT1;
        unsigned int took = after - before - counting;
        total += took;
        if (took > most) most = took;
    }
    say(name, (total + samples / 2) / samples);
    say("most ", most);
}

void setup()
{
    cli();
    say("stack pcm ", stack_taken(&pcm_sound));
    say("stack ima ", stack_taken(&sounds[0]));
    clocks("clocks pcm ", &pcm_sound);
    clocks("clocks ima ", &sounds[1]);
    sleep_enable();
    sleep_cpu();
}

void loop()
{
}
SKETCH
wave_util write "$scratch/short.wav" 1 "$(python3 -c 'print(bytes(range(0, 240, 16)).hex())')" 62500
ima_sketch_sounds Costs "$scratch/short.wav" "$scratch/speech16.wav"
simulate Costs
grep '^O:' "$scratch/simavr.log"
figure() { sed -n "s/^O:$1 \([0-9]*\)\r\?\$/\1/p" "$scratch/simavr.log" | head -1; }
pcm_stack=$(figure "stack pcm") ima_stack=$(figure "stack ima")
[[ -n $pcm_stack && -n $ima_stack ]] || { cat "$scratch/simavr.log" >&2; fail "the Costs sketch gave no stack figures"; }
(( ima_stack - pcm_stack <= 12 )) \
    || fail "romtone_play_sound takes $ima_stack bytes of stack for IMA, romtone_play $pcm_stack for PCM: more than 12 more"
echo "PASS"
