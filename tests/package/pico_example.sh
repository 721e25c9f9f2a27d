#!/usr/bin/env bash
# The Raspberry Pi Pico example, built with the Pico SDK (PICO_SDK_PATH) against
# the installed package (warnings in its own code are errors), with a third
# sound in its library that it does not play. Its .bin runs in rp2040js
# (tests/package/rp2040js, after npm ci there), which traces the compare
# register of GPIO 15's PWM channel and the pin; from the trace, for each sound
# against what Python's wave module reads (vcd_pwm.py): every value written in
# order, the mean interval between writes 1/rate within 0.2 %, and the pin's
# duty over the whole PWM periods of each sample within 2/256 of its value. The
# arrays are in flash, in the image at their addresses; the third sound is not.
#   pico_example.sh BUILD_DIR SOURCE_DIR
source "$(dirname "$0")/common.sh"
build=$1 source=$2
need arm-none-eabi-gcc arm-none-eabi-nm node python3 xxd timeout
if [[ -z ${PICO_SDK_PATH:-} ]]; then
    echo "SKIP: PICO_SDK_PATH does not name the Pico SDK"
    exit 77
fi
if [[ ! -d $here/rp2040js/node_modules/rp2040js ]]; then
    echo "SKIP: rp2040js is not installed: run npm ci in tests/package/rp2040js"
    exit 77
fi

quiet cmake --install "$build" --prefix "$scratch/prefix"
# The SDK would download picotool, which makes the .uf2; rp2040js has no boot ROM.
quiet cmake -S "$source/examples/pico" -B "$scratch/pico" -DCMAKE_PREFIX_PATH="$scratch/prefix" \
    -DPICO_NO_PICOTOOL=1 -DWITHOUT_BOOT_ROM=ON -DCMAKE_COMPILE_WARNING_AS_ERROR=ON \
    -DEXTRA_SOUNDS="$source/examples/click.wav"
quiet cmake --build "$scratch/pico" -j 4
elf=$scratch/pico/pico_player.elf bin=$scratch/pico/pico_player.bin

# Each array in flash (XIP, from 0x10000000), its values in the image there; click.wav left out.
arm-none-eabi-nm -S "$elf" >"$scratch/symbols"
for sound in beep chime; do
    values=$(wave_util values "$source/examples/$sound.wav")
    read -r address size type < <(awk -v name="${sound}_wav" '$4 == name {print $1, $2, $3}' "$scratch/symbols")
    [[ -n $address ]] || fail "pico_player.elf has no ${sound}_wav"
    (( 16#$address >= 0x10000000 && 16#$address + 16#$size <= 0x10200000 )) && [[ $type == [TR] ]] \
        || fail "${sound}_wav is not in flash: $type at 0x$address"
    (( 16#$size == ${#values} / 2 )) || fail "${sound}_wav has $((16#$size)) bytes for $((${#values} / 2)) values"
    image=$(xxd -p -s $((16#$address - 0x10000000)) -l $((16#$size)) "$bin" | tr -d '\n')
    [[ $image == "$values" ]] || fail "pico_player.bin does not hold ${sound}_wav's values at 0x$address"
done
if grep -q click_wav "$scratch/symbols"; then fail "pico_player.elf holds click_wav, which it does not play"; fi
arm-none-eabi-nm --defined-only "$scratch/pico/libsounds.a" | grep -q ' click_wav$' \
    || fail "libsounds.a does not hold click_wav"

# The slice wraps at 255 at 125 MHz: 125 MHz / 256 is the PWM's frequency.
timeout 120 node "$here/rp2040js/trace_pwm.js" "$bin" "$scratch/pico.vcd" 15 || fail "rp2040js did not play the firmware"
python3 "$here/vcd_pwm.py" --mean-pacing "$scratch/pico.vcd" CC GPIO15 GPIO15_DRIVEN 488281.25 \
    "$source/examples/beep.wav" "$source/examples/chime.wav" \
    || fail "GPIO 15 did not play beep.wav and chime.wav as Python's wave module reads them"
echo "PASS"
