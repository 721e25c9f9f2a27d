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
need arm-none-eabi-gcc arm-none-eabi-nm qemu-system-arm python3 timeout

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
python3 -c '
import re, sys
text = open(sys.argv[1]).read()
for name, count, rate, seconds, values in re.findall(
        r"^(\w+): (\d+) values at (\d+) Hz, (\d+\.\d{3}) s\n((?:[0-9a-f]{2}[ \n])*)", text, re.M):
    print(name, count, rate, seconds, values.replace(" ", "").replace("\n", ""))
' "$scratch/played.txt" >"$scratch/played"
for sound in beep click; do
    values=$(wave_util values "$source/examples/$sound.wav")
    read -r _ _ rate frames < <(wave_util info "$source/examples/$sound.wav")
    echo "${sound}_wav $((${#values} / 2)) $rate $(awk -v f="$frames" -v r="$rate" 'BEGIN {printf "%.3f", f / r}') $values"
done >"$scratch/expected"
if ! cmp -s "$scratch/played" "$scratch/expected"; then
    head -c 2000 "$scratch/played.txt" >&2
    fail "the firmware did not give the values, rates and lengths of beep.wav and click.wav that Python's wave module reads"
fi

# Each array in flash, and the sound the firmware does not play left out.
arm-none-eabi-nm -S "$elf" >"$scratch/symbols"
while read -r name count _; do
    read -r address size type < <(awk -v name="$name" '$4 == name {print $1, $2, $3}' "$scratch/symbols")
    [[ -n $address ]] || fail "firmware.elf has no $name"
    [[ $type == [TR] ]] && (( 16#$address + 16#$size <= 0x40000 )) || fail "$name is not in flash: $type at 0x$address"
    (( 16#$size == count )) || fail "$name has $((16#$size)) bytes for $count values"
    awk -v name="${name}_len" '$4 == name' "$scratch/symbols" | grep -q . || fail "firmware.elf has no ${name}_len"
done <"$scratch/expected"
if grep -q chime_wav "$scratch/symbols"; then fail "firmware.elf holds chime_wav, which it does not use"; fi

# The library: each object file defines one sound, its length and its rate, chime_wav among them.
arm-none-eabi-nm --defined-only "$scratch/firmware/libsounds.a" | python3 -c '
import sys
members, member = {}, None
for line in sys.stdin:
    line = line.split()
    if len(line) == 1 and line[0].endswith(":"):
        member = members.setdefault(line[0][:-1], [])
    elif len(line) == 3:
        member.append(line[2])
found = sorted(tuple(sorted(symbols)) for symbols in members.values())
expected = sorted((f"{n}_wav", f"{n}_wav_len", f"{n}_wav_rate") for n in ("beep", "click", "chime"))
sys.exit(None if found == expected else f"the objects of libsounds.a define {found}")
' || fail "libsounds.a does not hold one object file a sound"
echo "PASS"
