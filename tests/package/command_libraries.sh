#!/usr/bin/env bash
# romtone is built on the core alone: no function or object of the libraries above
# it (romtone-info's and romtone-sounds') is in the program.
#   command_libraries.sh ROMTONE LIBRARY.a...
source "$(dirname "$0")/common.sh"
need nm
romtone=$1
shift

# The external names a file defines as its own, one a line, sorted: the constants that
# headers define inline (type u, V or W) are in every file that uses them.
defined() { nm --defined-only --extern-only "$@" 2>/dev/null | awk 'NF == 3 && $2 ~ /^[TDBR]$/ { print $3 }' | sort -u; }

defined "$romtone" >"$scratch/romtone"
[[ -s $scratch/romtone ]] || fail "nm found no names in $romtone"
for library in "$@"; do
    defined "$library" >"$scratch/library"
    [[ -s $scratch/library ]] || fail "nm found no names in $library"
    shared=$(comm -12 "$scratch/romtone" "$scratch/library")
    [[ -z $shared ]] || fail "romtone holds names of $(basename "$library"): $shared"
done
echo "PASS"
