#!/usr/bin/env bash
# The installed wave library links as a library should: its archive defines no
# global names but the wave_ operations of wave.h, a program with its own
# read_u16le and in_stream links and runs, and programs in C++11 and C++17 compile
# in their own standard against romtone::wave.
#   library_linking.sh BUILD_DIR LIBDIR CXX_COMPILER [LINKER_FLAGS]
source "$(dirname "$0")/common.sh"
build=$1 libdir=$2 cxx=$3 linker_flags=${4:-}
need nm c++filt

quiet cmake --install "$build" --prefix "$scratch/prefix"
archive=$scratch/prefix/$libdir/libromtone_wave.a
# Global strong definitions (text, data, read-only data, bss), which alone can clash,
# demangled to their bare names.
others=$(nm -g --defined-only "$archive" | awk 'NF == 3 && $2 ~ /^[TDRB]$/ {print $3}' | c++filt \
    | sed 's/(.*//' | grep -v -e '^wave_' -e '^romtone::' || true)
[[ -z $others ]] || fail "libromtone_wave.a defines global names outside the library's own: $others"

for standard in 11 17; do
    quiet cmake -S "$here/linking_project" -B "$scratch/cxx$standard" -DCMAKE_CXX_STANDARD=$standard \
        -DCMAKE_PREFIX_PATH="$scratch/prefix" -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_EXE_LINKER_FLAGS="$linker_flags" \
        -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
    quiet cmake --build "$scratch/cxx$standard"
    shown=$("$scratch/cxx$standard/own_names" "$scratch/tone$standard.wav") || fail "C++$standard: the program failed"
    expected=$([[ $standard == 11 ]] && echo 201103 || echo 201703)
    [[ $shown == "$expected 3 256 7 3" ]] || fail "C++$standard: the program printed \"$shown\", not \"$expected 3 256 7 3\""
done
echo "PASS"
