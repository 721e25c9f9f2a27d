#!/usr/bin/env bash
# romtone_add_sound_library from the installed package, with each CMake generator
# at hand, on sounds named tone-16.wav, 2beep.wav and "my tone.wav" in a folder
# with a space in its name, at 44100, 11025 and 8000 Hz: the header compiles in
# C99 and in C++11 without a warning (warnings are errors); the library defines
# the names xxd -i gives each file, and each program prints every sound and its
# rate as Python's wave module reads them; a changed sound alone, its rate changed
# too, is converted and compiled again; a sound romtone refuses for its form is
# shaped, and a file no reader takes fails the build with romtone's message and
# romtone-info's lines for it. Then names of one's own
# and awkward file names through both functions, and the configure-time errors of
# both functions, each naming the file.
#   sound_library.sh BUILD_DIR C_COMPILER CXX_COMPILER
source "$(dirname "$0")/common.sh"
build=$1 cc=$2 cxx=$3
need python3 xxd nm

quiet cmake --install "$build" --prefix "$scratch/prefix"
sounds="$scratch/my sounds"
names=(tone-16.wav 2beep.wav "my tone.wav")

# "name count rate values" for each sound, the name as xxd -i gives it.
expected() {
    local file values rate
    for file in "${names[@]}"; do
        values=$(wave_util values "$sounds/$file")
        read -r _ _ rate _ < <(wave_util info "$sounds/$file")
        echo "$(cd "$sounds" && xxd -i "$file" | sed -n 's/^unsigned char \(.*\)\[\] = {$/\1/p') $((${#values} / 2)) $rate $values"
    done
    echo "3 1 1 1"
}

check_programs() {
    local program
    expected >"$scratch/expected"
    for program in show_c show_cxx; do
        "$project/$program" >"$scratch/shown" || fail "$generator: $program failed"
        cmp -s "$scratch/shown" "$scratch/expected" \
            || { diff "$scratch/expected" "$scratch/shown" >&2; fail "$generator: $program $1"; }
    done
}

with_generator() {
    project=$scratch/project
    rm -rf "$sounds" "$project"
    mkdir "$sounds"
    wave_util write "$sounds/tone-16.wav" 1 00107f80ff 44100
    wave_util write "$sounds/2beep.wav" 1 8081 11025
    wave_util write "$sounds/my tone.wav" 1 ff
    quiet cmake -S "$here/sound_library_project" -B "$project" -G "$generator" -DSOUND_DIR="$sounds" \
        -DCMAKE_PREFIX_PATH="$scratch/prefix" -DCMAKE_C_COMPILER="$cc" -DCMAKE_CXX_COMPILER="$cxx" \
        -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
    quiet cmake --build "$project"
    check_programs "does not print the sounds"
    # Nothing but each sound, its length and its rate, under xxd's names.
    nm --defined-only "$project/libsounds.a" | awk 'NF == 3 {print $3}' | sort >"$scratch/symbols"
    { awk '$1 ~ /_wav$/ {print $1; print $1 "_len"; print $1 "_rate"; print $1 "_codec"; print $1 "_samples"}' "$scratch/expected"
      echo sounds; echo sounds_count; } \
        | sort | cmp -s - "$scratch/symbols" \
        || { cat "$scratch/symbols" >&2; fail "$generator: libsounds.a does not define the names xxd -i gives"; }

    # Build tools compare times; a second's gap makes the change visible to any of them.
    sleep 1
    wave_util write "$sounds/tone-16.wav" 1 0102030405060708090a0b0c0d0e0f101112 70000
    quiet cmake --build "$project"
    check_programs "does not print the changed sound"
    converted=$(grep -o 'Converting sound .*' "$scratch/step.log" || true)
    [[ $converted == "Converting sound tone-16.wav for sounds" ]] \
        || fail "$generator: the change of tone-16.wav converted '$converted'"
    compiled=$(grep -o 'Building C object [^ ]*_wav\.c\.o' "$scratch/step.log" | sed 's|.*/||' || true)
    [[ $compiled == tone_16_wav.c.o ]] || fail "$generator: the change of tone-16.wav compiled '$compiled'"

    # A sound touched but unchanged converts once, then nothing, whatever the generator.
    sleep 1
    touch "$sounds/2beep.wav"
    quiet cmake --build "$project"
    converted=$(grep -o 'Converting sound .*' "$scratch/step.log" || true)
    [[ $converted == "Converting sound 2beep.wav for sounds" ]] \
        || fail "$generator: the touch of 2beep.wav converted '$converted'"
    quiet cmake --build "$project"
    if grep -q 'Converting sound' "$scratch/step.log"; then
        fail "$generator: a build after the touch converted again: $(grep -o 'Converting sound .*' "$scratch/step.log")"
    fi

    # A stereo sound, and one with a LIST chunk before its data, are shaped into
    # romtone's form; a file that no reader takes for a sound fails the build with
    # romtone's line, romtone-info's and libsndfile's words.
    sleep 1
    wave_util write "$sounds/2beep.wav" 2 00ff00ff
    quiet cmake --build "$project"
    sleep 1
    wave_util write "$sounds/2beep.wav" 1 8081
    wave_util add-list "$sounds/2beep.wav"
    quiet cmake --build "$project"
    sleep 1
    printf 'no sound' >"$sounds/2beep.wav"
    expect_refused_build "$project" "$generator: a file that is no sound" not_normal \
        "$sounds/2beep.wav: begins with no s, not RIFF" \
        "romtone-sounds does not read $sounds/2beep.wav either: Format not recognised."
}
for_each_generator with_generator

# Names of one's own, and file names that no build tool's rules could hold, through
# both functions: the names given, else xxd's, are what the library defines.
named=$scratch/named
mkdir "$named"
wave_util write "$named/a#b.wav" 1 11
wave_util write "$named/ビープ.wav" 1 22 11025
wave_util write "$named/int" 1 33
cat >"$named/main.c" <<'SOURCE'
#define samplewave hash_sound
#include "a#b.wav.txt"
#undef samplewave
#define samplewave int_sound
#include "int.txt"
#undef samplewave
int main(void) { return hash_sound[0] != 0x11 || int_sound[0] != 0x33; }
SOURCE
cat >"$named/CMakeLists.txt" <<'PROJECT'
cmake_minimum_required(VERSION 3.25)
project(named LANGUAGES C)
find_package(romtone 1 REQUIRED)
romtone_add_sound_library(given SOUNDS "a#b.wav" "ビープ.wav" int NAMES hash_tone beep_jp tone_int)
romtone_add_sound_library(made SOUNDS "a#b.wav" "ビープ.wav")
add_executable(show main.c)
target_compile_options(show PRIVATE -funsigned-char)
romtone_add_sounds(TARGET show SOUNDS "a#b.wav" int)
PROJECT
quiet cmake -S "$named" -B "$named/build" -DCMAKE_PREFIX_PATH="$scratch/prefix" -DCMAKE_C_COMPILER="$cc"
quiet cmake --build "$named/build"
"$named/build/show" || fail "romtone_add_sounds did not embed a#b.wav and int"
# A sound whose file name is its name already (int): configuring again keeps its text.
quiet cmake -S "$named" -B "$named/build"
quiet cmake --build "$named/build"
"$named/build/show" || fail "romtone_add_sounds lost the text of int when configured again"
for library in given made; do
    case $library in
        given) ids="beep_jp hash_tone tone_int" ;;
        made) ids=$(cd "$named" && for file in "a#b.wav" "ビープ.wav"; do
                  xxd -i "$file" | sed -n 's/^unsigned char \(.*\)\[\] = {$/\1/p'; done | sort | tr '\n' ' ') ;;
    esac
    expected=$(for id in $ids $library; do printf '%s\n' "$id" "${id}_len" "${id}_rate" "${id}_codec" "${id}_samples"; done \
                   | sed "s/^${library}_len\$/${library}_count/; /^${library}_\(rate\|codec\|samples\)\$/d" | sort)
    [[ $(nm --defined-only "$named/build/lib$library.a" | awk 'NF == 3 {print $3}' | sort) == "$expected" ]] \
        || fail "lib$library.a does not define $ids and their lengths and rates"
done

# Configure-time errors: "languages|CMake code (\n between lines)|message", in a
# project of their own; @ is the project's folder.
errors=$scratch/errors
mkdir "$errors"
wave_util write "$errors/tone-16.wav" 1 00
wave_util write "$errors/tone_16.wav" 1 00
wave_util write "$errors/int" 1 00
touch "$errors/main.c"
while IFS='|' read -r languages code message; do
    rm -rf "$errors/build"
    printf 'cmake_minimum_required(VERSION 3.25)\nproject(errors LANGUAGES %s)\nfind_package(romtone 1 REQUIRED)\n%b\n' \
        "$languages" "$code" >"$errors/CMakeLists.txt"
    if cmake -S "$errors" -B "$errors/build" -DCMAKE_PREFIX_PATH="$scratch/prefix" -DCMAKE_C_COMPILER="$cc" \
        -DCMAKE_CXX_COMPILER="$cxx" >"$scratch/configure.log" 2>&1; then
        fail "$code: configures"
    fi
    # CMake wraps its messages: compare them with the line ends as spaces.
    message=${message//@/$errors}
    tr -s ' \n' '  ' <"$scratch/configure.log" | grep -qF -- "$message" \
        || { cat "$scratch/configure.log" >&2; fail "$code: no '$message'"; }
done <<'CASES'
C|romtone_add_sound_library(sounds SOUNDS tone-16.wav missing.wav)|romtone_add_sound_library: sounds: no sound file @/missing.wav
C|romtone_add_sound_library(sounds SOUNDS tone-16.wav tone_16.wav)|romtone_add_sound_library: sounds: the sounds @/tone-16.wav and @/tone_16.wav would both give the name tone_16_wav
CXX|romtone_add_sound_library(sounds SOUNDS tone-16.wav)|romtone_add_sound_library: sounds is compiled as C, and this project has not enabled C
C|add_executable(show main.c)\nromtone_add_sounds(TARGET show SOUNDS tone-16.wav missing.wav)|romtone_add_sounds: show: no sound file @/missing.wav
C|romtone_add_sound_library(sounds SOUNDS tone-16.wav NAMES int)|romtone_add_sound_library: sounds: the name "int" of the sound @/tone-16.wav is a keyword of C or C++
C|romtone_add_sound_library(sounds SOUNDS tone-16.wav NAMES class)|romtone_add_sound_library: sounds: the name "class" of the sound @/tone-16.wav is a keyword of C or C++
C|romtone_add_sound_library(sounds SOUNDS int)|romtone_add_sound_library: sounds: the name "int" of the sound @/int is a keyword of C or C++
C|romtone_add_sound_library(sounds SOUNDS tone-16.wav NAMES 9lives)|romtone_add_sound_library: sounds: the name "9lives" of the sound @/tone-16.wav is not a C identifier
C|romtone_add_sound_library(sounds SOUNDS tone-16.wav tone_16.wav NAMES a a_len)|romtone_add_sound_library: sounds: the sounds @/tone-16.wav and @/tone_16.wav would both give the name a_len
C|romtone_add_sound_library(sounds SOUNDS tone-16.wav tone_16.wav NAMES a a_rate)|romtone_add_sound_library: sounds: the sounds @/tone-16.wav and @/tone_16.wav would both give the name a_rate
C|romtone_add_sound_library(sounds SOUNDS tone-16.wav tone_16.wav NAMES a)|romtone_add_sound_library: sounds has 2 SOUNDS and 1 NAMES
C|romtone_add_sound_library(sounds SOUNDS "semi;colon.wav")|romtone_add_sound_library: sounds: the sound path "semi;colon.wav" holds a ";"
C|add_executable(show main.c)\nromtone_add_sounds(TARGET show SOUNDS "semi;colon.wav")|romtone_add_sounds: show: the sound path "semi;colon.wav" holds a ";"
C|romtone_add_sound_library(sounds SOUNDS tone-16.wav NAMES __tone)|romtone_add_sound_library: sounds: the name "__tone" of the sound @/tone-16.wav is reserved
C|romtone_add_sound_library(sounds SOUNDS tone-16.wav NAMES _Tone)|romtone_add_sound_library: sounds: the name "_Tone" of the sound @/tone-16.wav is reserved
C|romtone_add_sound_library(sounds SOUNDS tone-16.wav tone_16.wav NAMES tone Tone)|romtone_add_sound_library: sounds: the sounds @/tone-16.wav and @/tone_16.wav give the names tone and Tone, which differ only in case
C|romtone_add_sound_library(sounds SOUNDS tone-16.wav NAMES sounds_count)|romtone_add_sound_library: sounds: the sound @/tone-16.wav would give the name sounds_count, which the table of include/sounds.h takes
C|romtone_add_sound_library(one SOUNDS tone-16.wav)\nromtone_add_sound_library(two SOUNDS tone_16.wav)|romtone_add_sound_library: two: @/tone_16.wav would give the name tone_16_wav, as @/tone-16.wav does in this directory, and a program that links both would take one for the other; name it otherwise with NAMES
C|add_executable(show main.c)\nromtone_add_sounds(TARGET show SOUNDS tone-16.wav)\nromtone_add_sounds(TARGET show SOUNDS tone_16.wav)|romtone_add_sounds: show: the sounds @/tone-16.wav and @/tone_16.wav would both give the name tone_16_wav
C|romtone_add_sound_library(sounds SOUNDS tone-16.wav RATE 8k)|romtone_add_sound_library: sounds: RATE takes a whole number of Hz, not "8k"
C|romtone_add_sound_library(sounds SOUNDS tone-16.wav FIT -1)|romtone_add_sound_library: sounds: FIT takes a whole number of bytes, not "-1"
C|romtone_add_sound_library(sounds SOUNDS tone-16.wav GAIN loud)|romtone_add_sound_library: sounds: GAIN takes a number of dB, not "loud"
C|romtone_add_sound_library(sounds SOUNDS tone-16.wav GAIN "-1 --section x")|romtone_add_sound_library: sounds: GAIN takes a number of dB, not "-1 --section x"
C|romtone_add_sound_library(sounds SOUNDS tone-16.wav CODEC mp3)|romtone_add_sound_library: sounds: CODEC takes pcm or ima, not "mp3"
C|romtone_add_sound_library(sounds SOUNDS tone-16.wav RATE 8000 FIT 30000)|romtone_add_sound_library: sounds: RATE and FIT both set the rate: give one of them
C|romtone_add_sound_library(sounds SOUNDS tone-16.wav FIT 30000 FIT_TARGET show FLASH 32256)|romtone_add_sound_library: sounds: FIT and FIT_TARGET both set the rate: give one of them
C|romtone_add_sound_library(sounds SOUNDS tone-16.wav FIT_TARGET show)|romtone_add_sound_library: sounds: FIT_TARGET fits the sounds to what show leaves of the board's flash: give that flash with FLASH <bytes>
C|romtone_add_sound_library(sounds SOUNDS tone-16.wav FLASH 32256)|romtone_add_sound_library: sounds: FLASH is the flash that FIT_TARGET's firmware leaves the sounds: give FIT_TARGET <firmware> with it, or FIT <bytes> alone
C|romtone_add_sound_library(sounds SOUNDS tone-16.wav FIT_TARGET show FLASH 32k)|romtone_add_sound_library: sounds: FLASH takes a whole number of bytes, not "32k"
C|romtone_add_sound_library(sounds SOUNDS tone-16.wav FIT_TARGET shown FLASH 32256)|romtone_add_sound_library: sounds: FIT_TARGET names shown, which is no target of this directory
C|romtone_add_sound_library(sounds SOUNDS tone-16.wav FIT_TARGET show FLASH 32256)\nadd_library(show STATIC main.c)|romtone_add_sound_library: sounds: FIT_TARGET names show, which is no executable of this directory
C|romtone_add_sound_library(sounds SOUNDS tone-16.wav FIT_TARGET show FLASH 32256)\nadd_executable(show main.c)|romtone_add_sound_library: sounds: FIT_TARGET names show, which does not link sounds
C|romtone_add_sound_library(sounds SOUNDS tone-16.wav GAIN 3 NORMALIZE)|romtone_add_sound_library: sounds: NORMALIZE sets the gain itself, the peak at full scale: give GAIN or NORMALIZE, not both
C|romtone_add_sound_library(sounds SOUNDS tone-16.wav FIT)|romtone_add_sound_library: unexpected arguments: FIT
C|romtone_add_sound_library(sounds SOUNDS tone-16.wav SECTION .progmem.data FAR)|romtone_add_sound_library: sounds: FAR puts the sounds in a section of its own, .romtone_far: give SECTION or FAR, not both
C|romtone_add_sound_library(sounds SOUNDS tone-16.wav tone_16.wav NAMES a a_part3 FAR)|romtone_add_sound_library: sounds: the sounds @/tone-16.wav and @/tone_16.wav would both give the name a_part3
CASES

# Paths that a build tool's rules cannot hold, or that CMake's lists join, each
# refused when configuring, naming the sound: the files (a space between two),
# the path named as given, and what it holds, a tab between each.
while IFS=$'\t' read -r files named held; do
    rm -rf "$errors/build" "$errors"/*.wav
    arguments=""
    for file in $files; do
        wave_util write "$errors/$file" 1 00
        arguments+=" [==[$file]==]"
    done
    printf 'cmake_minimum_required(VERSION 3.25)\nproject(errors LANGUAGES C)\nfind_package(romtone 1 REQUIRED)\n%s\n' \
        "romtone_add_sound_library(sounds SOUNDS$arguments)" >"$errors/CMakeLists.txt"
    if cmake -S "$errors" -B "$errors/build" -DCMAKE_PREFIX_PATH="$scratch/prefix" -DCMAKE_C_COMPILER="$cc" \
        >"$scratch/configure.log" 2>&1; then
        fail "the sounds $files: configure"
    fi
    message="romtone_add_sound_library: sounds: the sound path \"${named//@/$errors}\" holds a \"$held\""
    tr -s ' \n' '  ' <"$scratch/configure.log" | grep -qF -- "$message" \
        || { cat "$scratch/configure.log" >&2; fail "the sounds $files: no '$message'"; }
done <<'CASES'
$<1:x>.wav x.wav	@/$<1:x>.wav	$
a$(x).wav	@/a$(x).wav	$
a:b.wav	@/a:b.wav	:
a|b.wav	@/a|b.wav	|
a\b.wav	@/a\b.wav	\
a[b.wav c]d.wav	a[b.wav	[
CASES
echo "PASS"
