#!/usr/bin/env bash
# Installs romtone into a temporary prefix, moves the prefix (the package must not
# depend on where it was installed), checks what it holds and that it holds no
# lintian overrides, then builds the
# consumer example against it with find_package and runs both of its programs.
#   install_consumer.sh BUILD_DIR SOURCE_DIR LIBDIR C_COMPILER CXX_COMPILER [LINKER_FLAGS]
source "$(dirname "$0")/common.sh"
build=$1 source=$2 libdir=$3 cc=$4 cxx=$5 linker_flags=${6:-}
need python3

quiet cmake --install "$build" --prefix "$scratch/stage"
mv "$scratch/stage" "$scratch/prefix"
prefix=$scratch/prefix

for file in bin/romtone include/romtone/wave.h "$libdir/libromtone_wave.a" share/man/man1/romtone.1.gz \
            "$libdir/cmake/romtone/romtoneConfig.cmake" "$libdir/cmake/romtone/romtoneConfigVersion.cmake" \
            "$libdir/cmake/romtone/romtoneTargets.cmake" "$libdir/cmake/romtone/romtone_add_sounds.cmake" \
            "$libdir/cmake/romtone/romtone_add_sound_library.cmake" "$libdir/cmake/romtone/romtone_sound_helpers.cmake" \
            "$libdir/cmake/romtone/romtone_sound_names.cmake" \
            bin/romtone-sounds share/man/man1/romtone-sounds.1.gz \
            "$libdir/pkgconfig/romtone.pc" \
            share/doc/romtone/copyright share/doc/romtone/changelog.gz; do
    [[ -f $prefix/$file ]] || fail "the install lacks $file"
done
[[ -x $prefix/bin/romtone ]] || fail "bin/romtone is not executable"
# What lintian is told is for the Debian package alone.
[[ ! -e $prefix/share/lintian ]] || fail "a plain install writes share/lintian"
if grep -rlF -e "$scratch/stage" -e "$build" "$prefix/$libdir/cmake" "$prefix/$libdir/pkgconfig"; then
    fail "the package config or romtone.pc names the staging or the build folder"
fi

quiet cmake -S "$source/examples/consumer" -B "$scratch/consumer" -DCMAKE_PREFIX_PATH="$prefix" \
    -DCMAKE_C_COMPILER="$cc" -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_EXE_LINKER_FLAGS="$linker_flags"
quiet cmake --build "$scratch/consumer"
grep -qF "$prefix/bin/romtone" -r "$scratch/consumer" --include='*.make' --include='*.ninja' \
    || fail "the consumer's build does not run the installed romtone"

# show_beep prints what the embedded array holds; Python's wave module reads the same sound.
expected="samplewave: $(wave_util summary "$source/examples/beep.wav")"
actual=$("$scratch/consumer/show_beep")
[[ $actual == "$expected" ]] || fail "show_beep printed '$actual', expected '$expected'"

# write_tone writes through romtone::wave; Python reads the file back, and the
# installed romtone converts it into the same bytes.
"$scratch/consumer/write_tone" "$scratch/tone.wav" || fail "write_tone failed"
info=$(wave_util info "$scratch/tone.wav")
[[ $info == "1 1 8000 800" ]] || fail "tone.wav is '$info' (channels width rate frames), expected '1 1 8000 800'"
read -r low high < <(wave_util range "$scratch/tone.wav")
(( 16#$low < 0x80 && 16#$high > 0x80 )) || fail "tone.wav holds no tone: its values go from $low to $high"
"$prefix/bin/romtone" "$scratch/tone.wav" || fail "the installed romtone refused tone.wav"
[[ $(wave_util text_values "$scratch/tone.wav.txt") == "$(wave_util values "$scratch/tone.wav")" ]] \
    || fail "the text of tone.wav differs from its samples"
echo "PASS"
