# Shared by the Arduino library's tests, after common.sh: the library's zip
# unpacked into a sketchbook, and sketches built there by Debian's
# arduino-builder for the Uno, headless.

# The end of a test sketch's run: asleep with interrupts off, where simavr stops.
sleep_code='cli();
    sleep_enable();
    sleep_cpu();'

# Debian's arduino-core-avr, and what its WString.cpp needs from the compiler there.
arduino_hardware=/usr/share/arduino/hardware
arduino_flags=(-prefs compiler.cpp.extra_flags=-DDECIMAL_DIG=9)

# Skips without the builder, the core or the zip; unpacks the zip into
# $scratch/sketchbook/libraries with Python's zipfile.
#   arduino_sketchbook BUILD_DIR VERSION
arduino_sketchbook() {
    need arduino-builder avr-gcc python3
    [[ -d $arduino_hardware/arduino/avr ]] || skip "arduino-core-avr is not installed"
    zip=$1/romtone-arduino-$2.zip
    [[ -f $zip ]] || fail "the build made no $(basename "$zip")"
    sketchbook=$scratch/sketchbook
    mkdir -p "$sketchbook/libraries" "$scratch/core-cache"
    python3 -c 'import sys, zipfile; zipfile.ZipFile(sys.argv[1]).extractall(sys.argv[2])' "$zip" "$sketchbook/libraries"
}

# Builds SKETCH (its .ino file) for BOARD (the Uno unless given) at -warnings
# all into $scratch/built/NAME, its output in $scratch/built/NAME.log; the
# builder's status is the function's.
#   arduino_build SKETCH [BOARD]
arduino_build() {
    local name
    name=$(basename "$1" .ino)
    rm -rf "$scratch/built/$name"
    mkdir -p "$scratch/built/$name"
    arduino-builder -compile -hardware "$arduino_hardware" -tools "$arduino_hardware/tools/avr" \
        -libraries "$sketchbook/libraries" -fqbn "${2:-arduino:avr:uno}" -warnings all "${arduino_flags[@]}" \
        -build-cache "$scratch/core-cache" -build-path "$scratch/built/$name" "$1" >"$scratch/built/$name.log" 2>&1
}

# A sketch NAME in the sketchbook, the code on standard input, with the sounds
# SOUND... made by romtone-sounds in its src/sounds/.
#   new_sketch ROMTONE_SOUNDS NAME SOUND... <CODE
new_sketch() {
    local sounds=$1 name=$2
    mkdir -p "$sketchbook/$name/src/sounds"
    cat >"$sketchbook/$name/$name.ino"
    if (( $# > 2 )); then
        quiet "$sounds" --section .progmem.data "$sketchbook/$name/src/sounds" "${@:3}"
    fi
}

# The test sketches' two sounds: espeak-ng's speech at 8000 Hz, made 8-bit by
# sox, in $scratch/speech.wav, and a 16-bit 11025 Hz chirp in $scratch/chirp.wav.
speech_and_chirp() {
    need espeak-ng sox
    speak "$scratch/speech-22050.wav" "romtone plays this from flash"
    sox "$scratch/speech-22050.wav" -r 8000 -b 8 "$scratch/speech.wav"
    sox -n -r 11025 -b 16 -c 1 "$scratch/chirp.wav" synth 0.5 sine 300-3000 vol 0.8
}

# IMA ADPCM sounds for sketch NAME, made by romtone-sounds --codec ima in its
# src/sounds/ (the table sounds[]; or with --table TABLE, TABLE[] in TABLE.h in
# src/TABLE/, as a run of romtone-sounds removes from its folder what another
# run wrote there), and in $scratch/ima/expected/ the values pin 11 must take
# for each SOUND, as sox decodes its array (ima_values.py).
#   ima_sketch_sounds ROMTONE_SOUNDS [--table TABLE] NAME SOUND...
ima_sketch_sounds() {
    local sounds=$1 table=sounds
    shift
    if [[ $1 == --table ]]; then table=$2; shift 2; fi
    local folder=$sketchbook/$1/src/$table sound id
    need sox
    mkdir -p "$folder" "$scratch/ima/expected"
    quiet "$sounds" --codec ima --section .progmem.data --header "$table.h" "$folder" "${@:2}"
    for sound in "${@:2}"; do
        id=$(basename "$sound")
        python3 "$here/ima_values.py" "$folder/${id//[^A-Za-z0-9_]/_}.c" "$scratch/ima/expected/$id" \
            || fail "sox does not decode $id as romtone-sounds wrote it"
    done
}

# The sketchbook of arduino_sketchbook, for sketches that simulate runs for
# BOARD (uno or mega); skips without simavr or its header.
#   simavr_sketchbook BUILD_DIR VERSION SOURCE_DIR BOARD
simavr_sketchbook() {
    need avr-objcopy simavr timeout
    need_simavr_header
    arduino_sketchbook "$1" "$2"
    simavr_mmcu "$3" "$4"
}

# vcd_pwm.py's checks of a player's pin, the ramps and OCR2A given back (0) among
# them. simavr draws the pin's edge once the instruction it falls in has run,
# and the player polls and steps on the PWM's own ticks, in step with its
# periods, where calls and returns take 4 clocks: the duty's limit is 3/256
# unless an OPTION gives another.
#   pin_check [OPTION...] TRACE REGISTER PIN ENABLE PWM_HZ SOUND...
pin_check() { python3 "$here/vcd_pwm.py" --mean-pacing --restores 0 --ramps --duty-limit 3 "$@"; }

# For simavr, the .mmcu section of the example's simavr.c (the part, the clock, a
# VCD trace of OCR2A and of OC2A's pin and DDR bit) and of simavr_sketch.c (pin 13,
# pin 2 and the console; on the Leonardo the part, the clock and the trace of
# OCR1AL, PB5 and DDB5 too) for BOARD (uno, mega or leonardo), one after the other, in
# $scratch/BOARD.mmcu.
#   simavr_mmcu SOURCE_DIR BOARD
simavr_mmcu() {
    local part
    local -A flags=([uno]="-mmcu=atmega328p -DLED_PORT='B' -DLED_BIT=5 -DMARK_PORT='D' -DMARK_BIT=2"
                    [mega]="-mmcu=atmega2560 -DLED_PORT='B' -DLED_BIT=7 -DMARK_PORT='E' -DMARK_BIT=4"
                    [leonardo]="-mmcu=atmega32u4 -DLED_PORT='C' -DLED_BIT=7 -DMARK_PORT='D' -DMARK_BIT=1")
    local -a parts=("$1/examples/arduino-uno/simavr.c" "$here/simavr_sketch.c")
    # The Leonardo's player is Timer1's: simavr_sketch.c traces it there, the example's file has none.
    [[ $2 == leonardo ]] && parts=("$here/simavr_sketch.c")
    : >"$scratch/$2.mmcu"
    for part in "${parts[@]}"; do
        # shellcheck disable=SC2086
        avr-gcc ${flags[$2]} -DF_CPU=16000000UL -I"$simavr_header_dir" -c "$part" -o "$scratch/mmcu.o"
        avr-objcopy -O binary -j .mmcu "$scratch/mmcu.o" "$scratch/mmcu-part.bin"
        cat "$scratch/mmcu-part.bin" >>"$scratch/$2.mmcu"
    done
}

# Builds sketch NAME for BOARD (uno, mega: arduino:avr:mega:cpu=atmega2560, or leonardo),
# runs its image in simavr and leaves the trace in $scratch/NAME.vcd and simavr's
# output in $scratch/simavr.log. simavr runs an ELF file made of the image as the
# .hex has it, one .text section (simavr loads an ELF's .text and .data alone,
# and .data right after .text, where a far sound's section lies between them;
# the start-up code copies .data from the image itself), and simavr_mmcu's .mmcu.
#   simulate NAME [BOARD]
simulate() {
    local built=$scratch/built/$1 board=${2:-uno} status=0 start=$EPOCHREALTIME
    local -A fqbn=([uno]=arduino:avr:uno [mega]=arduino:avr:mega:cpu=atmega2560 [leonardo]=arduino:avr:leonardo)
    arduino_build "$sketchbook/$1/$1.ino" "${fqbn[$board]}" || { cat "$built.log" >&2; fail "$1 does not build"; }
    avr-objcopy -I ihex -O binary "$built/$1.ino.hex" "$scratch/$1.bin"
    avr-objcopy -I binary -O elf32-avr --rename-section .data=.text,contents,alloc,load,readonly,code \
        --add-section .mmcu="$scratch/$board.mmcu" --set-section-flags .mmcu=contents,readonly,data \
        "$scratch/$1.bin" "$scratch/$1.elf"
    elf_image_is avr- "$built/$1.ino.elf" "$built/$1.ino.hex" || fail "$1's .hex is not its ELF's image"
    (cd "$scratch" && timeout 120 simavr "$1.elf") >"$scratch/simavr.log" 2>&1 || status=$?
    awk -v start="$start" -v end="$EPOCHREALTIME" -v name="$1" 'BEGIN {printf "%s: built and run in %.2f s\n", name, end - start}'
    (( status == 0 )) || { cat "$scratch/simavr.log" >&2; fail "simavr ended $1 with status $status"; }
    mv "$scratch/player.vcd" "$scratch/$1.vcd" || fail "simavr wrote no trace of $1"
}

# The figure NAME that the last sketch printed on simavr's console.
figure() { sed -n "s/^O:$1 \([0-9]*\)\r\?\$/\1/p" "$scratch/simavr.log" | head -1; }
