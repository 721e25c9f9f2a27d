#!/usr/bin/env bash
# The text in ROM on a real microcontroller toolchain: compiled for a Cortex-M0 by
# arm-none-eabi-gcc, samplewave is in .rodata, has one byte for each frame of the
# sound and holds the sound's samples as Python's wave module reads them. Checked
# for the text romtone writes by hand and for a cross-compiled CMake project that
# embeds the sound with romtone_add_sounds from the installed package.
#   cortex_m0_rodata.sh ROMTONE BUILD_DIR SOURCE_DIR LIBDIR
source "$(dirname "$0")/common.sh"
romtone=$1 build=$2 source=$3 libdir=$4
need arm-none-eabi-gcc arm-none-eabi-objdump arm-none-eabi-objcopy arm-none-eabi-ar python3

sound=$source/examples/beep.wav
values=$(wave_util values "$sound")
read -r _ _ _ frames < <(wave_util info "$sound")

# Checks samplewave in the object file $1.
check_object() {
    local object=$1 offset size section
    read -r offset size section < <(symbol arm-none-eabi- "$object" samplewave) || true
    [[ -n $offset ]] || fail "$object has no samplewave"
    [[ $section == .rodata ]] || fail "samplewave is in $section, not .rodata"
    (( 16#$size == frames )) || fail "samplewave has $((16#$size)) bytes, the sound $frames frames"
    arm-none-eabi-objcopy -O binary --only-section=.rodata "$object" "$scratch/rodata.bin"
    wave_util holds "$scratch/rodata.bin" "$offset" "$values" \
        || fail "samplewave in $object does not hold the sound's samples"
}

# By hand: romtone, then the compiler, with the flags of a Cortex-M0 build.
mkdir "$scratch/by_hand"
cp "$sound" "$scratch/by_hand/beep.wav"
"$romtone" "$scratch/by_hand/beep.wav" || fail "romtone refused beep.wav"
quiet arm-none-eabi-gcc -mcpu=cortex-m0 -mthumb -Os -Wall -Wextra -Wpedantic -Werror \
    -I "$scratch/by_hand" -c "$here/firmware/sound.c" -o "$scratch/by_hand/sound.o"
check_object "$scratch/by_hand/sound.o"

# Through CMake: a cross build finds the host's package and converts at build time.
quiet cmake --install "$build" --prefix "$scratch/prefix"
quiet cmake -S "$here/firmware" -B "$scratch/firmware" --toolchain "$source/examples/firmware/cortex-m0.cmake" \
    -DCMAKE_BUILD_TYPE=MinSizeRel -Dromtone_DIR="$scratch/prefix/$libdir/cmake/romtone" -DSOUND_DIR="$source/examples"
quiet cmake --build "$scratch/firmware"
mkdir "$scratch/members"
(cd "$scratch/members" && arm-none-eabi-ar x "$scratch/firmware/libfirmware.a")
objects=("$scratch"/members/*)
[[ ${#objects[@]} == 1 ]] || fail "libfirmware.a holds ${#objects[@]} objects"
check_object "${objects[0]}"
echo "PASS"
