#!/usr/bin/env bash
# The Arduino Uno example (an ATmega328P) from the installed package, with
# avr-gcc (warnings are errors; char is signed there): its sound library, made
# with SECTION .progmem.data, leaves none of the sounds' bytes to avr-size's
# RAM data, where the same player with the same sounds as plain const arrays
# (uno_in_ram_project) has them all as RAM data; avr-objdump puts each array in
# flash, and there player.hex, the image for avrdude, which is player.elf's
# .text and .data and nothing else, holds the sound's values as Python's wave
# module reads them. Sounds given with -DSOUNDS past the Uno's 32256 bytes of
# flash fail the link with the linker's message.
#   avr_progmem.sh BUILD_DIR SOURCE_DIR
source "$(dirname "$0")/common.sh"
build=$1 source=$2
need avr-gcc avr-size avr-objdump avr-objcopy python3 sox

quiet cmake --install "$build" --prefix "$scratch/prefix"
uno=$source/examples/arduino-uno
quiet cmake -S "$uno" -B "$scratch/flash" --toolchain avr.cmake -DCMAKE_PREFIX_PATH="$scratch/prefix" \
    -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
quiet cmake -S "$here/uno_in_ram_project" -B "$scratch/ram" --toolchain "$uno/avr.cmake" -DCMAKE_BUILD_TYPE=MinSizeRel \
    -DCMAKE_PREFIX_PATH="$scratch/prefix" -DSOUNDS="$source/examples/beep.wav;$source/examples/chime.wav"
for where in flash ram; do quiet cmake --build "$scratch/$where" --target player; done
elf=$scratch/flash/player.elf
frames=0
for sound in beep chime; do
    values=$(wave_util values "$source/examples/$sound.wav")
    frames=$((frames + ${#values} / 2))
    echo "${sound}_wav $values"
done >"$scratch/expected"

# avr-size: "text data bss dec hex filename" under a heading.
read -r text flash_data _ < <(avr-size "$elf" | tail -n 1)
read -r _ ram_data _ < <(avr-size "$scratch/ram/player.elf" | tail -n 1)
# The linker ends .data on an even address.
(( ram_data - flash_data == (frames + 1) / 2 * 2 )) \
    || fail "RAM data: $flash_data bytes from flash, $ram_data as const arrays; the sounds have $frames"
(( flash_data < frames )) || fail "avr-size counts $flash_data bytes of data with the sounds in flash"

# The image for avrdude is the program's flash and nothing else: .text, then .data's first values.
elf_image_is avr- "$elf" "$scratch/flash/player.hex" .text .data || fail "player.hex is not the image of player.elf"
flash_image=$scratch/image.bin
(( $(stat -c %s "$flash_image") == text + flash_data )) \
    || fail "player.hex holds $(stat -c %s "$flash_image") bytes, not the $text + $flash_data of player.elf"
while read -r name values; do
    read -r address size section < <(symbol avr- "$elf" "$name")
    [[ $section == .text ]] && (( 16#$address + 16#$size <= 0x8000 )) \
        || fail "$name is not in the 32 KiB of flash: $section at 0x$address"
    (( 16#$size == ${#values} / 2 )) || fail "$name has $((16#$size)) bytes for $((${#values} / 2)) values"
    wave_util holds "$flash_image" "$address" "$values" \
        || fail "player.hex does not hold the sound's values at $name"
done <"$scratch/expected"

# With beep.wav, 3.8 s at 8000 Hz make 32400 bytes: past the Uno's 32256 however
# small the code (an array, at most 32767 bytes on AVR, takes 4 s at most).
sox -n -r 8000 -b 8 -c 1 "$scratch/long.wav" synth 3.8 sine 440
quiet cmake -S "$source/examples/arduino-uno" -B "$scratch/long" --toolchain avr.cmake \
    -DCMAKE_PREFIX_PATH="$scratch/prefix" -DSOUNDS="$source/examples/beep.wav;$scratch/long.wav"
if cmake --build "$scratch/long" --target player >"$scratch/long.log" 2>&1; then
    fail "an image of $(avr-size "$scratch/long/player.elf" | awk 'END {print $1 + $2}') bytes builds"
fi
grep -q "region \`text' overflowed by" "$scratch/long.log" \
    || { cat "$scratch/long.log" >&2; fail "the link fails without the linker's message"; }
echo "PASS"
