#!/usr/bin/env bash
# The Uno and Mega CMake examples fitted with -DFIT=ON (romtone_add_sound_library's
# FIT_TARGET): three sounds of a user's kinds (espeak-ng's voice at 22050 Hz, an
# MP3 made by ffmpeg, a FLAC) at the rate that fills what the player leaves of
# the board's flash, measured from a probe link of the player itself. The
# firmware links, and its image (.text, .data and the Mega's far sounds) leaves
# less than 1 % of the board's flash; a second build has nothing to do; a change
# to the player's code fits the sounds again. On the Uno in 8-bit values and in
# IMA ADPCM, on the Mega with 20 s of each, which go far. With -DFIT=<bytes>,
# -DGAIN and -DNORMALIZE the values are romtone-sounds' own for the same options.
# The bytes left in each build are printed.
#   cmake_fit.sh BUILD_DIR SOURCE_DIR
source "$(dirname "$0")/common.sh"
build=$1 source=$2
need avr-gcc avr-objcopy avr-size espeak-ng sox ffmpeg ninja
quiet cmake --install "$build" --prefix "$scratch/prefix"

users_sounds
three="$scratch/voice.wav;$scratch/chord.mp3;$scratch/hum.flac"
long="$scratch/long-voice.wav;$scratch/long-chord.wav;$scratch/long-hum.wav"

image() { avr-size -A "$1/player.elf" | awk '/^\.(text|data|romtone_far) / {sum += $2} END {print sum}'; }

# Configures and builds the example of FOLDER in BUILD with the options, and checks
# that it leaves under 1 % of FLASH.
#   fitted NAME FOLDER BUILD FLASH OPTION...
fitted() {
    local name=$1 folder=$2 out=$3 flash=$4 left
    shift 4
    quiet cmake -S "$source/examples/$folder" -B "$out" -G Ninja --toolchain avr.cmake \
        -DCMAKE_PREFIX_PATH="$scratch/prefix" -DCMAKE_COMPILE_WARNING_AS_ERROR=ON "$@"
    cmake --build "$out" >"$scratch/build.log" 2>&1 || { cat "$scratch/build.log" >&2; fail "$name: the fitted firmware does not build"; }
    grep -q "player takes [0-9]* of the $flash bytes of FLASH by itself; the sounds get [0-9]*" "$scratch/build.log" \
        || { cat "$scratch/build.log" >&2; fail "$name: the build does not say what the player leaves"; }
    left=$((flash - $(image "$out")))
    echo "$name: the fitted firmware leaves $left of $flash bytes ($(grep -o 'the sounds fit at [0-9]* Hz' "$scratch/build.log"))"
    ((left >= 0 && left * 100 < flash)) || fail "$name: the fitted firmware leaves $left of $flash bytes, not under 1 %"
}

fitted "Uno, 8-bit" arduino-uno "$scratch/uno" 32256 -DFIT=ON -DSOUNDS="$three"
cmake --build "$scratch/uno" | grep -q "no work to do" || fail "a second build of the fitted Uno firmware does work"
# The player is compiled otherwise: the probe is linked again and the sounds fitted to the rest.
quiet cmake "$scratch/uno" -DCMAKE_C_FLAGS="-mmcu=atmega328p -DROMTONE_UNUSED_FLAG=1"
cmake --build "$scratch/uno" >"$scratch/build.log" 2>&1 || { cat "$scratch/build.log" >&2; fail "the rebuild failed"; }
grep -q "Converting the sounds of sounds to fit" "$scratch/build.log" || fail "new compile options do not fit the sounds again"

fitted "Uno, IMA ADPCM" arduino-uno "$scratch/uno-ima" 32256 -DFIT=ON -DCODEC=ima -DSOUNDS="$three"
fitted "Mega, far" arduino-mega "$scratch/mega" 253952 -DFIT=ON -DSOUNDS="$long"
grep -q "romtone_far" <(avr-objdump -h "$scratch/mega/player.elf") || fail "the Mega's fitted sounds are not far"

# -DFIT=<bytes> with GAIN and NORMALIZE: the values romtone-sounds writes itself.
quiet cmake -S "$source/examples/arduino-uno" -B "$scratch/given" -G Ninja --toolchain avr.cmake \
    -DCMAKE_PREFIX_PATH="$scratch/prefix" -DFIT=28000 -DNORMALIZE=ON -DSOUNDS="$three"
quiet cmake --build "$scratch/given"
quiet "$build/romtone-sounds" --no-header --fit 28000 --normalize --section .progmem.data "$scratch/own" \
    "$scratch/voice.wav" "$scratch/chord.mp3" "$scratch/hum.flac"
for id in voice_wav chord_mp3 hum_flac; do
    cmp -s "$scratch/own/$id.c" "$scratch/given/romtone_sound_library/sounds/$id.c" \
        || fail "-DFIT=28000 -DNORMALIZE=ON gives $id other values than romtone-sounds --fit 28000 --normalize"
done
quiet cmake -S "$source/examples/arduino-uno" -B "$scratch/rate" -G Ninja --toolchain avr.cmake \
    -DCMAKE_PREFIX_PATH="$scratch/prefix" -DRATE=4000 -DGAIN=-3 -DSOUNDS="$three"
quiet cmake --build "$scratch/rate"
grep -q "voice_wav_rate = 4000UL" "$scratch/rate/romtone_sound_library/sounds/voice_wav.c" || fail "-DRATE=4000 is not the sounds' rate"
echo "PASS"
