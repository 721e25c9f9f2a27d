#!/usr/bin/env bash
# The CMake functions of the installed package turned against their user, each case
# run as a hostile user would run it, the project's folder compared before and
# after: code in SECTION, a SECTION that a list splits into a folder, NAMES that do
# not reach romtone-sounds whole, names of the C library and of the header's
# macros, a Windows device, a table that takes another library's name, and a build
# folder holding "#" each fail configuring with one message that names the cause,
# nothing written; an in-source build leaves the user's own sounds.c and
# beep_wav.c as they were, and a SECTION with "$" reaches the object file, with
# each CMake generator at hand. The names refused matter to a real program: an
# array named puts, as romtone-sounds would have written it, in an archive linked
# before the C library, crashes a program that calls puts, while the near names
# that romtone-sounds takes give a program that runs.
#   sound_functions_hostile.sh BUILD_DIR C_COMPILER
source "$(dirname "$0")/common.sh"
build=$1 cc=$2
need python3 objdump

quiet cmake --install "$build" --prefix "$scratch/prefix"
sounds_command=$scratch/prefix/bin/romtone-sounds

# Every path below a folder, with a file's checksum, sorted.
#   contents FOLDER
contents() {
    (cd "$1" && find . | LC_ALL=C sort | while IFS= read -r path; do
        if [[ -f $path ]]; then echo "$path $(sha256sum <"$path")"; else echo "$path"; fi
    done)
}

# A project in PROJECT of the CMake code given, with beep.wav and click.wav beside it.
#   make_project PROJECT CODE
make_project() {
    rm -rf "$1"
    mkdir -p "$1"
    wave_util write "$1/beep.wav" 1 00107f80ff
    wave_util write "$1/click.wav" 1 8081 11025
    printf 'cmake_minimum_required(VERSION 3.25)\nproject(hostile LANGUAGES C)\nfind_package(romtone 1 REQUIRED)\n%b\n' \
        "$2" >"$1/CMakeLists.txt"
}

# Configure-time refusals: "CMake code (\n between lines)|message"; @ is the
# project's folder. Configuring fails with that one message, and the project's
# folder is as it was.
project=$scratch/project
while IFS='|' read -r code message; do
    make_project "$project" "$code"
    before=$(contents "$project")
    if cmake -S "$project" -B "$scratch/build" -DCMAKE_PREFIX_PATH="$scratch/prefix" -DCMAKE_C_COMPILER="$cc" \
        >"$scratch/configure.log" 2>&1; then
        fail "$code: configures"
    fi
    rm -rf "$scratch/build"
    message=${message//@/$project}
    tr -s ' \n' '  ' <"$scratch/configure.log" | grep -qF -- "$message" \
        || { cat "$scratch/configure.log" >&2; fail "$code: no '$message'"; }
    (($(grep -c "CMake Error" "$scratch/configure.log") == 1)) \
        || { cat "$scratch/configure.log" >&2; fail "$code: more than one error"; }
    [[ $(contents "$project") == "$before" ]] || fail "$code: the project's folder changed"
    [[ ! -e $project/made ]] || fail "$code: made a folder of the section's name"
done <<'CASES'
romtone_add_sound_library(sounds SOUNDS beep.wav SECTION ".rodata.snd#*/ __attribute__((constructor)) static void pwned(void) {} /*")|romtone_add_sound_library: sounds: the section name ".rodata.snd#*/ __attribute__((constructor)) static void pwned(void) {} /*" is not a name: it may hold only letters, digits, dots, underscores and dollar signs, and at least one
romtone_add_sound_library(sounds SOUNDS beep.wav SECTION ".text;.globl pwned;pwned: mov $42,%eax;ret;.section .rodata.s#")|romtone_add_sound_library: sounds: the section name ".text;.globl pwned;pwned: mov $42,%eax;ret;.section .rodata.s#" is not a name
romtone_add_sound_library(sounds SOUNDS beep.wav SECTION ".rodata.a;${CMAKE_CURRENT_SOURCE_DIR}/made")|romtone_add_sound_library: sounds: the section name ".rodata.a;@/made" is not a name
romtone_add_sound_library(sounds SOUNDS beep.wav NAMES "x=y")|romtone_add_sound_library: sounds: the name "x=y" of the sound @/beep.wav is not a C identifier
romtone_add_sound_library(sounds SOUNDS beep.wav NAMES "x/y")|romtone_add_sound_library: sounds: the name "x/y" of the sound @/beep.wav is not a C identifier
romtone_add_sound_library(sounds SOUNDS beep.wav click.wav NAMES beep puts)|romtone_add_sound_library: sounds: the name "puts" of the sound @/click.wav is a name of the C standard library
romtone_add_sound_library(sounds SOUNDS beep.wav NAMES exit)|romtone_add_sound_library: sounds: the name "exit" of the sound @/beep.wav is a name of the C standard library
romtone_add_sound_library(sounds SOUNDS beep.wav NAMES setup)|romtone_add_sound_library: sounds: the name "setup" of the sound @/beep.wav is a function of every program
romtone_add_sound_library(sounds SOUNDS beep.wav NAMES ROMTONE_SOUNDS_sounds_H)|romtone_add_sound_library: sounds: the name "ROMTONE_SOUNDS_sounds_H" of the sound @/beep.wav starts with ROMTONE_
romtone_add_sound_library(sounds SOUNDS beep.wav NAMES ROMTONE_SOUND_DEFINED)|romtone_add_sound_library: sounds: the name "ROMTONE_SOUND_DEFINED" of the sound @/beep.wav starts with ROMTONE_
romtone_add_sound_library(sounds SOUNDS beep.wav NAMES com1)|romtone_add_sound_library: sounds: the name "com1" of the sound @/beep.wav is the name of a device on Windows
romtone_add_sound_library(con SOUNDS beep.wav)|romtone_add_sound_library: con: the header's name "include/con.h" holds "con.h", the name of a device on Windows
romtone_add_sound_library(one SOUNDS beep.wav NAMES two)\nromtone_add_sound_library(two SOUNDS click.wav)|romtone_add_sound_library: two: the library's table would take the name two, as @/beep.wav does in this directory, and a program that links both would take one for the other; give the library another name
romtone_add_sound_library(two SOUNDS click.wav)\nromtone_add_sound_library(one SOUNDS beep.wav NAMES two)|romtone_add_sound_library: one: @/beep.wav would give the name two, as the table of two does in this directory, and a program that links both would take one for the other; name it otherwise with NAMES
romtone_add_sound_library(one SOUNDS beep.wav NAMES tone)\nromtone_add_sound_library(two SOUNDS click.wav NAMES tone_rate)|romtone_add_sound_library: two: @/click.wav would give the name tone_rate, as @/beep.wav does in this directory, and a program that links both would take one for the other; name it otherwise with NAMES
romtone_add_sound_library(one SOUNDS beep.wav)\nromtone_add_sound_library(two SOUNDS click.wav NAMES one_count)|romtone_add_sound_library: two: @/click.wav would give the name one_count, as the table of one does in this directory, and a program that links both would take one for the other; name it otherwise with NAMES
romtone_add_sound_library(one SOUNDS beep.wav NAMES m_wav)\nromtone_add_sound_library(two SOUNDS click.wav NAMES m_wav_codec)|romtone_add_sound_library: two: @/click.wav would give the name m_wav_codec, as @/beep.wav does in this directory
romtone_add_sound_library(one SOUNDS beep.wav NAMES tone)\nromtone_add_sound_library(two SOUNDS click.wav NAMES tone_samples)|romtone_add_sound_library: two: @/click.wav would give the name tone_samples, as @/beep.wav does
romtone_add_sound_library(one SOUNDS beep.wav NAMES m FAR)\nromtone_add_sound_library(two SOUNDS click.wav NAMES m_parts)|romtone_add_sound_library: two: @/click.wav would give the name m_parts, as @/beep.wav does
romtone_add_sound_library(one SOUNDS beep.wav NAMES m FAR)\nromtone_add_sound_library(two SOUNDS click.wav NAMES m_part12)|romtone_add_sound_library: two: @/click.wav would give the name m_part12 (a part of a far sound), as @/beep.wav does
romtone_add_sound_library(two SOUNDS click.wav NAMES m_part0)\nromtone_add_sound_library(one SOUNDS beep.wav NAMES m FAR)|romtone_add_sound_library: one: @/beep.wav would give the name m_part0 (a part of a far sound), as @/click.wav does
romtone_add_sound_library("" SOUNDS beep.wav)|romtone_add_sound_library: the library's name is empty
CASES

# A build folder holding "#": one error, which says so, and nothing written in the project.
make_project "$project" 'romtone_add_sound_library(sounds SOUNDS beep.wav)'
before=$(contents "$project")
if cmake -S "$project" -B "$scratch/b#uild" -DCMAKE_PREFIX_PATH="$scratch/prefix" -DCMAKE_C_COMPILER="$cc" \
    >"$scratch/configure.log" 2>&1; then
    fail "a build folder holding # configures"
fi
tr -s ' \n' '  ' <"$scratch/configure.log" \
    | grep -qF "romtone_add_sound_library: sounds: the build folder $scratch/b#uild/romtone_sound_library/sounds/include holds a \"#\"" \
    || { cat "$scratch/configure.log" >&2; fail "a build folder holding #: no message naming it"; }
(($(grep -c "CMake Error" "$scratch/configure.log") == 1)) || { cat "$scratch/configure.log" >&2; fail "more than one error"; }
[[ $(contents "$project") == "$before" ]] || fail "a build folder holding #: the project's folder changed"

# An in-source build beside the user's own sounds.c and beep_wav.c, which it leaves as
# they were; and a section named with "$", which reaches the object file whole.
with_generator() {
    # shellcheck disable=SC2016 # CMake's code, "$" and all
    make_project "$project" 'romtone_add_sound_library(sounds SOUNDS beep.wav SECTION .rodata.a$b)
add_executable(show main.c sounds.c beep_wav.c)
target_link_libraries(show PRIVATE sounds)'
    echo 'int user_sounds = 1;' >"$project/sounds.c"
    echo 'int user_beep = 2;' >"$project/beep_wav.c"
    cat >"$project/main.c" <<'SOURCE'
#include <stdio.h>
#include "sounds.h"
extern int user_sounds, user_beep;
int main(void) { printf("%u %lu %d %d\n", beep_wav_len, beep_wav_rate, user_sounds, user_beep); return 0; }
SOURCE
    contents "$project" >"$scratch/before"
    quiet cmake -S "$project" -B "$project" -G "$generator" -DCMAKE_PREFIX_PATH="$scratch/prefix" -DCMAKE_C_COMPILER="$cc"
    quiet cmake --build "$project"
    [[ $("$project/show") == "5 8000 1 2" ]] || fail "$generator: the in-source build's program prints $("$project/show")"
    contents "$project" >"$scratch/after"
    missing=$(LC_ALL=C comm -23 "$scratch/before" "$scratch/after")
    [[ -z $missing ]] || fail "$generator: the in-source build changed the user's files: $missing"
    read -r _ _ section < <(symbol "" "$project/libsounds.a" beep_wav)
    [[ $section == ".rodata.a\$b" ]] || fail "$generator: beep_wav is in the section '$section'"
}
for_each_generator with_generator

# A name romtone-sounds refuses, as it would have written it: the archive's puts
# stands in for the C library's, and the program that calls it crashes.
library=$scratch/library
mkdir -p "$library"
wave_util write "$library/beep.wav" 1 00107f80ff
cat >"$library/main.c" <<'SOURCE'
#include <stdio.h>
#include <stdlib.h>
#include "sounds.h"
int main(void)
{
    char* room = malloc(16);
    if (room == NULL) return 2;
    puts("it runs");
    printf("%u\n", sounds_count);
    free(room);
    exit(0);
}
SOURCE
mkdir "$library/refused"
printf 'const char puts[] = {0x48, 0x49};\n' >"$library/refused/puts.c"
quiet "$cc" -c "$library/refused/puts.c" -o "$library/refused/puts.o"
quiet ar rcs "$library/refused/libsounds.a" "$library/refused/puts.o"
printf '#include <stdio.h>\nint main(void) { puts("it runs"); return 0; }\n' >"$library/refused/main.c"
quiet "$cc" "$library/refused/main.c" -L"$library/refused" -lsounds -o "$library/refused/show"
if bash -c '"$0"' "$library/refused/show" >/dev/null 2>&1; then
    fail "a program linked with an array named puts runs: the refusal would not be needed"
fi
"$sounds_command" "$library/out" puts="$library/beep.wav" 2>"$scratch/refused.log" && fail "romtone-sounds takes puts"
grep -qF 'the name "puts" of the sound' "$scratch/refused.log" || fail "romtone-sounds refuses puts without saying why"
[[ ! -e $library/out ]] || fail "romtone-sounds wrote files for puts"

# The near names it takes give a program that runs.
quiet "$sounds_command" "$library/out" put="$library/beep.wav" exits="$library/beep.wav" Puts="$library/beep.wav" \
    tone="$library/beep.wav" romtone_x="$library/beep.wav" ROMTONE="$library/beep.wav"
quiet "$cc" -Wall -Wextra -Werror -I"$library/out" "$library/main.c" "$library/out"/*.c -o "$library/show"
[[ $("$library/show") == $'it runs\n6' ]] || fail "the program of the names taken prints $("$library/show")"
echo "PASS"
