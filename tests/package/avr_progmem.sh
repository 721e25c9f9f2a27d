#!/usr/bin/env bash
# The sound library for an ATmega328P, from the installed package, with avr-gcc
# (warnings are errors; char is signed there): with SECTION .progmem.data,
# avr-size counts none of the sound's bytes as RAM data, where the same sound as
# a plain const array is all RAM data, and the sound's values, as Python's wave
# module reads them, are in the flash image where avr-nm puts the array.
#   avr_progmem.sh BUILD_DIR SOURCE_DIR
source "$(dirname "$0")/common.sh"
build=$1 source=$2
need avr-gcc avr-size avr-nm avr-objcopy python3

sound=$source/examples/beep.wav
quiet cmake --install "$build" --prefix "$scratch/prefix"
quiet cmake -S "$here/avr_sounds" -B "$scratch/avr" --toolchain avr.cmake -DCMAKE_BUILD_TYPE=MinSizeRel \
    -DCMAKE_PREFIX_PATH="$scratch/prefix" -DCMAKE_COMPILE_WARNING_AS_ERROR=ON -DSOUND="$sound"
quiet cmake --build "$scratch/avr"
values=$(wave_util values "$sound")
frames=$((${#values} / 2))

# avr-size: "text data bss dec hex filename" under a heading.
read -r _ flash_data _ < <(avr-size "$scratch/avr/play_from_flash.elf" | tail -n 1)
read -r _ ram_data _ < <(avr-size "$scratch/avr/play_from_ram.elf" | tail -n 1)
(( ram_data - flash_data == frames )) \
    || fail "RAM data: $flash_data bytes from flash, $ram_data as a const array; the sound has $frames"
(( flash_data < frames )) || fail "avr-size counts $flash_data bytes of data with the sound in flash"

read -r address size type < <(avr-nm -S "$scratch/avr/play_from_flash.elf" | awk '$4 == "beep_wav" {print $1, $2, $3}')
[[ $type == T ]] && (( 16#$address + 16#$size <= 0x8000 )) \
    || fail "beep_wav is not in the 32 KiB of flash: $type at 0x$address"
(( 16#$size == frames )) || fail "beep_wav has $((16#$size)) bytes for $frames values"
avr-objcopy -O binary -R .eeprom "$scratch/avr/play_from_flash.elf" "$scratch/flash.bin"
python3 -c '
import sys
image, offset, values = open(sys.argv[1], "rb").read(), int(sys.argv[2], 16), bytes.fromhex(sys.argv[3])
sys.exit(image[offset:offset + len(values)] != values)
' "$scratch/flash.bin" "$address" "$values" || fail "the flash image does not hold the sound's values at beep_wav"
echo "PASS"
