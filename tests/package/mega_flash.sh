#!/usr/bin/env bash
# romtone::arduino of the installed package in a Mega 2560 firmware of one's
# own (mega_flash_project), which tells the linker no flash size: far sounds
# of 250000 bytes link, and of 256000, past the 253952 bytes a Mega's sketch
# may take (the chip's 256 KiB less its bootloader's 8 KiB), the link fails
# with the linker's "region `text' overflowed by N bytes".
#   mega_flash.sh BUILD_DIR SOURCE_DIR
source "$(dirname "$0")/common.sh"
build=$1 source=$2
need avr-gcc sox

quiet cmake --install "$build" --prefix "$scratch/prefix"
for bytes in 250000 256000; do
    sox -n -r 8000 -b 8 -c 1 "$scratch/far$bytes.wav" synth "$(awk -v b="$bytes" 'BEGIN {print b / 8000}')" sine 440
    quiet cmake -S "$here/mega_flash_project" -B "$scratch/mega$bytes" --toolchain "$source/examples/arduino-mega/avr.cmake" -DCMAKE_BUILD_TYPE=MinSizeRel \
        -DCMAKE_PREFIX_PATH="$scratch/prefix" -DSOUNDS="$scratch/far$bytes.wav"
done
quiet cmake --build "$scratch/mega250000"
if cmake --build "$scratch/mega256000" >"$scratch/link.log" 2>&1; then
    fail "a Mega firmware with 256000 bytes of sounds links, past the 253952 bytes a sketch may take"
fi
grep -q "region \`text' overflowed by [0-9]* bytes" "$scratch/link.log" \
    || { cat "$scratch/link.log" >&2; fail "the Mega firmware past 253952 bytes fails without the linker's message"; }
echo "PASS"
