#!/usr/bin/env bash
# The commands need nothing but the C library and the loader at run time: the
# dynamic section names no C++ runtime, libm, libgcc_s or sound library; and a plain
# run of romtone-sounds, on a sound romtone converts, loads nothing more (libsndfile
# and libsoxr are loaded only when a sound needs them).
#   runtime_libraries.sh SOUND COMMAND...
source "$(dirname "$0")/common.sh"
sound=$1
shift
need readelf

allowed() {
    local library
    for library in "$@"; do
        case $library in
            libc.so.* | ld-linux*.so.*) ;;
            *) return 1 ;;
        esac
    done
}

for command in "$@"; do
    needed=$(readelf -d "$command" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p' | sort | tr '\n' ' ')
    # shellcheck disable=SC2086
    allowed $needed || fail "$(basename "$command") needs more than the C library at run time: $needed"
    echo "$(basename "$command"): $needed"
done

sounds=$(printf '%s\n' "$@" | grep '/romtone-sounds$') || fail "no romtone-sounds given"
loaded=$(LD_DEBUG=libs "$sounds" "$scratch/out" "$sound" 2>&1 >/dev/null | sed -n 's/.*calling init: \(.*\)/\1/p' \
    | xargs -r -n1 basename | sort -u | tr '\n' ' ')
[[ -n $loaded ]] || fail "LD_DEBUG showed no library that romtone-sounds loaded"
# shellcheck disable=SC2086
allowed $loaded || fail "a plain run of romtone-sounds loads more than the C library: $loaded"
echo "PASS: a plain run of romtone-sounds loads $loaded"
