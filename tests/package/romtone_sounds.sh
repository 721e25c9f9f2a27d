#!/usr/bin/env bash
# romtone-sounds from the installed package on sounds made by sox (44100 Hz, 16
# bits), ffmpeg (11025 Hz, 8 bits), espeak-ng (speech, made 8000 Hz by sox) and
# Python's wave module (70000 Hz): each C file holds romtone's own text for its
# sound, byte for byte, with the array renamed; the files compile without a
# warning (warnings are errors) with gcc and clang as C99 where char is signed,
# and the header as C++11; a C and a C++ program print each sound's length and
# rate, by its names and through the table, as Python's wave module reads the
# file; with avr-gcc and --section .progmem.data every array is in flash
# (avr-nm) and the 70000 Hz rate is 70000 in the image, 32 bits wide.
#   romtone_sounds.sh BUILD_DIR C_COMPILER CXX_COMPILER
source "$(dirname "$0")/common.sh"
build=$1 cc=$2 cxx=$3
need python3 sox ffmpeg espeak-ng clang avr-gcc avr-nm avr-objcopy

quiet cmake --install "$build" --prefix "$scratch/prefix"
sounds_command=$scratch/prefix/bin/romtone-sounds
sounds=$scratch/sounds
mkdir "$sounds"
quiet sox -n -r 44100 -b 16 -c 1 "$sounds/sox.wav" synth 0.05 sine 440
quiet ffmpeg -v error -f lavfi -i "sine=frequency=300:sample_rate=11025:duration=0.1" -ac 1 -c:a pcm_u8 \
    -fflags +bitexact -map_metadata -1 "$sounds/ffmpeg.wav"
quiet espeak-ng -w "$sounds/speech-22050.wav" "romtone"
quiet sox "$sounds/speech-22050.wav" -r 8000 "$sounds/speech.wav"
wave_util write "$sounds/python.wav" 1 "$(printf '%02x' {0..255})" 70000
files=(sox.wav ffmpeg.wav speech.wav python.wav)
ids=(sox_wav ffmpeg_wav speech_wav python_wav)
(cd "$sounds" && quiet "$sounds_command" "$scratch/out" "${files[@]}")

# Romtone's text, renamed: from the comment line to "};" of each C file.
for i in "${!files[@]}"; do
    cp "$sounds/${files[i]}" "$scratch/copy.wav"
    quiet "$scratch/prefix/bin/romtone" "$scratch/copy.wav"
    sed "s/^const char samplewave\[\]={\$/const char ${ids[i]}[]={/" "$scratch/copy.wav.txt" >"$scratch/expected.txt"
    sed -n '/^\/\*\x89\xb9/,/^};$/p' "$scratch/out/${ids[i]}.c" >"$scratch/written.txt"
    cmp -s "$scratch/expected.txt" "$scratch/written.txt" || fail "${ids[i]}.c does not hold romtone's text for ${files[i]}"
done

# "name length rate" for each sound, by its names, then the same through the table.
for i in "${!files[@]}"; do
    read -r _ _ rate frames < <(wave_util info "$sounds/${files[i]}")
    echo "${ids[i]} $frames $rate"
done >"$scratch/expected"
for i in "${!files[@]}"; do sed -n "$((i + 1))s/^[^ ]*/table/p" "$scratch/expected"; done >>"$scratch/expected"
show_names=""
for id in "${ids[@]}"; do show_names+="SHOW($id); "; done
cat >"$scratch/show.c" <<SOURCE
#include <stdio.h>
#include "sounds.h"
#define SHOW(id) printf("%s %u %lu\\n", #id, id##_len, id##_rate)
int main(void)
{
    unsigned int i;
    $show_names
    for (i = 0; i < sounds_count; ++i) printf("table %u %lu\\n", *sounds[i].length, *sounds[i].rate);
    return 0;
}
SOURCE
cp "$scratch/show.c" "$scratch/show.cpp"
strict=(-Wall -Wextra -Wpedantic -Werror)
for compiler in "$cc -std=c99 -fsigned-char" "clang -std=c99 -fsigned-char"; do
    # shellcheck disable=SC2086
    quiet $compiler "${strict[@]}" -I"$scratch/out" "$scratch/show.c" "$scratch/out"/*.c -o "$scratch/show"
    "$scratch/show" | cmp -s - "$scratch/expected" || fail "$compiler: the sounds' names and table do not give their lengths and rates"
done
mkdir "$scratch/objects"
for file in "$scratch/out"/*.c; do
    quiet "$cc" -std=c99 "${strict[@]}" -c "$file" -o "$scratch/objects/$(basename "$file" .c).o"
done
quiet "$cxx" -std=c++11 "${strict[@]}" -I"$scratch/out" "$scratch/show.cpp" "$scratch/objects"/*.o -o "$scratch/show_cpp"
"$scratch/show_cpp" | cmp -s - "$scratch/expected" || fail "C++11: the sounds' names and table do not give their lengths and rates"

# AVR flash: the arrays in .text (below the data's 0x800000), the rates where .data's image holds them.
(cd "$sounds" && quiet "$sounds_command" --section .progmem.data "$scratch/avr" "${files[@]}")
cat >"$scratch/avr/main.c" <<'SOURCE'
#include "sounds.h"
volatile unsigned long sink;
int main(void)
{
    unsigned int i;
    for (i = 0; i < sounds_count; ++i) sink += *sounds[i].rate + *sounds[i].length + (unsigned char)sounds[i].values[0];
    return 0;
}
SOURCE
quiet avr-gcc -mmcu=atmega328p -Os "${strict[@]}" "$scratch/avr"/*.c -o "$scratch/avr.elf"
for id in "${ids[@]}"; do
    read -r address size section < <(symbol avr- "$scratch/avr.elf" "$id")
    [[ $section == .text ]] && (( 16#$address < 0x8000 )) || fail "avr: $id is not in flash: $section at 0x$address"
    read -r address size section < <(symbol avr- "$scratch/avr.elf" "${id}_rate")
    (( 16#$size == 4 )) || fail "avr: ${id}_rate has $((16#$size)) bytes"
done
avr-objcopy -O binary -j .data "$scratch/avr.elf" "$scratch/avr-data.bin"
read -r start _ < <(symbol avr- "$scratch/avr.elf" __data_start)
read -r address _ < <(symbol avr- "$scratch/avr.elf" python_wav_rate)
wave_util holds "$scratch/avr-data.bin" "$(printf '%x' $((16#$address - 16#$start)))" 70110100 \
    || fail "avr: python_wav_rate is not 70000 in the image"
echo "PASS"
