#!/usr/bin/env bash
# The Arduino library on the Leonardo (its ATmega32u4; arduino-builder's
# arduino:avr:leonardo), sketches from the build's zip run in simavr's
# atmega32u4 (arduino.sh's simulate), pin 9 (PB5, Timer1's OC1A, whose low
# byte OCR1AL the player writes) checked by vcd_pwm.py as on the Uno: every
# value in order at the mean spacing, the ramps, OCR1A given back.
# - Polling: speech by romtone_play_sound, then the same speech as IMA ADPCM.
# - In the background: romtone_start, with analogWrite(5, 100) (Timer3) and
#   analogWrite(10, 100) (Timer1's other channel) 100 ms in; after the sound
#   pin 5 and pin 10 drive that duty.
# - tone(8, 440, 200) 100 ms into a background sound (tone() takes Timer3
#   here): the sound plays on, every value, and pin 8 (PB4) toggles at 440 Hz
#   within 1 % (the duty is not checked: tone() toggles PB4 by writing PORTB,
#   and simavr then draws PB5 at PORTB5's level until the timer's next edge,
#   where the board's timer keeps it); with a servo attached (Servo takes Timer1 here) romtone_start
#   and romtone_play_sound return false, touching nothing.
#   arduino_leonardo.sh BUILD_DIR SOURCE_DIR VERSION
source "$(dirname "$0")/common.sh"
source "$here/arduino.sh"
build=$1 source=$2 version=$3
need espeak-ng sox
simavr_sketchbook "$build" "$version" "$source" leonardo
sounds=$build/romtone-sounds
speech_and_chirp
sox "$scratch/speech-22050.wav" -r 8000 -b 16 "$scratch/speech16.wav"

new_sketch "$sounds" LeoPolled "$scratch/speech.wav" <<SKETCH
#include <avr/sleep.h>
#include <Romtone.h>

#include "src/sounds/sounds.h"
#include "src/ima/ima.h"

void setup()
{
    romtone_play_sound(&sounds[0]);
    romtone_play_sound(&ima[0]);
    $sleep_code
}

void loop()
{
}
SKETCH
ima_sketch_sounds "$sounds" --table ima LeoPolled "$scratch/speech16.wav"
simulate LeoPolled leonardo
pin_check "$scratch/LeoPolled.vcd" OCR1AL PB5 DDB5 62500 "$scratch/speech.wav" "$scratch/ima/expected/speech16.wav" \
    || fail "pin 9 did not play the speech, PCM and IMA, as Python's wave module and sox read them"

new_sketch "$sounds" LeoAnalog "$scratch/speech.wav" <<SKETCH
#include <avr/sleep.h>
#include <Romtone.h>

#include "console.h"
#include "src/sounds/sounds.h"

void setup()
{
    romtone_start(&sounds[0]);
    delay(100);
    analogWrite(5, 100);
    analogWrite(10, 100);
    while (romtone_playing()) {
    }
    say("ocr3a ", OCR3A);
    say("pin 5 driven ", (TCCR3A & _BV(COM3A1)) != 0);
    say("ocr1b ", OCR1B);
    say("pin 10 driven ", (TCCR1A & _BV(COM1B1)) != 0);
    say("timer1 ", TCCR1B);
    $sleep_code
}

void loop()
{
}
SKETCH
cp "$here/simavr_console.h" "$sketchbook/LeoAnalog/console.h"
simulate LeoAnalog leonardo
grep '^O:' "$scratch/simavr.log"
# No duty: analogWrite(10)'s pinMode writes DDRB, which pin 9 shares, and simavr
# then draws PB5 off the timer until its next edge, as with tone() below.
pin_check --no-duty "$scratch/LeoAnalog.vcd" OCR1AL PB5 DDB5 62500 "$scratch/speech.wav" \
    || fail "analogWrite during the sound changed its values or its pacing"
for name in "ocr3a 100" "pin 5 driven 1" "ocr1b 100" "pin 10 driven 1" "timer1 3"; do
    [[ $(figure "${name% *}") == "${name##* }" ]] || fail "after the sound, ${name% *} is $(figure "${name% *}"), not ${name##* }"
done

servo=$source/../shared/arduino-libraries/Servo
[[ -d $servo ]] || skip "the Servo library is not in $servo"
cp -r "$servo" "$sketchbook/libraries/"
new_sketch "$sounds" LeoTone "$scratch/speech.wav" <<SKETCH
#include <avr/sleep.h>
#include <Romtone.h>

#include "src/sounds/sounds.h"

void setup()
{
    romtone_start(&sounds[0]);
    delay(100);
    tone(8, 440, 200);
    while (romtone_playing()) {
    }
    delay(150);
    $sleep_code
}

void loop()
{
}
SKETCH
simulate LeoTone leonardo
pin_check --no-duty "$scratch/LeoTone.vcd" OCR1AL PB5 DDB5 62500 "$scratch/speech.wav" \
    || fail "tone() beside the sound changed its values or its pacing"
python3 "$here/vcd_edges.py" --no-servo "$scratch/LeoTone.vcd" PIN8 || fail "the tone did not play at 440 Hz beside the sound"
new_sketch "$sounds" LeoServo "$scratch/speech.wav" <<SKETCH
#include <avr/sleep.h>
#include <Romtone.h>
#include <Servo.h>

#include "console.h"
#include "src/sounds/sounds.h"

Servo servo;

void setup()
{
    servo.attach(6);
    unsigned char before = TCCR1A;
    say("started beside a servo ", romtone_start(&sounds[0]) || romtone_play_sound(&sounds[0]));
    say("timer1 touched ", TCCR1A != before || romtone_playing());
    $sleep_code
}

void loop()
{
}
SKETCH
cp "$here/simavr_console.h" "$sketchbook/LeoServo/console.h"
simulate LeoServo leonardo
grep '^O:' "$scratch/simavr.log"
[[ $(figure "started beside a servo") == 0 && $(figure "timer1 touched") == 0 ]] \
    || fail "a sound started, or Timer1 changed, with a servo attached"
echo "PASS"
