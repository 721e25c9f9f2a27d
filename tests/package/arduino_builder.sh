#!/usr/bin/env bash
# The Arduino library from the zip the build made, unpacked into a sketchbook's
# libraries/, with Debian's arduino-builder and arduino-core-avr: its examples
# Play, Background and Mixer, and a sketch of two sounds made by romtone-sounds
# (espeak-ng's speech at 8000 Hz, a 16-bit 11025 Hz file from sox), compile at
# -warnings all with no warning from the library's files or the sounds'; a
# sketch's RAM (avr-size's data and bss) is the same with a 1.5 s sound and a 3 s
# one, whose flash is the 12000 bytes more; a sketch past the Uno's 32256 bytes
# is refused by the builder ("Sketch too big"), and one past the part's 32 KiB
# by the linker ("region `text' overflowed"); a sketch with its own Timer1
# interrupt and tone() links, and with romtone_start too it does not (the
# library, an archive, links the background player's object, which holds that
# vector, only then); a board other than the ATmega328P's and the Mega's
# ATmega2560 (which builds) stops at the library's #error; on the Mega, far
# sounds of 250000 bytes build and of 256000, past the 253952 bytes a sketch may
# take, fail at the link.
# IMA ADPCM (made by romtone-sounds --codec ima):
# the example Play builds with a sound of 7.4 s at 8000 Hz, and
# romtone_play(<id>, <id>_len, <id>_rate) on an IMA sound does not compile. A
# sounds.h of the first layout of struct romtone_sound, {values, length, rate},
# stops the build before or after Romtone.h, at the #error that names it, or at
# its redefinition of the struct, whose note says to make it again.
# It prints the RAM and flash figures.
#   arduino_builder.sh BUILD_DIR VERSION
source "$(dirname "$0")/common.sh"
source "$here/arduino.sh"
build=$1 version=$2
need espeak-ng sox avr-size
arduino_sketchbook "$build" "$version"
sounds=$build/romtone-sounds

# No warning line names a file of the library or of a sketch's sounds.
#   no_warnings SKETCH [BOARD]
no_warnings() {
    arduino_build "$1" "${2:-}" || { cat "$scratch/built/$(basename "$1" .ino).log" >&2; fail "$(basename "$1") does not build"; }
    if grep -E "(libraries/Romtone/|/src/sounds/)[^:]*:[0-9]+:[0-9]+: warning" "$scratch/built/$(basename "$1" .ino).log" >&2; then
        fail "$(basename "$1") builds with warnings from the library or its sounds"
    fi
}
no_warnings "$sketchbook/libraries/Romtone/examples/Play/Play.ino"
no_warnings "$sketchbook/libraries/Romtone/examples/Background/Background.ino"
no_warnings "$sketchbook/libraries/Romtone/examples/Mixer/Mixer.ino"

speech_and_chirp
play_all='#include <Romtone.h>

#include "src/sounds/sounds.h"

void setup()
{
    for (unsigned int i = 0; i < sounds_count; ++i) {
        romtone_play(sounds[i].values, *sounds[i].length, *sounds[i].rate);
    }
}

void loop()
{
}'
new_sketch "$sounds" Voice "$scratch/speech.wav" "$scratch/chirp.wav" <<<"$play_all"
no_warnings "$sketchbook/Voice/Voice.ino"

# RAM: the sound's bytes stay in flash, however many. A sound of 256 bytes more
# than the Uno's 32256 leave beside the sketch's code takes it past them, short
# of the 32 KiB that the linker would refuse.
for seconds in 1.5 3; do
    sox -n -r 8000 -b 8 -c 1 "$scratch/tone.wav" synth "$seconds" sine 440
    new_sketch "$sounds" "Tone${seconds/./_}" "$scratch/tone.wav" <<<"$play_all"
done
no_warnings "$sketchbook/Tone1_5/Tone1_5.ino"
no_warnings "$sketchbook/Tone3/Tone3.ino"
ram() { avr-size "$scratch/built/$1/$1.ino.elf" | awk 'END {print $2 + $3}'; }
flash() { avr-size "$scratch/built/$1/$1.ino.elf" | awk 'END {print $1 + $2}'; }
# (At 8000 Hz a 1 s sound's length is its rate, one constant to the optimizer: 1.5 s.)
echo "RAM (data + bss): $(ram Tone1_5) bytes with 1.5 s, $(ram Tone3) with 3 s; flash: $(flash Tone1_5) and $(flash Tone3) bytes"
(( $(ram Tone1_5) == $(ram Tone3) )) || fail "the sketch takes $(ram Tone1_5) bytes of RAM with 1.5 s, $(ram Tone3) with 3 s"
(( $(flash Tone3) - $(flash Tone1_5) == 12000 )) \
    || fail "3 s take $(( $(flash Tone3) - $(flash Tone1_5) )) bytes more flash than 1.5 s, not 12000"
too_big=$((32256 - ($(flash Tone1_5) - 12000) + 256))
sox -n -r 8000 -b 8 -c 1 "$scratch/tone.wav" synth "$(awk -v n="$too_big" 'BEGIN {printf "%.6f", n / 8000}')" sine 440
new_sketch "$sounds" TooBig "$scratch/tone.wav" <<<"$play_all"
if arduino_build "$sketchbook/TooBig/TooBig.ino"; then fail "a sketch with $too_big bytes of sound builds for the Uno"; fi
grep -q "^Sketch too big" "$scratch/built/TooBig.log" \
    || { cat "$scratch/built/TooBig.log" >&2; fail "the builder does not say the sketch is too big"; }
# Past the 32 KiB of the part the link fails first, with the linker's message.
sox -n -r 8000 -b 8 -c 1 "$scratch/low.wav" synth 2.1 sine 440
sox -n -r 8000 -b 8 -c 1 "$scratch/high.wav" synth 2.1 sine 880
new_sketch "$sounds" TwoTones "$scratch/low.wav" "$scratch/high.wav" <<<"$play_all"
if arduino_build "$sketchbook/TwoTones/TwoTones.ino"; then fail "a sketch with 4.2 s of sound builds for the Uno"; fi
grep -q "region \`text' overflowed by" "$scratch/built/TwoTones.log" \
    || { cat "$scratch/built/TwoTones.log" >&2; fail "the link past 32 KiB fails without the linker's message"; }

# Timer1's vectors are the sketch's, and Timer2's compare vector tone()'s:
# beside romtone_play and romtone_start, which link Timer2's overflow vector
# alone, and that only for romtone_start.
new_sketch "$sounds" Timers "$scratch/speech.wav" <<'SKETCH'
#include <Romtone.h>

#include "src/sounds/sounds.h"

volatile unsigned int compares;

ISR(TIMER1_COMPA_vect)
{
    ++compares;
}

void setup()
{
    tone(8, 440, 100);
    romtone_play(speech_wav, speech_wav_len, speech_wav_rate);
    romtone_start(&sounds[0]);
}

void loop()
{
}
SKETCH
no_warnings "$sketchbook/Timers/Timers.ino"
# A sketch's own Timer2 overflow vector links beside romtone_play, and beside romtone_start it does not.
overflow_sketch() {
    printf '%s\n' '#include <Romtone.h>' '#include "src/sounds/sounds.h"' 'volatile unsigned int overflows;' \
        'ISR(TIMER2_OVF_vect) { ++overflows; }' "void setup() { $1; }" 'void loop() {}'
}
new_sketch "$sounds" OverflowAndPlay "$scratch/speech.wav" < <(overflow_sketch 'romtone_play_sound(&sounds[0])')
no_warnings "$sketchbook/OverflowAndPlay/OverflowAndPlay.ino"
new_sketch "$sounds" OverflowAndStart "$scratch/speech.wav" < <(overflow_sketch 'romtone_start(&sounds[0])')
if arduino_build "$sketchbook/OverflowAndStart/OverflowAndStart.ino"; then
    fail "a sketch with its own Timer2 overflow interrupt links romtone_start"
fi
grep -q "multiple definition of .__vector_9'" "$scratch/built/OverflowAndStart.log" \
    || { cat "$scratch/built/OverflowAndStart.log" >&2; fail "romtone_start beside the sketch's vector fails for another reason"; }

# The flash each set of calls takes, beside the core's own (an empty sketch),
# with one short sound: printed, as docs/arduino.md gives them.
sox -n -r 8000 -b 8 -c 1 "$scratch/blip.wav" synth 0.01 sine 440
calls=(core "romtone_play(blip_wav, blip_wav_len, blip_wav_rate)" "romtone_play_sound(&sounds[0])"
       "romtone_play_sound(&sounds[0]); romtone_start(&sounds[0])"
       "romtone_play_sound(&sounds[0]); romtone_start(&sounds[0]); romtone_volume(128)"
       "romtone_play_sound(&sounds[0]); romtone_voice_start(1, &sounds[0])")
for i in "${!calls[@]}"; do
    body=${calls[$i]}
    [[ $body == core ]] && body=""
    new_sketch "$sounds" "Calls$i" "$scratch/blip.wav" < <(printf '%s\n' '#include <Romtone.h>' \
        '#include "src/sounds/sounds.h"' "void setup() { $body; }" 'void loop() {}')
    [[ ${calls[$i]} == core ]] && printf '%s\n' 'void setup() {}' 'void loop() {}' >"$sketchbook/Calls$i/Calls$i.ino"
    no_warnings "$sketchbook/Calls$i/Calls$i.ino"
    echo "flash of ${calls[$i]}: $(( $(flash "Calls$i") - $(flash Calls0) )) bytes beside the core's $(flash Calls0)"
done

# IMA ADPCM: twice the seconds of PCM in the same flash.
sox -n -r 8000 -b 16 -c 1 "$scratch/long.wav" synth 7.4 sine 300-3000 vol 0.8
new_sketch "$sounds" ImaPlay <"$sketchbook/libraries/Romtone/examples/Play/Play.ino"
ima_sketch_sounds "$sounds" ImaPlay "$scratch/long.wav"
no_warnings "$sketchbook/ImaPlay/ImaPlay.ino"
echo "7.4 s of IMA ADPCM at 8000 Hz with the example Play: $(flash ImaPlay) bytes of flash, of 32256"
new_sketch "$sounds" ImaByName <<'SKETCH'
#include <Romtone.h>

#include "src/sounds/sounds.h"

void setup()
{
    romtone_play(long_wav, long_wav_len, long_wav_rate);
}

void loop()
{
}
SKETCH
ima_sketch_sounds "$sounds" ImaByName "$scratch/long.wav"
if arduino_build "$sketchbook/ImaByName/ImaByName.ino"; then fail "romtone_play compiles on an IMA sound"; fi
grep -q "use of deleted function .bool romtone_play(const unsigned char\*, unsigned int, long unsigned int)" \
    "$scratch/built/ImaByName.log" \
    || { cat "$scratch/built/ImaByName.log" >&2; fail "romtone_play on an IMA sound fails for another reason"; }

# A sounds.h as romtone-sounds wrote it before the codecs, in either order with Romtone.h.
old_layout='#ifndef ROMTONE_SOUND_DEFINED
#define ROMTONE_SOUND_DEFINED
struct romtone_sound {
    const char* values;
    const unsigned int* length;
    const unsigned long* rate;
};
#endif
extern const struct romtone_sound sounds[];'
for order in before after; do
    mkdir -p "$sketchbook/Old_$order/src/sounds"
    echo "$old_layout" >"$sketchbook/Old_$order/src/sounds/sounds.h"
    includes=('#include "src/sounds/sounds.h"' '#include <Romtone.h>')
    [[ $order == after ]] && includes=("${includes[1]}" "${includes[0]}")
    printf '%s\n' "${includes[@]}" 'void setup() { romtone_play_sound(&sounds[0]); }' 'void loop() {}' \
        >"$sketchbook/Old_$order/Old_$order.ino"
    if arduino_build "$sketchbook/Old_$order/Old_$order.ino"; then fail "a sounds.h of the first layout builds $order Romtone.h"; fi
done
grep -q '#error "struct romtone_sound of another layout is in use here' "$scratch/built/Old_before.log" \
    || { cat "$scratch/built/Old_before.log" >&2; fail "the first layout before Romtone.h does not stop at the #error"; }
grep -q "some sounds.h is older, make it again with romtone-sounds" "$scratch/built/Old_after.log" \
    || { cat "$scratch/built/Old_after.log" >&2; fail "the first layout after Romtone.h does not stop at the note to make it again"; }

# The Mega 2560 and the Leonardo build, the examples too; an ATmega8 (Arduino NG) does not, at the library's #error.
no_warnings "$sketchbook/Voice/Voice.ino" arduino:avr:mega:cpu=atmega2560
no_warnings "$sketchbook/Voice/Voice.ino" arduino:avr:leonardo
no_warnings "$sketchbook/libraries/Romtone/examples/Background/Background.ino" arduino:avr:leonardo
if arduino_build "$sketchbook/Voice/Voice.ino" arduino:avr:atmegang:cpu=atmega8; then fail "the library builds for the ATmega8"; fi
grep -q "#error \"Romtone plays through the timers of the ATmega328P (Uno, Nano, Pro Mini), the ATmega2560" \
    "$scratch/built/Voice.log" \
    || { cat "$scratch/built/Voice.log" >&2; fail "the ATmega8's build does not stop at the library's #error"; }
# A Mega's sketch may take 253952 bytes, its bootloader's 8 KiB left: far
# sounds of 250000 bytes build, and of 256000 fail at the link, which counts
# them (the builder's "Sketch uses" does not), with the linker's message.
for bytes in 250000 256000; do
    mkdir -p "$sketchbook/Mega$bytes/src/sounds"
    sox -n -r 8000 -b 8 -c 1 "$scratch/far$bytes.wav" synth "$(awk -v b="$bytes" 'BEGIN {print b / 8000}')" sine 440
    quiet "$sounds" --far "$sketchbook/Mega$bytes/src/sounds" "$scratch/far$bytes.wav"
    printf '%s\n' '#include <Romtone.h>' '#include "src/sounds/sounds.h"' \
        'void setup() { romtone_play_sound(&sounds[0]); }' 'void loop() {}' >"$sketchbook/Mega$bytes/Mega$bytes.ino"
done
no_warnings "$sketchbook/Mega250000/Mega250000.ino" arduino:avr:mega:cpu=atmega2560
if arduino_build "$sketchbook/Mega256000/Mega256000.ino" arduino:avr:mega:cpu=atmega2560; then
    fail "a Mega sketch with 256000 bytes of sounds builds, past the 253952 bytes a sketch may take"
fi
grep -q "region \`text' overflowed by [0-9]* bytes" "$scratch/built/Mega256000.log" \
    || { cat "$scratch/built/Mega256000.log" >&2; fail "the Mega sketch past 253952 bytes fails without the linker's message"; }
echo "PASS"
