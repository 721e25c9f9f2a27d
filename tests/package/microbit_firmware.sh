#!/usr/bin/env bash
# The micro:bit firmware example, cross-built for its Cortex-M0 against the
# installed package (warnings are errors) with a third sound in its library that
# it does not play, then run in qemu: it prints, in order, each of its two sounds
# with its rate, its length in seconds and its values, as Python's wave module
# reads them, and ends with status 0. In the linked image both arrays are in
# flash, of one byte a value, and the third sound is not there, though the
# library holds it, one object file a sound.
#   microbit_firmware.sh BUILD_DIR SOURCE_DIR
source "$(dirname "$0")/common.sh"
build=$1 source=$2
need arm-none-eabi-gcc arm-none-eabi-nm arm-none-eabi-objdump qemu-system-arm python3 timeout

quiet cmake --install "$build" --prefix "$scratch/prefix"
wave_util write "$scratch/chime.wav" 1 406080a0c0e0
quiet cmake -S "$source/examples/firmware" -B "$scratch/firmware" --toolchain cortex-m0.cmake \
    -DCMAKE_PREFIX_PATH="$scratch/prefix" -DCMAKE_COMPILE_WARNING_AS_ERROR=ON -DEXTRA_SOUNDS="$scratch/chime.wav"
quiet cmake --build "$scratch/firmware"
elf=$scratch/firmware/firmware.elf

status=0
timeout 60 qemu-system-arm -M microbit -semihosting-config enable=on,target=native -nographic -kernel "$elf" \
    >"$scratch/played.txt" 2>"$scratch/qemu.log" || status=$?
(( status == 0 )) || { cat "$scratch/qemu.log" >&2; fail "qemu ended with status $status"; }

# What was played, and what Python reads: "name count rate seconds hex" a sound.
wave_util played "$scratch/played.txt" >"$scratch/played"
for sound in beep click; do
    values=$(wave_util values "$source/examples/$sound.wav")
    read -r _ _ rate frames < <(wave_util info "$source/examples/$sound.wav")
    echo "${sound}_wav $((${#values} / 2)) $rate $(awk -v f="$frames" -v r="$rate" 'BEGIN {printf "%.3f", f / r}') $values"
done >"$scratch/expected"
if ! cmp -s "$scratch/played" "$scratch/expected"; then
    head -c 2000 "$scratch/played.txt" >&2
    fail "the firmware did not give the values, rates and lengths of beep.wav and click.wav that Python's wave module reads"
fi

# Each array in flash (code and constants, not RAM), and the sound the firmware does
# not play left out.
while read -r name count _; do
    read -r address size section < <(symbol arm-none-eabi- "$elf" "$name") || true
    [[ -n $address ]] || fail "firmware.elf has no $name"
    [[ $section == .text || $section == .rodata ]] && (( 16#$address + 16#$size <= 0x40000 )) \
        || fail "$name is not in flash: in $section at 0x$address"
    (( 16#$size == count )) || fail "$name has $((16#$size)) bytes for $count values"
    [[ -n $(symbol arm-none-eabi- "$elf" "${name}_len") ]] || fail "firmware.elf has no ${name}_len"
done <"$scratch/expected"
if arm-none-eabi-objdump -t "$elf" | grep -qw 'chime_wav\|sounds'; then
    fail "firmware.elf holds chime_wav or the table of the sounds, which it does not use"
fi

# The library: each object file defines one sound, its length and its rate, chime_wav
# among them, and one the table of the sounds, which the firmware does not use.
found=$(arm-none-eabi-nm --defined-only "$scratch/firmware/libsounds.a" | wave_util members)
expected=$(for n in beep chime click; do echo "${n}_wav ${n}_wav_codec ${n}_wav_len ${n}_wav_rate ${n}_wav_samples"; done
          echo "sounds sounds_count")
[[ $found == "$expected" ]] || fail "libsounds.a does not hold one object file a sound: its objects define
$found"
echo "PASS"
