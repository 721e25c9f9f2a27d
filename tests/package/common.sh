# Shared by the package tests: a scratch folder removed on exit, a skip when a
# tool is missing (status 77, which CTest reports as skipped), and quiet steps
# that show their output only when they fail.
set -euo pipefail

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
wave_util() { python3 "$here/wave_util.py" "$@"; }

# The command's failure lines as the command defines them, without their line end:
# the one named message_NAME, or with no NAME all of them.
command_message() {
    sed -n "s/^inline constexpr char message_${1:-[a-z_]*}\[\] = \"\(.*\)\\\\n\";\$/\1/p" "$here"/../../converter/*/*messages.h
}

# Skips the test, saying why: status 77, which CTest reports as skipped. The
# reason also goes, under the test's name, to the file ROMTONE_SKIPPED names
# (tests/CMakeLists.txt), which ctest shows at the end of its output.
#   skip REASON...
skip() {
    echo "SKIP: $*"
    if [[ -n ${ROMTONE_SKIPPED:-} ]]; then
        echo "${ROMTONE_TEST_NAME:-$(basename "$0")}: $*" >>"$ROMTONE_SKIPPED"
    fi
    exit 77
}

# Skips the test unless each TOOL is on PATH.
#   need TOOL...
need() {
    local tool
    for tool in "$@"; do
        command -v "$tool" >/dev/null || skip "$tool is not installed"
    done
}

# Ends the test as failed, saying why: status 1, which CTest reports as a failure.
# The commands' own failures are print_failure and say_failure in their code.
#   fail REASON...
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Runs a command, showing its output only when it fails.
quiet() {
    if ! "$@" >"$scratch/step.log" 2>&1; then
        cat "$scratch/step.log" >&2
        fail "$*"
    fi
}

# The symbol NAME of the object, archive or linked ELF file FILE, as the objdump of the
# binutils PREFIX (arm-none-eabi-, say; empty for the build machine's own) sees it:
# "address size section", address and size in hexadecimal; nothing when there is none.
#   symbol PREFIX FILE NAME
symbol() {
    "${1}objdump" -t "$2" | awk -v name="$3" '$NF == name {print $1, $(NF-1), $(NF-2); exit}'
}

# The folder of simavr's avr_mcu_section.h, which a firmware includes for the .mmcu
# section that tells simavr the part, the clock and what to trace: include/simavr/avr
# beside the simavr on PATH, where examples/arduino-uno looks for it, which is told
# this folder. Sets $simavr_header_dir; skips without simavr or the header.
need_simavr_header() {
    need simavr
    local prefix
    prefix=$(dirname "$(dirname "$(command -v simavr)")")
    simavr_header_dir=$prefix/include/simavr/avr
    [[ -f $simavr_header_dir/avr_mcu_section.h ]] || skip "simavr's avr_mcu_section.h is not in $simavr_header_dir"
}

# Whether IMAGE, the file that goes to the board, is the flash image of the linked
# ELF file ELF: the bytes that the objcopy of the binutils PREFIX lays out of ELF's
# SECTIONs (or of all it loads, where none is given), against IMAGE's as Intel hex,
# as UF2 (decoded by rp2040js/uf2.js, whose payloads of 256 bytes end the ELF's in
# zeros) or as they are. IMAGE's bytes are left in $scratch/image.bin.
#   elf_image_is PREFIX ELF IMAGE [SECTION...]
elf_image_is() {
    local prefix=$1 elf=$2 image=$3 section only=()
    for section in "${@:4}"; do only+=(-j "$section"); done
    "${prefix}objcopy" -O binary "${only[@]}" "$elf" "$scratch/elf.bin" || return 1
    case $image in
        *.hex) "${prefix}objcopy" -I ihex -O binary "$image" "$scratch/image.bin" ;;
        *.uf2)
            node "$here/rp2040js/uf2.js" "$image" "$scratch/image.bin" \
                && truncate -s $(( ($(stat -c %s "$scratch/elf.bin") + 255) / 256 * 256 )) "$scratch/elf.bin" ;;
        *) cp "$image" "$scratch/image.bin" ;;
    esac || return 1
    cmp -s "$scratch/elf.bin" "$scratch/image.bin"
}

# Runs FUNCTION once for each CMake generator at hand (Unix Makefiles, and Ninja
# where it is installed), with $generator naming it.
#   for_each_generator FUNCTION
for_each_generator() {
    local generators=("Unix Makefiles")
    if command -v ninja >/dev/null; then generators+=(Ninja); fi
    for generator in "${generators[@]}"; do "$1"; done
}

# A build of PROJECT_DIR in which romtone refuses a sound: the build fails, and its
# output holds, each as a whole line, romtone's message_NAME (converter/core/messages.h)
# and every LINE given after it. WHAT names the case in a failure.
#   expect_refused_build PROJECT_DIR WHAT NAME [LINE...]
expect_refused_build() {
    local project=$1 what=$2 message line
    message=$(command_message "$3")
    [[ -n $message ]] || fail "converter/core/messages.h defines no message_$3"
    if cmake --build "$project" >"$scratch/failed.log" 2>&1; then
        fail "$what does not fail the build"
    fi
    for line in "$message" "${@:4}"; do
        grep -qxF -- "$line" "$scratch/failed.log" \
            || { cat "$scratch/failed.log" >&2; fail "$what fails the build without '$line'"; }
    done
}

# espeak-ng's voice saying TEXT, at its 22050 Hz, in the file OUT.
#   speak OUT TEXT
speak() {
    # Its sound server's files go to the scratch folder, not the user's home and /tmp.
    mkdir -p -m 700 "$scratch/espeak-home" "$scratch/espeak-run"
    HOME=$scratch/espeak-home XDG_RUNTIME_DIR=$scratch/espeak-run espeak-ng -w "$1" "$2"
}

# Three sounds of a user's kinds in $scratch: espeak-ng's voice at 22050 Hz
# (voice.wav), a plucked chord as an MP3 that ffmpeg makes (chord.mp3, from a
# 44.1 kHz stereo chord.wav) and a 48 kHz hum as a FLAC (hum.flac); and 20 s of
# each (long-voice.wav, long-chord.wav, long-hum.wav), for a Mega's flash.
#   users_sounds
users_sounds() {
    speak "$scratch/voice.wav" "the door is open, please close the door, thank you"
    sox -n -r 44100 -c 2 "$scratch/chord.wav" synth 1.5 pluck C4 pluck E4 vol 0.7
    ffmpeg -loglevel error -y -i "$scratch/chord.wav" "$scratch/chord.mp3"
    sox -n -r 48000 -c 1 -b 16 "$scratch/hum.wav" synth 2 sine 220 vol 0.5
    ffmpeg -loglevel error -y -i "$scratch/hum.wav" "$scratch/hum.flac"
    local kind
    for kind in voice chord hum; do sox "$scratch/$kind.wav" "$scratch/long-$kind.wav" repeat 20 trim 0 20; done
}
