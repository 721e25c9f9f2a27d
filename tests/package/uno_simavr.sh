#!/usr/bin/env bash
# The Arduino Uno example, built against the installed package (warnings are
# errors), played in simavr: player_simavr.elf, the board's program with the
# .mmcu section of simavr.c, which player.elf and player.hex do not carry, asks
# simavr for a VCD trace of OCR2A, of pin PB3 and of DDB3, which makes it an
# output. From the trace, for each sound against what Python's wave module
# reads (vcd_pwm.py): every value written to OCR2A in order, each sound framed
# by silence, ramps to it and back (steps of 1 a PWM period, the pin's duty
# following them) and OCR2A given back (0), the mean interval between writes within
# 0.2 % of 1/rate (the player polls Timer1's flag in a loop of 3 clocks, which
# spaces the writes of 11025 Hz 1449 or 1452 clocks apart about the 1451 that
# Timer1 counts), and the duty of PB3, driven, over the whole PWM periods of
# each sample within 2/256 of its value. It prints the figures. The firmware
# ends the run itself, asleep with interrupts off.
# With BOARD mega (mega_simavr.sh), the same for examples/arduino-mega, the
# Mega 2560's, on pin 10: PB4 and DDB4, the duty within 3/256: there simavr
# draws an edge at the end of a call or a return of 5 clocks, and the same
# ramp measures 1.94/256 or 2.04/256 over its worst 8 periods as the start-up
# takes a few clocks more or less (a byte of RAM more to clear).
#   uno_simavr.sh BUILD_DIR SOURCE_DIR [BOARD]
source "$(dirname "$0")/common.sh"
build=$1 source=$2 board=${3:-uno}
need avr-gcc avr-objcopy avr-objdump python3 timeout
need_simavr_header
declare -A folder=([uno]=arduino-uno [mega]=arduino-mega) pin=([uno]="PB3 DDB3" [mega]="PB4 DDB4")
declare -A duty_limit=([uno]=2 [mega]=3)

quiet cmake --install "$build" --prefix "$scratch/prefix"
quiet cmake -S "$source/examples/${folder[$board]}" -B "$scratch/uno" --toolchain avr.cmake \
    -DCMAKE_PREFIX_PATH="$scratch/prefix" -DCMAKE_COMPILE_WARNING_AS_ERROR=ON -DSIMAVR_MCU_SECTION_DIR="$simavr_header_dir"
quiet cmake --build "$scratch/uno"
uno=$scratch/uno
[[ -f $uno/player_simavr.elf ]] || fail "the example made no player_simavr.elf with simavr's header in $simavr_header_dir"

# The simulated program is the board's: the same flash image, and only it has .mmcu.
elf_image_is avr- "$uno/player_simavr.elf" "$uno/player.hex" .text .data \
    || fail "player_simavr.elf does not hold the image of player.hex"
avr-objdump -h "$uno/player_simavr.elf" | grep -q ' \.mmcu ' || fail "player_simavr.elf has no .mmcu section"
if avr-objdump -h "$uno/player.elf" | grep -q ' \.mmcu '; then fail "player.elf has a .mmcu section"; fi

# simavr writes the trace in the folder it runs in.
status=0 start=$EPOCHREALTIME
(cd "$uno" && timeout 60 simavr player_simavr.elf) >"$scratch/simavr.log" 2>&1 || status=$?
awk -v start="$start" -v end="$EPOCHREALTIME" 'BEGIN {printf "simavr ran for %.2f s\n", end - start}'
(( status == 0 )) || { cat "$scratch/simavr.log" >&2; fail "simavr ended with status $status"; }
[[ -s $uno/player.vcd ]] || { cat "$scratch/simavr.log" >&2; fail "simavr wrote no player.vcd"; }
# shellcheck disable=SC2086
python3 "$here/vcd_pwm.py" --mean-pacing --restores 0 --ramps --duty-limit "${duty_limit[$board]}" "$uno/player.vcd" OCR2A ${pin[$board]} 62500 \
    "$source/examples/beep.wav" "$source/examples/chime.wav" \
    || fail "the $board's pin did not play beep.wav and chime.wav as Python's wave module reads them"
echo "PASS"
