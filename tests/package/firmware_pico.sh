#!/usr/bin/env bash
# romtone-sounds --board pico --firmware, installed, with no compiler on its
# PATH. The .uf2 is read by picotool (ROMTONE_PICOTOOL_DIR, where it is
# installed): its family, the program's name and a line naming the sounds in
# its program information; copies with block 0's family or block 1's flash
# address changed are not taken for it. The very file runs in rp2040js
# (tests/package/rp2040js, after npm ci there), which has no boot ROM, traced at
# GPIO 15 (vcd_pwm.py): at power-on beep.wav then chime.wav, every value at its
# rate; GP2 held low for 50 ms (trace_pwm.js's --press, the pin's pull-up
# otherwise) plays beep.wav again, whole; GP3 then GP2 during chime.wav stops
# it and plays beep.wav from its start (vcd_restart.py). --fit board fills the
# Pico's 2 MiB to within a hertz's samples in PCM (5 bytes, of a 5 s sound) and
# a block (256 bytes) in IMA ADPCM, no byte past them, and picotool reads it.
#   firmware_pico.sh BUILD_DIR SOURCE_DIR
source "$(dirname "$0")/common.sh"
build=$1 source=$2
need node python3 sox xxd timeout
[[ -n ${PICO_SDK_PATH:-} ]] || skip "PICO_SDK_PATH does not name the Pico SDK"
picotool=${ROMTONE_PICOTOOL_DIR:-}/bin/picotool
[[ -x $picotool ]] || skip "ROMTONE_PICOTOOL_DIR does not name where picotool is installed (.ci/run builds it from its source)"
[[ -d $here/rp2040js/node_modules/rp2040js ]] || skip "rp2040js is not installed: run npm ci in tests/package/rp2040js"
[[ -f $build/firmware/player-rp2040.bin ]] || fail "the build made no player-rp2040.bin, with the Pico SDK at hand"

quiet cmake --install "$build" --prefix "$scratch/prefix"
mkdir "$scratch/no-compiler"
sounds() { PATH=$scratch/no-compiler "$scratch/prefix/bin/romtone-sounds" "$@"; }

beep=$source/examples/beep.wav chime=$source/examples/chime.wav
sounds --board pico --firmware "$scratch/pico.uf2" "$beep" "$chime" >"$scratch/written.log" \
    || fail "romtone-sounds wrote no Pico firmware"
cat "$scratch/written.log"

# ---- picotool's reading ----
"$picotool" info -a "$scratch/pico.uf2" >"$scratch/info.txt" 2>&1 || { cat "$scratch/info.txt" >&2; fail "picotool info failed"; }
for line in "family ID 'rp2040'" '^ name: +romtone-player$' '^ features: +sounds: 1 beep_wav on GP2, 2 chime_wav on GP3$' \
    '^ 15: +Speaker'; do
    grep -qE "$line" "$scratch/info.txt" || { cat "$scratch/info.txt" >&2; fail "picotool info shows no \"$line\""; }
done
# Block 0's family, block 1's target address: each turned over, picotool no longer reads the program.
for offset in 28 $((512 + 13)); do
    cp "$scratch/pico.uf2" "$scratch/changed.uf2"
    byte=$(xxd -p -s "$offset" -l 1 "$scratch/pico.uf2")
    printf %02x $((16#$byte ^ 0xff)) | xxd -r -p | dd of="$scratch/changed.uf2" bs=1 seek="$offset" conv=notrunc status=none
    "$picotool" info -a "$scratch/changed.uf2" >"$scratch/changed.txt" 2>&1 || true
    if grep -q romtone-player "$scratch/changed.txt"; then
        cat "$scratch/changed.txt" >&2
        fail "picotool takes a .uf2 changed at byte $offset for the program"
    fi
done

# ---- In rp2040js, the file as written ----
# Runs pico.uf2 for at most SECONDS with the PRESSes, tracing GPIO 15 into TRACE.
#   run_pico TRACE SECONDS [--press GPIO FROM_MS TO_MS]...
run_pico() {
    timeout 300 node "$here/rp2040js/trace_pwm.js" "${@:3}" "$scratch/pico.uf2" "$1" 15 "$2" \
        || fail "rp2040js did not play the firmware"
}
run_pico "$scratch/press.vcd" 2 --press 2 600 650
python3 "$here/vcd_pwm.py" --mean-pacing "$scratch/press.vcd" CC GPIO15 GPIO15_DRIVEN 488281.25 "$beep" "$chime" "$beep" \
    || fail "GPIO 15 did not play the sounds at power-on and beep.wav on GP2"
# chime.wav from GP3 at 600 ms plays from about 620 ms; GP2 at 700 ms stops it.
run_pico "$scratch/restart.vcd" 2 --press 3 600 650 --press 2 700 750
python3 "$here/vcd_restart.py" --cut "$scratch/restart.vcd" CC 0.6 0.7 "$chime" "$beep" \
    || fail "GP2 did not stop chime.wav and play beep.wav from its start"

# ---- --fit board: what the image leaves of the 2 MiB, filled ----
flash=2097152
# 5 s and 10 s at the player's top rate, fitted below it; a hertz more is 5 bytes more in PCM.
sox -n -r 488281 -b 16 -c 1 "$scratch/five.wav" synth 5 sine 440 vol 0.5
sox -n -r 488281 -b 16 -c 1 "$scratch/ten.wav" synth 10 sine 440 vol 0.5
declare -A fit_sound=([pcm]=five [ima]=ten) within=([pcm]=6 [ima]=256)
for codec in pcm ima; do
    sounds --board pico --firmware "$scratch/fit.uf2" --codec $codec --fit board "$scratch/${fit_sound[$codec]}.wav" \
        >"$scratch/fit.log" || { cat "$scratch/fit.log" >&2; fail "--fit board refused a $codec sound"; }
    node "$here/rp2040js/uf2.js" "$scratch/fit.uf2" "$scratch/fit.bin" || fail "the $codec fit.uf2 is no Pico image"
    "$picotool" info "$scratch/fit.uf2" >"$scratch/info.txt" 2>&1 && grep -q "binary end: *0x10" "$scratch/info.txt" \
        || { cat "$scratch/info.txt" >&2; fail "picotool does not read the $codec fit.uf2"; }
    end=$(( $(grep -oE 'binary end: *0x[0-9a-f]+' "$scratch/info.txt" | grep -oE '0x[0-9a-f]+') - 0x10000000 ))
    echo "--fit board, $codec: $end of $flash bytes, $((flash - end)) left ($(head -n 1 "$scratch/fit.log"))"
    (( end <= flash )) || fail "the $codec image ends at $end, past the Pico's $flash bytes"
    (( flash - end < within[$codec] )) || fail "the $codec image leaves $((flash - end)) bytes, not fewer than ${within[$codec]}"
done
echo "PASS"
