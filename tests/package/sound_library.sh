#!/usr/bin/env bash
# romtone_add_sound_library from the installed package, with each CMake generator
# at hand, on sounds named tone-16.wav, 2beep.wav and "my tone.wav" in a folder
# with a space in its name: the header compiles in C99 and in C++11 without a
# warning (warnings are errors); the library defines the names xxd -i gives each
# file, and each program prints every sound as Python's wave module reads it; a
# changed sound alone is converted and compiled again; a sound romtone refuses
# fails the build with romtone's message. Then the configure-time errors of both
# functions, each naming the file.
#   sound_library.sh BUILD_DIR C_COMPILER CXX_COMPILER
source "$(dirname "$0")/common.sh"
build=$1 cc=$2 cxx=$3
need python3 xxd nm

quiet cmake --install "$build" --prefix "$scratch/prefix"
sounds="$scratch/my sounds"
names=(tone-16.wav 2beep.wav "my tone.wav")
generators=("Unix Makefiles")
if command -v ninja >/dev/null; then generators+=(Ninja); fi

# "name count values" for each sound, the name as xxd -i gives it.
expected() {
    local file values
    for file in "${names[@]}"; do
        values=$(wave_util values "$sounds/$file")
        echo "$(cd "$sounds" && xxd -i "$file" | sed -n 's/^unsigned char \(.*\)\[\] = {$/\1/p') $((${#values} / 2)) $values"
    done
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

for generator in "${generators[@]}"; do
    project=$scratch/project
    rm -rf "$sounds" "$project"
    mkdir "$sounds"
    wave_util write "$sounds/tone-16.wav" 1 00107f80ff
    wave_util write "$sounds/2beep.wav" 1 8081
    wave_util write "$sounds/my tone.wav" 1 ff
    quiet cmake -S "$here/sound_library_project" -B "$project" -G "$generator" -DSOUND_DIR="$sounds" \
        -DCMAKE_PREFIX_PATH="$scratch/prefix" -DCMAKE_C_COMPILER="$cc" -DCMAKE_CXX_COMPILER="$cxx" \
        -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
    quiet cmake --build "$project"
    check_programs "does not print the sounds"
    # Nothing but each sound, its length and its rate, under xxd's names.
    nm --defined-only "$project/libsounds.a" | awk 'NF == 3 {print $3}' | sort >"$scratch/symbols"
    awk '{print $1; print $1 "_len"; print $1 "_rate"}' "$scratch/expected" | sort | cmp -s - "$scratch/symbols" \
        || { cat "$scratch/symbols" >&2; fail "$generator: libsounds.a does not define the names xxd -i gives"; }

    # Build tools compare times; a second's gap makes the change visible to any of them.
    sleep 1
    wave_util write "$sounds/tone-16.wav" 1 0102030405060708090a0b0c0d0e0f101112
    quiet cmake --build "$project"
    check_programs "does not print the changed sound"
    converted=$(grep -o 'Converting sound .*' "$scratch/step.log" || true)
    [[ $converted == "Converting sound tone-16.wav for sounds" ]] \
        || fail "$generator: the change of tone-16.wav converted '$converted'"
    compiled=$(grep -o 'Building C object [^ ]*_wav\.c\.o' "$scratch/step.log" | sed 's|.*/||' || true)
    [[ $compiled == tone_16_wav.c.o ]] || fail "$generator: the change of tone-16.wav compiled '$compiled'"

    sleep 1
    wave_util write "$sounds/2beep.wav" 2 00ff00ff
    if cmake --build "$project" >"$scratch/failed.log" 2>&1; then
        fail "$generator: a stereo sound does not fail the build"
    fi
    grep -qF "can't open single channel wave file" "$scratch/failed.log" \
        || { cat "$scratch/failed.log" >&2; fail "$generator: a stereo sound fails without romtone's message"; }
done

# Configure-time errors: "languages|CMake code (\n between lines)|message", in a
# project of their own; @ is the project's folder.
errors=$scratch/errors
mkdir "$errors"
wave_util write "$errors/tone-16.wav" 1 00
wave_util write "$errors/tone_16.wav" 1 00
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
CASES
echo "PASS"
