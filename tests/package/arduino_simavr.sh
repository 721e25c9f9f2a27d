#!/usr/bin/env bash
# Sketches built by Debian's arduino-builder against the Arduino library from
# the build's zip, run in simavr: the builder's image, as its .hex has it, with
# the .mmcu section of examples/arduino-uno/simavr.c (the part, the clock, a VCD
# trace of OCR2A, PB3 and DDB3) and of simavr_sketch.c (arduino.sh's simulate).
# vcd_pwm.py then checks pin 11 against what Python's wave module reads, each
# sound framed by silence, ramps to it and back from it (steps of 1 a PWM
# period, the pin's duty following them within 2/256 over each 8 periods) and
# OCR2A given back (0, as the core leaves it). Each check below is a function
# saying what it checks; the figures are printed. Each sketch ends the run
# asleep with interrupts off.
#   arduino_simavr.sh BUILD_DIR SOURCE_DIR VERSION
source "$(dirname "$0")/common.sh"
source "$here/arduino.sh"

# The sounds the sketches play, in $scratch: speech.wav and chirp.wav
# (speech_and_chirp); rate1.wav (three values at 1 Hz) and rate300, rate22050
# and rate62500.wav; for IMA ADPCM, 16-bit speech16.wav at 8000 Hz,
# chirp22050.wav, ima62500.wav and ima31250.wav; short.wav, 15 values at
# 62500 Hz; loop.wav (0.1 s) and thrice.wav, three of it; half.wav, the speech
# at volume 128.
make_sounds() {
    local rate
    speech_and_chirp
    wave_util write "$scratch/rate1.wav" 1 40c080 1
    for rate in 300 22050 62500; do
        sox -n -r "$rate" -b 8 -c 1 "$scratch/rate$rate.wav" synth 0.05 sine 100 vol 0.8
    done
    sox "$scratch/speech-22050.wav" -r 8000 -b 16 "$scratch/speech16.wav"
    sox -n -r 22050 -b 16 -c 1 "$scratch/chirp22050.wav" synth 0.3 sine 300-6000 vol 0.8
    sox -n -r 62500 -b 16 -c 1 "$scratch/ima62500.wav" synth 0.05 sine 1000-9000 vol 0.9
    sox -n -r 31250 -b 16 -c 1 "$scratch/ima31250.wav" synth 0.1 sine 1000-9000 vol 0.9
    wave_util write "$scratch/short.wav" 1 "$(python3 -c 'print(bytes(range(0, 240, 16)).hex())')" 62500
    sox -n -r 8000 -b 8 -c 1 "$scratch/loop.wav" synth 0.1 sine 300-900 vol 0.8
    sox "$scratch/loop.wav" "$scratch/loop.wav" "$scratch/loop.wav" "$scratch/thrice.wav"
    sox -n -r 8000 -b 8 -c 1 "$scratch/loop70.wav" synth 0.07 sine 300-600 vol 0.8
    # romtone_volume(128): each value 128 + (((v - 128) * 129 + 128) >> 8).
    python3 - "$scratch/speech.wav" "$scratch/half.wav" <<'PYTHON'
import sys, wave
with wave.open(sys.argv[1], "rb") as source:
    rate, data = source.getframerate(), source.readframes(source.getnframes())
with wave.open(sys.argv[2], "wb") as out:
    out.setnchannels(1), out.setsampwidth(1), out.setframerate(rate)
    out.writeframes(bytes(128 + (((v - 128) * 129 + 128) >> 8) for v in data))
PYTHON
}


# Two sounds made by romtone-sounds, espeak-ng's speech at 8000 Hz and a 16-bit
# 11025 Hz file, by romtone_play: every value in order, the mean spacing within
# 0.2 % of 1/rate (the core's millis() interrupt delays a write now and then),
# the duty within 2/256.
check_speech_and_chirp() {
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
}

# Sounds at 1 Hz (three values), 300 Hz, 22050 Hz and ROMTONE_MAX_RATE (the
# PWM's 62500 Hz): every value in order at the mean spacing, where a call at 0 Hz
# and one at ROMTONE_MAX_RATE + 1 return false at once, writing nothing, and
# after each sound Timer1's and Timer2's settings and pin 11's direction are as
# before (the sketch stops playing, or writes 0xff, where they are not).
check_rates() {
    local rate_sounds=("$scratch/rate1.wav" "$scratch/rate300.wav" "$scratch/rate22050.wav" "$scratch/rate62500.wav")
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
}

# A sketch that plays each sound of its table by romtone_play_sound.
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

# IMA ADPCM sounds (made by romtone-sounds --codec ima), decoded as they play, by
# romtone_play_sound from the table: speech at 8000 Hz, then 1 Hz, a 16-bit
# chirp at 22050 Hz and 62500 Hz (whose samples hold too few PWM periods for the
# duty), every value written the one sox's decoding of the same bytes gives,
# mapped to 8 bits, in order at the mean spacing.
check_ima() {
    new_sketch "$sounds" ImaVoice <<<"$play_table"
    ima_sketch_sounds "$sounds" ImaVoice "$scratch/speech16.wav"
    simulate ImaVoice
    pin_check "$scratch/ImaVoice.vcd" OCR2A PB3 DDB3 62500 "$scratch/ima/expected/speech16.wav" \
        || fail "pin 11 did not play the IMA speech as sox decodes it"
    new_sketch "$sounds" ImaRates <<<"$play_table"
    ima_sketch_sounds "$sounds" ImaRates "$scratch/rate1.wav" "$scratch/chirp22050.wav" "$scratch/ima62500.wav"
    simulate ImaRates
    pin_check --no-duty "$scratch/ImaRates.vcd" OCR2A PB3 DDB3 62500 "$scratch/ima/expected/"{rate1,chirp22050,ima62500}.wav \
        || fail "the IMA sounds' rates were not kept"
}

# Records that romtone_play_sound and romtone_start refuse, false at once with
# nothing touched: none at all, one without a length, a rate, a codec, a
# number of samples or values (and no parts), of a codec the player does not
# know, with more samples than its bytes hold (PCM's one a byte; 506 in 260
# bytes of IMA ADPCM, a block and a header), and a far one on the Uno. The
# sketch says on simavr's console which it took and whether the timers and
# pin 11's direction changed; then the speech that follows, by
# romtone_play_sound, is the trace's only sound, its ramp the first write.
check_bad_records() {
    new_sketch "$sounds" Refused "$scratch/speech.wav" <<SKETCH
#include <avr/sleep.h>
#include <Romtone.h>

#include "console.h"
#include "src/sounds/sounds.h"

static const char values[260] PROGMEM = {0x40, 0x50, 0x60, 0x70};
static const unsigned int pcm_len = 4, ima_len = sizeof values;
static const unsigned long rate = 8000, pcm_samples = 4, too_many = 5, ima_too_many = 507, parts[1] = {0};
static const unsigned char pcm = ROMTONE_CODEC_PCM, ima = ROMTONE_CODEC_IMA, unknown = 2;
static const struct romtone_sound bad[] = {
    {values, nullptr, &rate, &pcm, &pcm_samples, nullptr},
    {values, &pcm_len, nullptr, &pcm, &pcm_samples, nullptr},
    {values, &pcm_len, &rate, nullptr, &pcm_samples, nullptr},
    {values, &pcm_len, &rate, &pcm, nullptr, nullptr},
    {nullptr, &pcm_len, &rate, &pcm, &pcm_samples, nullptr},
    {values, &pcm_len, &rate, &unknown, &pcm_samples, nullptr},
    {values, &pcm_len, &rate, &pcm, &too_many, nullptr},
    {values, &ima_len, &rate, &ima, &ima_too_many, nullptr},
    {nullptr, nullptr, &rate, &pcm, &pcm_samples, parts},
};

/* What a refusal must leave as it was. */
static void timers(unsigned int* found)
{
    found[0] = TCCR1A, found[1] = TCCR1B, found[2] = OCR1A, found[3] = TIMSK1, found[4] = TCCR2A;
    found[5] = TCCR2B, found[6] = OCR2A, found[7] = TIMSK2, found[8] = DDRB & _BV(DDB3);
}

void setup()
{
    unsigned int before[9], after[9];
    timers(before);
    if (romtone_play_sound(nullptr) || romtone_start(nullptr)) say("took none ", 1);
    for (unsigned int i = 0; i < sizeof bad / sizeof bad[0]; ++i) {
        if (romtone_play_sound(&bad[i]) || romtone_start(&bad[i])) say("took ", i);
    }
    timers(after);
    say("touched ", memcmp(before, after, sizeof before) != 0 || romtone_playing());
    romtone_play_sound(&sounds[0]);
    $sleep_code
}

void loop()
{
}
SKETCH
    cp "$here/simavr_console.h" "$sketchbook/Refused/console.h"
    simulate Refused
    grep '^O:' "$scratch/simavr.log"
    if grep -q '^O:took' "$scratch/simavr.log"; then fail "a bad record was played (its index in bad[] above)"; fi
    [[ $(figure touched) == 0 ]] || fail "a refused record touched the timers or pin 11"
    pin_check "$scratch/Refused.vcd" OCR2A PB3 DDB3 62500 "$scratch/speech.wav" \
        || fail "pin 11 was written before the speech that followed the refusals"
}

# What decoding costs, measured by a sketch and printed on simavr's console
# (simavr_sketch.c): the stack that romtone_play_sound takes for an IMA sound
# against romtone_play's for PCM, at most 12 more (the stack painted below the
# caller, the lowest byte changed found after; the library has no RAM of its own
# besides), and the decoder's clocks a sample, counted by Timer1 at the CPU's
# clock around each value read, with interrupts off, less the counting's own.
check_costs() {
    new_sketch "$sounds" Costs <<'SKETCH'
#include <avr/sleep.h>
#include <Romtone.h>
#include <romtone_player.h>

#include "console.h"
#include "src/sounds/sounds.h"

extern char __bss_end;
static const char pcm_values[16] PROGMEM = {0x70, 0x60, 0x50, 0x60, 0x70, 0x7f, 0x10, 0x20, 0x30, 0x40, 0x50, 0x60};
static const unsigned int pcm_len = sizeof pcm_values;
static const unsigned long pcm_rate = 62500, pcm_samples = sizeof pcm_values;
static const unsigned char pcm = ROMTONE_CODEC_PCM;
static const struct romtone_sound pcm_sound = {pcm_values, &pcm_len, &pcm_rate, &pcm, &pcm_samples, 0};
volatile unsigned char sink;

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
    if (!romtone_playable(sound)) return;
    struct romtone_reader reader;
    romtone_reader_open(&reader, sound);
    TCCR1B = 0, TCCR1A = 0, TCNT1 = 0, TCCR1B = _BV(CS10);
    unsigned int before = TCNT1, after = TCNT1, counting = after - before, most = 0;
    unsigned long samples = reader.left, total = 0;
    while (reader.left != 0) {
        before = TCNT1;
        sink = romtone_reader_next(&reader);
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
    ima_sketch_sounds "$sounds" Costs "$scratch/short.wav" "$scratch/speech16.wav"
    cp "$here/simavr_console.h" "$sketchbook/Costs/console.h"
    simulate Costs
    grep '^O:' "$scratch/simavr.log"
    local pcm_stack ima_stack
    pcm_stack=$(figure "stack pcm") ima_stack=$(figure "stack ima")
    [[ -n $pcm_stack && -n $ima_stack ]] || { cat "$scratch/simavr.log" >&2; fail "the Costs sketch gave no stack figures"; }
    (( ima_stack - pcm_stack <= 12 )) \
        || fail "romtone_play_sound takes $ima_stack bytes of stack for IMA, romtone_play $pcm_stack for PCM: more than 12 more"
}

# ---- In the background: romtone_start, romtone_stop, romtone_loop, romtone_volume ----
# Each sketch ends asleep with interrupts off ($sleep_code); pin 13 (PB5, traced as LED) is its own.
# Where loop() toggles pin 13 as a sound plays, the duty is not checked: each
# write of PORTB, which pin 13 shares with pin 11, makes simavr draw PB3 at
# PORTB3's level until the timer's next edge, where the board's timer keeps it.
# Elsewhere its limit is 3/256: simavr draws an edge once the instruction it
# falls in has run, and delay() and the interrupt run longer ones than the
# polling loop of romtone_play.

# romtone_start from loop(), which toggles pin 13 (PB5, traced) meanwhile: PCM
# at 8000, 11025 and 62500 Hz, IMA at 8000, 22050 and 31250 Hz, every value in
# order at the mean spacing while pin 13 changes at least every 100 us (200 us
# for IMA).
check_background() {
    # Starts each sound of the table in turn from loop(), which toggles pin 13 meanwhile.
    local background_loop
    background_loop="#include <avr/sleep.h>
#include <Romtone.h>

#include \"src/sounds/sounds.h\"

static unsigned int started;

void setup()
{
    pinMode(13, OUTPUT);
}

void loop()
{
    if (!romtone_playing()) {
        if (started == sounds_count) {
            $sleep_code
        }
        romtone_start(&sounds[started++]);
    }
    digitalWrite(13, !digitalRead(13));
}"
    new_sketch "$sounds" Background "$scratch/speech.wav" "$scratch/chirp.wav" "$scratch/rate62500.wav" <<<"$background_loop"
    simulate Background
    pin_check --no-duty --busy LED 100 "$scratch/Background.vcd" OCR2A PB3 DDB3 62500 "$scratch/speech.wav" "$scratch/chirp.wav" \
        "$scratch/rate62500.wav" || fail "pin 11 did not play the sounds in the background while pin 13 kept toggling"
    new_sketch "$sounds" BackgroundIma <<<"$background_loop"
    ima_sketch_sounds "$sounds" BackgroundIma "$scratch/speech16.wav" "$scratch/chirp22050.wav" "$scratch/ima31250.wav"
    simulate BackgroundIma
    pin_check --no-duty --busy LED 200 "$scratch/BackgroundIma.vcd" OCR2A PB3 DDB3 62500 \
        "$scratch/ima/expected/"{speech16,chirp22050,ima31250}.wav \
        || fail "pin 11 did not play the IMA sounds in the background while pin 13 kept toggling"
}

# romtone_stop, 300 ms into the speech, ends its values where pin 2 (PD2, traced
# as MARK, which rises just before the call and falls once it returns) marks the
# call and ramps back from the last within three PWM periods, returning once the
# timers are given back.
check_stop() {
    new_sketch "$sounds" Stop "$scratch/speech.wav" <<SKETCH
#include <avr/sleep.h>
#include <Romtone.h>

#include "src/sounds/sounds.h"

void setup()
{
    pinMode(2, OUTPUT);
    romtone_start(&sounds[0]);
    delay(300);
    digitalWrite(2, HIGH);
    romtone_stop();
    digitalWrite(2, LOW);
    $sleep_code
}

void loop()
{
}
SKETCH
    simulate Stop
    pin_check --duty-limit 3 --stopped-by MARK "$scratch/Stop.vcd" OCR2A PB3 DDB3 62500 "$scratch/speech.wav" \
        || fail "romtone_stop did not end the sound at once with the ramp"
}

# romtone_loop: a 0.1 s sound started over twice, then let end: three times over,
# with no interval longer than 1.5 samples (the duty's limit 5/256, as
# delay()'s calls and returns keep in step with the PWM, as below).
check_loop() {
    new_sketch "$sounds" Loop "$scratch/loop.wav" <<SKETCH
#include <avr/sleep.h>
#include <Romtone.h>

#include "src/sounds/sounds.h"

void setup()
{
    romtone_loop(true);
    romtone_start(&sounds[0]);
    delay(250);
    romtone_loop(false);
    while (romtone_playing()) {
    }
    $sleep_code
}

void loop()
{
}
SKETCH
    simulate Loop
    pin_check --duty-limit 5 --longest 1.5 "$scratch/Loop.vcd" OCR2A PB3 DDB3 62500 "$scratch/thrice.wav" \
        || fail "the looped sound did not play three times with no gap"
}

# romtone_volume(128): the speech by romtone_play_sound, then by romtone_start,
# each value the formula's (half.wav).
check_volume() {
    new_sketch "$sounds" Volume "$scratch/speech.wav" <<SKETCH
#include <avr/sleep.h>
#include <Romtone.h>

#include "src/sounds/sounds.h"

void setup()
{
    romtone_volume(128);
    romtone_play_sound(&sounds[0]);
    romtone_start(&sounds[0]);
    while (romtone_playing()) {
    }
    $sleep_code
}

void loop()
{
}
SKETCH
    simulate Volume
    pin_check --duty-limit 3 "$scratch/Volume.vcd" OCR2A PB3 DDB3 62500 "$scratch/half.wav" "$scratch/half.wav" \
        || fail "at volume 128 the values were not the formula's"
}

# Calls made while a sound plays take effect, in the IDE's build (whose -flto
# would keep only the last of two stores that nothing between them reads):
# romtone_loop(true) and romtone_volume(128) just after romtone_start, then,
# 200 ms on, romtone_volume(255) where pin 2 (MARK) rises, and 100 ms later
# romtone_loop(false) where it falls. The 0.07 s sound plays pass after pass
# with no gap, at the formula's values for 128 until the change, then at a
# level 1 higher a value up to 255, to the end of the pass in which the loop
# was ended
# (vcd_volume.py's values, from the trace's marks). The duty's limit is 5/256:
# the pin is high 1/256 above the value, and delay()'s loop runs calls and
# returns, up to 4 clocks, at whose end simavr draws an edge that falls within
# one, and can keep in step with the PWM through a whole sample.
check_calls_while_playing() {
    new_sketch "$sounds" Calls "$scratch/loop70.wav" <<SKETCH
#include <avr/sleep.h>
#include <Romtone.h>

#include "src/sounds/sounds.h"

void setup()
{
    pinMode(2, OUTPUT);
    romtone_start(&sounds[0]);
    romtone_loop(true);
    romtone_volume(128);
    delay(200);
    digitalWrite(2, HIGH);
    romtone_volume(255);
    delay(100);
    digitalWrite(2, LOW);
    romtone_loop(false);
    while (romtone_playing()) {
    }
    $sleep_code
}

void loop()
{
}
SKETCH
    simulate Calls
    python3 "$here/vcd_volume.py" --glide "$scratch/Calls.vcd" OCR2A MARK "$scratch/loop70.wav" 128 255 "$scratch/calls.wav" \
        || fail "the trace of the calls while playing has no marks to check it by"
    pin_check --duty-limit 5 --longest 1.5 "$scratch/Calls.vcd" OCR2A PB3 DDB3 62500 "$scratch/calls.wav" \
        || fail "romtone_loop and romtone_volume called while the sound played did not take effect"
}

# romtone_volume(0) 20 ms into a sound of one value, 228, at 255 (where pin 2,
# MARK, rises and falls around the call): the level glides to 0, 1 a value,
# so the pin moves by 1 of its 256 levels a value at most, and each value is
# the formula's at its level (vcd_volume.py's).
check_volume_glide() {
    wave_util write "$scratch/228.wav" 1 "$(python3 -c 'print("e4" * 800)')" 8000
    new_sketch "$sounds" Glide "$scratch/228.wav" <<SKETCH
#include <avr/sleep.h>
#include <Romtone.h>

#include "src/sounds/sounds.h"

void setup()
{
    pinMode(2, OUTPUT);
    romtone_start(&sounds[0]);
    delay(20);
    digitalWrite(2, HIGH);
    romtone_volume(0);
    digitalWrite(2, LOW);
    while (romtone_playing()) {
    }
    $sleep_code
}

void loop()
{
}
SKETCH
    simulate Glide
    python3 "$here/vcd_volume.py" --glide --largest-step 1 "$scratch/Glide.vcd" OCR2A MARK "$scratch/228.wav" 255 0 \
        "$scratch/glide.wav" || fail "the volume did not glide from 255 to 0 by 1 a value"
    pin_check --duty-limit 3 "$scratch/Glide.vcd" OCR2A PB3 DDB3 62500 "$scratch/glide.wav" \
        || fail "the values of the glide from 255 to 0 were not the formula's"
}

# ---- Beside the rest of a sketch ----
# analogWrite(9, 100) (Timer1) and analogWrite(3, 100) (Timer2's other pin)
# 100 ms into a background sound: every value in order at the mean spacing,
# and after it Timer1 as the core set it with pin 9 at 100, Timer2 back in the
# core's phase-correct PWM with pin 3 at 100.
check_analog_write() {
    new_sketch "$sounds" Analog "$scratch/speech.wav" <<SKETCH
#include <avr/sleep.h>
#include <Romtone.h>

#include "console.h"
#include "src/sounds/sounds.h"

void setup()
{
    romtone_start(&sounds[0]);
    delay(100);
    analogWrite(9, 100);
    analogWrite(3, 100);
    while (romtone_playing()) {
    }
    say("ocr1a ", OCR1A);
    say("pin 9 driven ", (TCCR1A & _BV(COM1A1)) != 0);
    say("timer1 ", TCCR1B);
    say("ocr2b ", OCR2B);
    say("pin 3 driven ", (TCCR2A & _BV(COM2B1)) != 0);
    say("timer2 mode ", TCCR2A & (_BV(WGM21) | _BV(WGM20)));
    $sleep_code
}

void loop()
{
}
SKETCH
    cp "$here/simavr_console.h" "$sketchbook/Analog/console.h"
    simulate Analog
    grep '^O:' "$scratch/simavr.log"
    pin_check "$scratch/Analog.vcd" OCR2A PB3 DDB3 62500 "$scratch/speech.wav" \
        || fail "analogWrite during the sound changed its values or its pacing"
    local name value
    for name in "ocr1a 100" "pin 9 driven 1" "timer1 3" "ocr2b 100" "pin 3 driven 1" "timer2 mode 1"; do
        value=${name##* }
        [[ $(figure "${name% *}") == "$value" ]] || fail "after the sound, ${name% *} is $(figure "${name% *}"), not $value"
    done
}

# A servo on pin 9 (Servo from the Arduino libraries beside romtone) and
# sounds: pin 9 is never high for more than 2.5 ms, while romtone_play_sound
# plays and while romtone_start's sound plays; then tone(8, 440, 200) 100 ms
# into a background sound ends it, romtone_playing() false within 1 ms, and
# pin 8 toggles at 440 Hz within 1 %.
check_servo_and_tone() {
    local servo=$source/../shared/arduino-libraries/Servo
    [[ -d $servo ]] || skip "the Servo library is not in $servo"
    cp -r "$servo" "$sketchbook/libraries/"
    new_sketch "$sounds" ServoTone "$scratch/speech.wav" <<SKETCH
#include <avr/sleep.h>
#include <Romtone.h>
#include <Servo.h>

#include "console.h"
#include "src/sounds/sounds.h"

Servo servo;

void setup()
{
    servo.attach(9);
    servo.write(90);
    delay(25);
    romtone_play_sound(&sounds[0]);
    romtone_start(&sounds[0]);
    delay(100);
    unsigned long before = micros();
    tone(8, 440, 200);
    while (romtone_playing()) {
    }
    say("tone ended the sound in us ", micros() - before);
    delay(250);
    $sleep_code
}

void loop()
{
}
SKETCH
    cp "$here/simavr_console.h" "$sketchbook/ServoTone/console.h"
    simulate ServoTone
    grep '^O:' "$scratch/simavr.log"
    local ended
    ended=$(figure "tone ended the sound in us")
    [[ -n $ended ]] && (( ended <= 1000 )) || fail "romtone_playing() was true ${ended:-?} us after tone()"
    python3 "$here/vcd_edges.py" "$scratch/ServoTone.vcd" PIN9 PIN8 || fail "the servo's pulses or the tone were not kept"
}

# The share of the CPU that loop() keeps while a sound plays in the background,
# and so the clocks its interrupt takes a sample: the turns of a loop over 1000
# of the sound's samples (romtone_voice0.reader.left counts them), against the turns
# those samples' clocks hold at the loop's clocks a turn, counted by Timer1
# before the sound; at 62500 Hz and 8000 Hz, of each codec, and the highest
# rate romtone_start keeps for IMA. Timer0's interrupt (millis) is off
# meanwhile: simavr, with Timer1 and Timer2 running, advances Timer0 early.
# romtone_start refuses IMA at 62500 Hz. PCM at 8000 Hz is thrice.wav's 2400
# values, which leave the sketch room in the Uno's flash; the speech would
# cost the same a sample.
check_share() {
    new_sketch "$sounds" Share "$scratch/rate62500.wav" "$scratch/thrice.wav" <<SKETCH
#include <avr/sleep.h>
#include <Romtone.h>
#include <romtone_player.h>

#include "console.h"
#include "src/sounds/sounds.h"
#include "src/ima/ima.h"

/* Turns until the sound has END samples left, or LIMIT turns. */
__attribute__((noinline)) static unsigned long turns(romtone_count end, unsigned long limit)
{
    volatile romtone_count* left = &romtone_voice0.reader.left;
    unsigned long n = 0;
    while (*left > end && n != limit) ++n;
    return n;
}

enum { calibrating = 10000, measured = 1000 };

static void measure(const char* label, const struct romtone_sound* sound, unsigned long clocks_a_turn_x100)
{
    romtone_voice0.reader.left = 0; /* until the sound opens, after the ramp */
    romtone_start(sound);
    romtone_count start = (romtone_count)*sound->samples - 10;
    while (*(volatile romtone_count*)&romtone_voice0.reader.left == 0) {
    }
    turns(start, ~0UL);
    unsigned long n = turns(start - measured, ~0UL);
    say(label, n * clocks_a_turn_x100 * 10 / (measured * (F_CPU / *sound->rate))); /* in 1000ths */
    romtone_stop();
}

void setup()
{
    TIMSK0 = 0;
    romtone_voice0.reader.left = 0xffff;
    TCCR1A = 0, TCCR1B = _BV(CS11), TCNT1 = 0; /* a count each 8 clocks */
    turns(0, calibrating);
    unsigned long clocks_a_turn_x100 = TCNT1 * 800UL / calibrating;
    say("clocks a turn x100 ", clocks_a_turn_x100);
    measure("pcm 62500 ", &sounds[0], clocks_a_turn_x100);
    measure("pcm 8000 ", &sounds[1], clocks_a_turn_x100);
    measure("ima 31250 ", &ima[0], clocks_a_turn_x100);
    measure("ima 8000 ", &ima[1], clocks_a_turn_x100);
    say("ima 62500 refused ", !romtone_start(&ima[2]));
    $sleep_code
}

void loop()
{
}
SKETCH
    ima_sketch_sounds "$sounds" --table ima Share "$scratch/ima31250.wav" "$scratch/speech16.wav" "$scratch/ima62500.wav"
    cp "$here/simavr_console.h" "$sketchbook/Share/console.h"
    simulate Share
    grep '^O:' "$scratch/simavr.log"
    [[ $(figure "ima 62500 refused") == 1 ]] || fail "romtone_start takes an IMA sound at 62500 Hz, above ROMTONE_MAX_START_RATE_IMA"
    local measurement share codec rate
    for measurement in "pcm 62500" "pcm 8000" "ima 31250" "ima 8000"; do
        share=$(figure "$measurement")
        [[ -n $share ]] && (( share > 0 )) || fail "loop() stopped while $measurement played"
        read -r codec rate <<<"$measurement"
        awk -v s="$share" -v r="$rate" -v c="$codec" 'BEGIN {
            printf "%s at %d Hz in the background: loop() keeps %.1f %% of the CPU; the interrupt takes %.0f clocks a sample\n",
                c, r, s / 10, (1000 - s) / 1000 * 16000000 / r }'
    done
}

build=$1 source=$2 version=$3
need espeak-ng sox
simavr_sketchbook "$build" "$version" "$source" uno
sounds=$build/romtone-sounds
make_sounds
check_speech_and_chirp
check_rates
check_ima
check_bad_records
check_costs
check_background
check_stop
check_loop
check_volume
check_calls_while_playing
check_volume_glide
check_analog_write
check_servo_and_tone
check_share
echo "PASS"
