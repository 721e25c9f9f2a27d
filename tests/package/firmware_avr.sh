#!/usr/bin/env bash
# romtone-sounds --firmware for the AVR boards, installed, with no compiler on
# its PATH: each .hex is read back by avr-objcopy (which checks every record's
# checksum), made an ELF file of that image alone with the .mmcu section of
# examples/arduino-uno/simavr.c (its trace of OCR2A, the pin and its DDR bit),
# and run in simavr by simavr_buttons.c, which pulls button pins low. On the
# Uno: at power-on beep.wav then chime.wav, every value at its rate on pin 11
# (vcd_pwm.py); pin 2 low for 50 ms plays beep.wav again, whole; pin 3 then
# pin 2 during chime.wav stops it and plays beep.wav from its start
# (vcd_restart.py). On the Mega, a sound that lies past 64 KiB plays whole at
# power-on on pin 10, and pin 22 plays the first again (its duty within 4/256). --fit board fills the
# Uno's 32256 bytes to within a few bytes in PCM and a block (256 bytes) in IMA
# ADPCM, no byte past them.
#   firmware_avr.sh BUILD_DIR SOURCE_DIR CC
source "$(dirname "$0")/common.sh"
build=$1 source=$2 cc=$3
need avr-gcc avr-objcopy python3 sox timeout
need_simavr_header
[[ -f $build/firmware/player-atmega328p.bin ]] || fail "the build made no player-atmega328p.bin, with avr-gcc installed"

"$cc" -Wall -Wextra -Wpedantic "$here/simavr_buttons.c" -o "$scratch/simavr_buttons" -lsimavr \
    || fail "simavr_buttons.c does not build against libsimavr"
quiet cmake --install "$build" --prefix "$scratch/prefix"
mkdir "$scratch/no-compiler"
# The installed command, with nothing on its PATH.
sounds() { PATH=$scratch/no-compiler "$scratch/prefix/bin/romtone-sounds" "$@"; }

# FIRMWARE.hex as an ELF file that simavr runs, and the .mmcu section for PART.
#   hex_elf FIRMWARE PART
hex_elf() {
    avr-gcc -mmcu="$2" -DF_CPU=16000000UL -I"$simavr_header_dir" -c "$source/examples/arduino-uno/simavr.c" -o "$scratch/mmcu.o"
    avr-objcopy -O binary -j .mmcu "$scratch/mmcu.o" "$scratch/$2.mmcu"
    avr-objcopy -I ihex -O binary "$scratch/$1.hex" "$scratch/$1.bin" || fail "avr-objcopy does not read $1.hex"
    avr-objcopy -I binary -O elf32-avr --rename-section .data=.text,contents,alloc,load,readonly,code \
        --add-section .mmcu="$scratch/$2.mmcu" --set-section-flags .mmcu=contents,readonly,data \
        "$scratch/$1.bin" "$scratch/$1.elf"
}

# Runs FIRMWARE.elf for PART until END_MS with the PRESSes of simavr_buttons.
#   run FIRMWARE PART END_MS [PORT BIT FROM_MS TO_MS]...
run() {
    local name=$1
    shift
    (cd "$scratch" && timeout 120 "$scratch/simavr_buttons" "$name.elf" "$@") >"$scratch/simavr.log" 2>&1 \
        || { cat "$scratch/simavr.log" >&2; fail "simavr_buttons ended $name with a failure"; }
    mv "$scratch/player.vcd" "$scratch/$name.vcd" || fail "simavr wrote no trace of $name"
}

beep=$source/examples/beep.wav chime=$source/examples/chime.wav
sounds --board uno --firmware "$scratch/uno.hex" "$beep" "$chime" || fail "romtone-sounds wrote no Uno firmware"
hex_elf uno atmega328p
run uno atmega328p 1000 D 2 500 550
python3 "$here/vcd_pwm.py" --mean-pacing --restores 0 --ramps --duty-limit 3 "$scratch/uno.vcd" OCR2A PB3 DDB3 62500 \
    "$beep" "$chime" "$beep" || fail "the Uno's pin 11 did not play the sounds at power-on and beep.wav on pin 2"
run uno atmega328p 1500 D 3 1000 1050 D 2 1100 1150
python3 "$here/vcd_restart.py" "$scratch/uno.vcd" OCR2A 0.95 1.1 "$chime" "$beep" \
    || fail "pin 2 did not stop chime.wav and play beep.wav from its start"

# 72000 bytes: past 64 KiB of the Mega's flash, whatever the player's size.
sox -n -r 8000 -b 8 -c 1 "$scratch/long.wav" synth 9 sine 300:900 vol 0.5
sounds --board mega --firmware "$scratch/mega.hex" "$beep" "$scratch/long.wav" || fail "romtone-sounds wrote no Mega firmware"
grep -q '^:02000004000' "$scratch/mega.hex" || fail "mega.hex has no extended linear address record"
hex_elf mega atmega2560
run mega atmega2560 10000 A 0 9500 9550
# The button's sound plays from the interrupt, whose entry and return take the
# ATmega2560 a clock more each (a 3-byte return address), which simavr draws the
# pin's edges after: its duty within 4/256, as arduino_mega.sh's interrupt leaves
# out the duty altogether.
python3 "$here/vcd_pwm.py" --mean-pacing --restores 0 --ramps --duty-limit 4 "$scratch/mega.vcd" OCR2A PB4 DDB4 62500 \
    "$beep" "$scratch/long.wav" "$beep" || fail "the Mega's pin 10 did not play a sound past 64 KiB, and pin 22's"

# --fit board: what the image leaves, filled, and nothing past the Uno's 32256 bytes.
sox -n -r 44100 -b 16 -c 1 "$scratch/second.wav" synth 1 sine 440 vol 0.5
sox -n -r 44100 -b 16 -c 1 "$scratch/seconds.wav" synth 2 sine 440 vol 0.5
declare -A fit_sound=([pcm]=second [ima]=seconds) within=([pcm]=4 [ima]=256)
for codec in pcm ima; do
    sounds --board uno --firmware "$scratch/fit.hex" --codec $codec --fit board "$scratch/${fit_sound[$codec]}.wav" \
        >"$scratch/fit.log" || { cat "$scratch/fit.log" >&2; fail "--fit board refused a $codec sound"; }
    avr-objcopy -I ihex -O binary "$scratch/fit.hex" "$scratch/fit.bin" || fail "avr-objcopy does not read fit.hex"
    size=$(stat -c %s "$scratch/fit.bin")
    echo "--fit board, $codec: $size of 32256 bytes, $((32256 - size)) left ($(head -n 1 "$scratch/fit.log"))"
    (( size <= 32256 )) || fail "the $codec image ends at $size, past the Uno's 32256 bytes"
    (( 32256 - size < within[$codec] )) || fail "the $codec image leaves $((32256 - size)) bytes, not fewer than ${within[$codec]}"
done
echo "PASS"
