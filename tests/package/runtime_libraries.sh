#!/usr/bin/env bash
# romtone needs nothing but the C library and the loader at run time: the dynamic
# section names no C++ runtime, libm or libgcc_s.
#   runtime_libraries.sh ROMTONE
source "$(dirname "$0")/common.sh"
romtone=$1
need readelf

needed=$(readelf -d "$romtone" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p' | sort | tr '\n' ' ')
for library in $needed; do
    case $library in
        libc.so.* | ld-linux*.so.*) ;;
        *) fail "romtone needs $library at run time (all: $needed)" ;;
    esac
done
echo "PASS: $needed"
