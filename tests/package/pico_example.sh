#!/usr/bin/env bash
# The Raspberry Pi Pico example, built with the Pico SDK (PICO_SDK_PATH) and
# picotool (ROMTONE_PICOTOOL_DIR, where it is installed) against the installed
# package, warnings in its own code as errors.
#
# The default build's pico_player.uf2, the file a user copies to the board,
# decoded here (rp2040js/uf2.js: 256-byte payloads at their target addresses,
# family RP2040) is, as pico_player.bin is, the image objcopy makes of
# pico_player.elf, to its last payload, and copies with a payload byte, a
# target address or the family changed are caught; picotool
# info -a names the program and GPIO 15; each sound's array is in flash, its
# values (as Python's wave module reads them) at its address in the .bin.
#
# The build without the boot ROM runs in rp2040js (tests/package/rp2040js,
# after npm ci there) from its .uf2, traced at the compare register of GPIO 15's
# PWM channel and at the pin. vcd_pwm.py checks each sound: every value written
# in order, the mean interval between writes 1/rate within 0.2 % (the mean, as
# rp2040js fires an alarm a whole number of microseconds after it was set, not
# when the counter reaches it, so each interval is up to 1 us off), and the pin's
# duty over the whole PWM periods of each sample within 2/256 of its value; for
# beep.wav and chime.wav, and with SOUNDS of the test's own, three values at
# 1 Hz then a tone from sox at 22050 Hz. At 488281 Hz, the highest rate the
# player keeps (a sample shorter than a PWM period has no whole one to check
# the duty over), every value in order and the mean interval are checked
# (romtone-sounds refuses a sound above it). Held up for longer than
# a sample, as another interrupt would hold it up, the player takes the samples
# it is late for at once, and keeps the values and the mean interval.
#
# IMA ADPCM, made by romtone-sounds --codec ima (TEST_SOUND_FOLDER, a library
# made by the test, as the CMake function takes no CODEC yet): espeak-ng's
# speech at 8000 Hz and as it made it, 16-bit at 22050 Hz, and a chirp at
# 488281 Hz, each value written the one sox's decoding of the same bytes gives
# (ima_values.py), in order, at the mean interval, the duty checked where a
# sample holds at least 4 PWM periods.
#   pico_example.sh BUILD_DIR SOURCE_DIR
source "$(dirname "$0")/common.sh"
build=$1 source=$2
need arm-none-eabi-gcc arm-none-eabi-objdump arm-none-eabi-objcopy node python3 sox xxd timeout espeak-ng
[[ -n ${PICO_SDK_PATH:-} ]] || skip "PICO_SDK_PATH does not name the Pico SDK"
picotool_dir=${ROMTONE_PICOTOOL_DIR:-}
[[ -n $picotool_dir && -f $picotool_dir/lib/cmake/picotool/picotoolConfig.cmake ]] \
    || skip "ROMTONE_PICOTOOL_DIR does not name where picotool is installed (.ci/run builds it from its source)"
[[ -d $here/rp2040js/node_modules/rp2040js ]] || skip "rp2040js is not installed: run npm ci in tests/package/rp2040js"

quiet cmake --install "$build" --prefix "$scratch/prefix"
# Configures (or configures again) the example in FOLDER, then builds it.
#   pico_build FOLDER CMAKE_ARGUMENT...
pico_build() {
    quiet cmake -S "$source/examples/pico" -B "$scratch/$1" -DCMAKE_PREFIX_PATH="$scratch/prefix" \
        -Dpicotool_DIR="$picotool_dir/lib/cmake/picotool" -DCMAKE_COMPILE_WARNING_AS_ERROR=ON "${@:2}"
    quiet cmake --build "$scratch/$1" -j 4
    [[ -f $scratch/$1/pico_player.uf2 ]] || fail "the build in $1 made no pico_player.uf2"
}

# ---- The default build: its .uf2 against its .bin, picotool's view, the arrays in flash ----
pico_build pico
elf=$scratch/pico/pico_player.elf bin=$scratch/pico/pico_player.bin uf2=$scratch/pico/pico_player.uf2
# The .bin and the .uf2 hold the program's image, the .uf2 in whole payloads.
elf_image_is arm-none-eabi- "$elf" "$bin" || fail "pico_player.bin is not the image of pico_player.elf"
elf_image_is arm-none-eabi- "$elf" "$uf2" || fail "pico_player.uf2 does not hold pico_player.bin"
# Copies with one byte turned over: a payload's, block 1's target address, block 0's family.
for offset in $((2 * 512 + 32 + 77)) $((512 + 13)) 30; do
    cp "$uf2" "$scratch/changed.uf2"
    byte=$(xxd -p -s "$offset" -l 1 "$uf2")
    printf %02x $((16#$byte ^ 0xff)) | xxd -r -p | dd of="$scratch/changed.uf2" bs=1 seek="$offset" conv=notrunc status=none
    if elf_image_is arm-none-eabi- "$elf" "$scratch/changed.uf2" 2>/dev/null; then fail "a .uf2 changed at byte $offset passes for pico_player.bin"; fi
done

"$picotool_dir/bin/picotool" info -a "$uf2" >"$scratch/info.txt" || fail "picotool info -a failed on pico_player.uf2"
if ! grep -qE '^ name: +pico_player$' "$scratch/info.txt" || ! grep -qE '^ 15: +[^ ]' "$scratch/info.txt"; then
    cat "$scratch/info.txt" >&2
    fail "picotool info -a does not name the program and GPIO 15"
fi

# Each array in flash (XIP, from 0x10000000), its values in the .bin there.
for sound in beep chime; do
    values=$(wave_util values "$source/examples/$sound.wav")
    read -r address size section < <(symbol arm-none-eabi- "$elf" "${sound}_wav") || true
    [[ -n $address ]] || fail "pico_player.elf has no ${sound}_wav"
    (( 16#$address >= 0x10000000 && 16#$address + 16#$size <= 0x10200000 )) \
        || fail "${sound}_wav is not in flash: in $section at 0x$address"
    (( 16#$size == ${#values} / 2 )) || fail "${sound}_wav has $((16#$size)) bytes for $((${#values} / 2)) values"
    wave_util holds "$bin" "$(printf %x $((16#$address - 0x10000000)))" "$values" \
        || fail "pico_player.bin does not hold ${sound}_wav's values at 0x$address"
done

# ---- Without the boot ROM, in rp2040js from the .uf2 ----
# Runs the build's .uf2 for at most SECONDS of the Pico's time, tracing GPIO 15
# into TRACE, held up at a write as trace_pwm.js says.
#   run_pico TRACE SECONDS [WRITE MICROSECONDS]
run_pico() {
    timeout 120 node "$here/rp2040js/trace_pwm.js" "$scratch/emulated/pico_player.uf2" "$1" 15 "${@:2}" \
        || fail "rp2040js did not play the firmware"
}
# The slice wraps at 255 at 125 MHz: 125 MHz / 256 is the PWM's frequency.
check_trace() {
    python3 "$here/vcd_pwm.py" --mean-pacing "$1" CC GPIO15 GPIO15_DRIVEN 488281.25 "${@:2}" \
        || fail "GPIO 15 did not play ${*:2} as Python's wave module reads them"
}
pico_build emulated -DWITHOUT_BOOT_ROM=ON
run_pico "$scratch/default.vcd" 2
check_trace "$scratch/default.vcd" "$source/examples/beep.wav" "$source/examples/chime.wav"

wave_util write "$scratch/slow.wav" 1 20e040 1
quiet sox -n -r 22050 -b 8 -c 1 "$scratch/tone.wav" synth 0.1 sine 440
pico_build emulated -DSOUNDS="$scratch/slow.wav;$scratch/tone.wav"
run_pico "$scratch/own.vcd" 5
check_trace "$scratch/own.vcd" "$scratch/slow.wav" "$scratch/tone.wav"

# Above 333 kHz a sample is shorter than a PWM period: the values and their mean
# spacing alone are checked, with no duty.
#   check_writes TRACE SOUND
check_writes() {
    python3 "$here/vcd_pwm.py" --mean-pacing --no-duty "$1" CC GPIO15 GPIO15_DRIVEN 488281.25 "$2" \
        || fail "GPIO 15 did not play $(basename "$2") alone at its rate"
}
top=$(python3 -c 'print(bytes(i * 37 % 256 for i in range(2000)).hex())')
wave_util write "$scratch/top.wav" 1 "$top" 488281
pico_build emulated -DSOUNDS="$scratch/top.wav"
run_pico "$scratch/top.vcd" 1
check_writes "$scratch/top.vcd" "$scratch/top.wav"

# Held up for 200 us at its 100th write, past the next samples' targets, the
# player takes them at once and keeps the mean rate.
pico_build emulated -DSOUNDS="$scratch/tone.wav"
run_pico "$scratch/late.vcd" 1 100 200
check_writes "$scratch/late.vcd" "$scratch/tone.wav"

# ---- IMA ADPCM, decoded as it plays ----
# A library in FOLDER of each SOUND, made by romtone-sounds --codec ima, and in
# $scratch/ima/ the values each must give, as sox decodes its array.
#   ima_library FOLDER SOUND...
ima_library() {
    local sound id
    mkdir -p "$scratch/ima"
    quiet "$scratch/prefix/bin/romtone-sounds" --codec ima "$1" "${@:2}"
    for sound in "${@:2}"; do
        id=$(basename "$sound")
        python3 "$here/ima_values.py" "$1/${id//[^A-Za-z0-9_]/_}.c" "$scratch/ima/$id" \
            || fail "sox does not decode $id as romtone-sounds wrote it"
    done
}
espeak-ng -w "$scratch/speech-22050.wav" "romtone plays this from flash"
quiet sox "$scratch/speech-22050.wav" -r 8000 -b 16 "$scratch/speech.wav"
ima_library "$scratch/ima-voice" "$scratch/speech.wav" "$scratch/speech-22050.wav"
pico_build emulated -DTEST_SOUND_FOLDER="$scratch/ima-voice"
run_pico "$scratch/ima-voice.vcd" 5
check_trace "$scratch/ima-voice.vcd" "$scratch/ima/speech.wav" "$scratch/ima/speech-22050.wav"
quiet sox -n -r 488281 -b 16 -c 1 "$scratch/ima-top.wav" synth 0.01 sine 1000-90000 vol 0.9
ima_library "$scratch/ima-top" "$scratch/ima-top.wav"
pico_build emulated -DTEST_SOUND_FOLDER="$scratch/ima-top"
run_pico "$scratch/ima-top.vcd" 1
check_writes "$scratch/ima-top.vcd" "$scratch/ima/ima-top.wav"
echo "PASS"
