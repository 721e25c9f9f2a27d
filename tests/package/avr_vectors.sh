#!/usr/bin/env bash
# romtone::arduino of the installed package, a static library, in firmware of
# one's own for the Uno (tests/package/vectors_project, warnings as errors):
# beside the firmware's own Timer2 overflow interrupt, romtone_play links, and
# the vector in the image is the firmware's (its ISR increments its counter),
# with nothing of romtone_start; with romtone_start too, the link fails,
# "multiple definition of `__vector_9'", as romtone_start's object brings the
# vector it plays from.
#   avr_vectors.sh BUILD_DIR SOURCE_DIR
source "$(dirname "$0")/common.sh"
build=$1 source=$2
need avr-gcc avr-nm avr-objdump

quiet cmake --install "$build" --prefix "$scratch/prefix"
project=$scratch/vectors
quiet cmake -S "$here/vectors_project" -B "$project" --toolchain "$source/examples/arduino-uno/avr.cmake" \
    -DCMAKE_PREFIX_PATH="$scratch/prefix" -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
quiet cmake --build "$project" --target own_vector
elf=$project/own_vector.elf
avr-nm "$elf" | grep -q ' T romtone_play$' || fail "own_vector.elf has no romtone_play"
if avr-nm "$elf" | grep -qE ' [TtBb] (romtone_start|romtone_stop|romtone_playing)$'; then
    fail "own_vector.elf links the background player, which it does not call"
fi
# The vector's code is the firmware's: it increments compares, found by its
# address (objdump may name it by another symbol there, as __data_end).
compares=$(avr-nm "$elf" | awk '$3 == "compares" {print "0x" substr($1, 5)}')
[[ -n $compares ]] || fail "own_vector.elf has no compares"
avr-objdump -d "$elf" | awk '/<__vector_9>:/,/^$/' | grep -qiE "sts[[:space:]]+$compares," \
    || fail "own_vector.elf's Timer2 overflow vector is not the firmware's own"
if cmake --build "$project" --target own_vector_and_start >"$scratch/start.log" 2>&1; then
    fail "a firmware with its own Timer2 overflow vector links romtone_start"
fi
grep -q "multiple definition of \`__vector_9'" "$scratch/start.log" \
    || { cat "$scratch/start.log" >&2; fail "romtone_start beside the firmware's vector fails for another reason"; }
echo "PASS"
