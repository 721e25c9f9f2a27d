#!/usr/bin/env bash
# A machine without GoogleTest: the project configures, says in one line that the
# tests are off, and builds romtone, which converts the example sound.
#   without_gtest.sh SOURCE_DIR
source "$(dirname "$0")/common.sh"
source=$1

build=$scratch/build
cmake -S "$source" -B "$build" -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON >"$scratch/configure.log" 2>&1 \
    || { cat "$scratch/configure.log" >&2; fail "the project does not configure without GoogleTest"; }
grep -q "GoogleTest not found, so the tests are off" "$scratch/configure.log" \
    || { cat "$scratch/configure.log" >&2; fail "the configure step does not say that the tests are off"; }
quiet cmake --build "$build" -j 2
[[ ! -e $build/wave_test ]] || fail "tests were built without GoogleTest"
cp "$source/examples/beep.wav" "$scratch/beep.wav"
"$build/romtone" "$scratch/beep.wav" || fail "romtone refused beep.wav"
[[ $(head -n 2 "$scratch/beep.wav.txt" | tail -n 1) == "const char samplewave[]={" ]] || fail "romtone wrote no array"
echo "PASS"
