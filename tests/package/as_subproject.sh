#!/usr/bin/env bash
# romtone as a guest: a parent project adds it with add_subdirectory, embeds a sound
# with romtone_add_sounds and links romtone::wave. The parent's ctest lists only the
# parent's own test, and romtone sets neither a build type nor packaging of its own.
#   as_subproject.sh SOURCE_DIR C_COMPILER CXX_COMPILER [LINKER_FLAGS]
source "$(dirname "$0")/common.sh"
source=$1 cc=$2 cxx=$3 linker_flags=${4:-}

parent=$scratch/parent
quiet cmake -S "$here/parent_project" -B "$parent" -DROMTONE_SOURCE_DIR="$source" \
    -DCMAKE_C_COMPILER="$cc" -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_EXE_LINKER_FLAGS="$linker_flags"
quiet cmake --build "$parent" -j 2

listed=$(ctest --test-dir "$parent" -N | sed -n 's/^ *Test *#[0-9]*: //p')
[[ $listed == player ]] || fail "the parent's ctest lists more than its own test: $listed"
quiet ctest --test-dir "$parent" --output-on-failure
"$parent/write_tone" "$scratch/tone.wav" || fail "write_tone, linked with romtone::wave, failed"
[[ -s $scratch/tone.wav ]] || fail "write_tone wrote nothing"

build_type=$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$parent/CMakeCache.txt")
[[ -z $build_type ]] || fail "romtone set the parent's build type to $build_type"
[[ ! -e $parent/CPackConfig.cmake && ! -e $parent/romtone/CPackConfig.cmake ]] || fail "romtone set up CPack in the parent"
echo "PASS"
