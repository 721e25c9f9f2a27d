#!/usr/bin/env bash
# pkg-config and Make, without CMake: installs romtone into a temporary prefix and
# moves it, then builds the Make example against it (each sound converted by its
# own rule, the wave library linked through "pkg-config --cflags --libs romtone")
# and runs it on its two sounds and on two more whose names romtone-sounds changes
# beyond ".wav" (chord-8000hz.wav, as romtone-info names its copies, and a name
# that starts with a digit), listed in its SOUNDS as a user would.
#   pkg_config.sh BUILD_DIR SOURCE_DIR LIBDIR VERSION C_COMPILER CXX_COMPILER [LINKER_FLAGS]
source "$(dirname "$0")/common.sh"
build=$1 source=$2 libdir=$3 version=$4 cc=$5 cxx=$6 linker_flags=${7:-}
need pkg-config make python3

quiet cmake --install "$build" --prefix "$scratch/stage"
mv "$scratch/stage" "$scratch/prefix"
prefix=$scratch/prefix
# This prefix's files and no others.
export PKG_CONFIG_LIBDIR=$prefix/$libdir/pkgconfig PKG_CONFIG_PATH=

quiet pkg-config --validate romtone
[[ $(pkg-config --modversion romtone) == "$version" ]] || fail "pkg-config gives romtone $(pkg-config --modversion romtone)"
for flag in $(pkg-config --cflags-only-I --libs-only-L romtone); do
    [[ -d ${flag:2} ]] || fail "pkg-config gives $flag, which is not a folder of the moved prefix"
done

make_dir=$scratch/make
mkdir "$make_dir"
cp "$source"/examples/make/* "$source/examples/beep.wav" "$source/examples/click.wav" "$make_dir/"
cp "$source/examples/chime.wav" "$make_dir/chord-8000hz.wav"
wave_util write "$make_dir/2tone.wav" 1 00407fc0ff80 11025
sounds=(beep.wav click.wav chord-8000hz.wav 2tone.wav)
sed -i "s/^SOUNDS = beep.wav click.wav\$/SOUNDS = ${sounds[*]}/" "$make_dir/Makefile"
grep -qx "SOUNDS = ${sounds[*]}" "$make_dir/Makefile" || fail "the Make example lists its sounds otherwise"
quiet make -C "$make_dir" ROMTONE_SOUNDS="$prefix/bin/romtone-sounds" CC="$cc" CXX="$cxx" LDFLAGS="$linker_flags"
grep -qF -- "$(pkg-config --libs romtone)" "$scratch/step.log" || fail "check_sounds was not linked with pkg-config's flags"

for sound in "${sounds[@]}"; do
    read -r _ width rate frames < <(wave_util info "$make_dir/$sound")
    echo "$sound: $rate Hz, $((width * 8)) bits, $frames frames; $frames values at $rate Hz, $frames of them the same"
done >"$scratch/expected"
(cd "$make_dir" && ./check_sounds "${sounds[@]}") >"$scratch/checked" || { cat "$scratch/checked" >&2; fail "check_sounds failed"; }
cmp -s "$scratch/checked" "$scratch/expected" || { diff "$scratch/expected" "$scratch/checked" >&2; fail "check_sounds"; }
# Nothing to do a second time; a changed sound alone is written and compiled again.
quiet make -C "$make_dir" ROMTONE_SOUNDS="$prefix/bin/romtone-sounds" CC="$cc" CXX="$cxx" LDFLAGS="$linker_flags"
grep -q "is up to date" "$scratch/step.log" || fail "make did something a second time: $(cat "$scratch/step.log")"
sleep 1
wave_util write "$make_dir/click.wav" 1 00107f80ff 11025
quiet make -C "$make_dir" ROMTONE_SOUNDS="$prefix/bin/romtone-sounds" CC="$cc" CXX="$cxx" LDFLAGS="$linker_flags"
[[ $(grep -c -- "-c -o sounds/" "$scratch/step.log") == 1 ]] && grep -q -- "-c -o sounds/click_wav.o" "$scratch/step.log" \
    || fail "a changed click.wav did not compile click_wav.c alone: $(cat "$scratch/step.log")"
(cd "$make_dir" && ./check_sounds "${sounds[@]}") >"$scratch/checked" || { cat "$scratch/checked" >&2; fail "check_sounds after click.wav changed"; }
echo "PASS"
