#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a bounded time on a copy
# of the seed corpus. Fails on any crash, sanitizer report, leak, out-of-memory or
# input that takes over a second; the input that did it is kept in the build folder.
# Once fixed, such an input goes into fuzz/findings/, which the sanitizer build's
# tests replay through both targets.
#
#   fuzz/run.sh                      # each target for 60 seconds
#   FUZZ_SECONDS=600 fuzz/run.sh     # longer
#   FUZZ_SECONDS=600 FUZZ_WORKERS=4 fuzz/run.sh   # in four processes (libFuzzer's -fork)
#   FUZZ_TARGETS=fuzz_shape fuzz/run.sh            # one target
#
# FUZZ_BUILD_DIR: where to build, default build-fuzz. FUZZ_FAILURE_FILE: where a failure's
# line (the target, its input and the command that replays it) is written as well.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${FUZZ_SECONDS:-60}
workers=${FUZZ_WORKERS:-1}
build=${FUZZ_BUILD_DIR:-build-fuzz}
# shellcheck disable=SC2206
targets=(${FUZZ_TARGETS:-fuzz_reader fuzz_convert fuzz_shape})

# libFuzzer's runtime ships with clang's compiler-rt (Debian: libclang-rt-14-dev).
probe=$(mktemp -d)
trap 'rm -rf "$probe"' EXIT
echo 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }' >"$probe/probe.cpp"
if ! clang++ -fsanitize=fuzzer,address,undefined "$probe/probe.cpp" -o "$probe/probe" 2>"$probe/log"; then
    cat "$probe/log" >&2
    echo "fuzz: clang++ cannot link libFuzzer; install clang and libclang-rt-14-dev" >&2
    exit 1
fi

cmake -S . -B "$build" -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DROMTONE_FUZZ=ON -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" -j --target "${targets[@]}"

artifacts="$build/fuzz-artifacts"
mkdir -p "$artifacts"
# New memory as zeros, as romtone asks of glibc, which ASan's allocator does not take:
# up to 1 MiB a block, which holds any decoder's state, so that the pages of the large
# blocks ASan keeps in quarantine are not all made resident.
export ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_string_checks=1:malloc_fill_byte=0:max_malloc_fill_size=1048576
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/fuzz/lsan.supp
for target in "${targets[@]}"; do
    # The fuzzer adds what it finds to its corpus folder: a copy keeps fuzz/corpus as it is.
    corpus="$probe/$target"
    mkdir "$corpus"
    cp fuzz/corpus/* fuzz/findings/* "$corpus/"
    echo "fuzz: $target for ${seconds}s"
    status=0
    fork=()
    if [ "$workers" -gt 1 ]; then fork=(-fork="$workers"); fi
    "$build/$target" "${fork[@]}" -max_total_time="$seconds" -timeout=1 -rss_limit_mb=512 -detect_leaks=1 \
        -print_final_stats=1 -artifact_prefix="$artifacts/$target-" "$corpus" >"$probe/$target.log" 2>&1 || status=$?
    if [ "$status" -ne 0 ]; then
        tail -n 60 "$probe/$target.log" >&2
        # The input that did it, and the command that runs it again: the last line.
        artifact=$(ls -t "$artifacts/$target-"* 2>/dev/null | head -n 1)
        summary="fuzz: $target failed (status $status) on ${artifact:-no saved input}; replay: ASAN_OPTIONS=$ASAN_OPTIONS $build/$target -timeout=1 ${artifact:-}"
        if [ -n "${FUZZ_FAILURE_FILE:-}" ]; then echo "$summary" >"$FUZZ_FAILURE_FILE"; fi
        echo "$summary" >&2
        exit 1
    fi
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$probe/$target.log")
    # In fork mode only the progress lines count them: "#1611855: cov: ...".
    if [ -z "$runs" ]; then runs=$(grep -ao '^#[0-9]*' "$probe/$target.log" | tail -n 1 | tr -d '#'); fi
    echo "fuzz: $target ran $runs inputs, found nothing; corpus $(ls fuzz/corpus fuzz/findings | grep -c '\.') -> $(ls "$corpus" | wc -l)"
done
