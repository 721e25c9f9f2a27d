#!/usr/bin/env bash
# The Windows build, cross-compiled by mingw-w64 as the windows preset does, into a
# folder of its own: warnings are errors, and its whole suite runs under wine in a
# wine prefix of its own (romtone.exe's tests, the wave unit's, and the tests with
# the build machine's tools that run romtone.exe). A skipped test there is a failure.
#   windows.sh SOURCE_DIR
source "$(dirname "$0")/common.sh"
source=$1
need x86_64-w64-mingw32-g++-posix x86_64-w64-mingw32-gcc-posix wine wineserver
[[ -d /usr/src/googletest ]] || { echo "SKIP: googletest's sources are not installed"; exit 77; }

build=$scratch/build
export WINEPREFIX=$scratch/wine WINEDEBUG=-all
quiet cmake -S "$source" -B "$build" --toolchain "$source/cmake/toolchains/x86_64-w64-mingw32.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DROMTONE_GTEST_SOURCE=/usr/src/googletest -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
quiet cmake --build "$build" -j 2
[[ -f $build/romtone.exe ]] || fail "no romtone.exe"
ctest --test-dir "$build" -j 2 --output-on-failure >"$scratch/ctest.log" 2>&1 \
    || { tail -c 20000 "$scratch/ctest.log" >&2; fail "the Windows tests failed"; }
if grep -q '\*\*\*Skipped\|SKIP:' "$scratch/ctest.log"; then
    grep '\*\*\*Skipped\|SKIP:' "$scratch/ctest.log" >&2
    fail "Windows tests were skipped"
fi
wineserver -k || true
grep "tests passed" "$scratch/ctest.log"
echo "PASS"
