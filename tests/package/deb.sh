#!/usr/bin/env bash
# Builds the Debian package with cpack and checks what dpkg-deb finds in it: the
# installed files and nothing else, its name, version and maintainer, the licence
# as the copyright file, the manual page gzipped, the Arduino library where
# Debian's IDE finds libraries, and a command that runs.
#   deb.sh BUILD_DIR SOURCE_DIR VERSION [shlibdeps: the package was made with dpkg-shlibdeps]
source "$(dirname "$0")/common.sh"
build=$1 source=$2 version=$3 shlibdeps=${4:-}
need cpack dpkg-deb gzip

quiet cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/out"
debs=("$scratch"/out/*.deb)
[[ ${#debs[@]} == 1 && -f ${debs[0]} ]] || fail "cpack made ${#debs[@]} packages: ${debs[*]}"
deb=${debs[0]}

[[ $(dpkg-deb -f "$deb" Package) == romtone ]] || fail "the package is not named romtone"
[[ $(dpkg-deb -f "$deb" Version) == "$version" ]] || fail "the package's version is not $version"
[[ $(dpkg-deb -f "$deb" Maintainer) == "romtone developers <"*@*.*">" ]] \
    || fail "the package's maintainer is '$(dpkg-deb -f "$deb" Maintainer)'"
if [[ -n $shlibdeps ]]; then
    dpkg-deb -f "$deb" Depends | grep -q libc6 || fail "the package does not depend on libc6"
fi

# The files (not folders) in the package, as "mode path".
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $1, $NF}' | sort >"$scratch/files"
expected=(
    "-rwxr-xr-x ./usr/bin/romtone"
    "-rwxr-xr-x ./usr/bin/romtone-info"
    "-rwxr-xr-x ./usr/bin/romtone-sounds"
    "-rw-r--r-- ./usr/include/romtone/wave.h"
    "-rw-r--r-- ./usr/lib/cmake/romtone/romtoneConfig.cmake"
    "-rw-r--r-- ./usr/lib/cmake/romtone/romtoneConfigVersion.cmake"
    "-rw-r--r-- ./usr/lib/cmake/romtone/romtoneTargets.cmake"
    "-rw-r--r-- ./usr/lib/cmake/romtone/romtone_add_sounds.cmake"
    "-rw-r--r-- ./usr/lib/cmake/romtone/romtone_add_sound_library.cmake"
    "-rw-r--r-- ./usr/lib/cmake/romtone/romtone_arduino.cmake"
    "-rw-r--r-- ./usr/lib/cmake/romtone/romtone_sound_helpers.cmake"
    "-rw-r--r-- ./usr/lib/cmake/romtone/romtone_sound_names.cmake"
    "-rw-r--r-- ./usr/lib/libromtone_wave.a"
    "-rw-r--r-- ./usr/lib/pkgconfig/romtone.pc"
    "-rw-r--r-- ./usr/share/arduino/libraries/Romtone/keywords.txt"
    "-rw-r--r-- ./usr/share/arduino/libraries/Romtone/library.properties"
    "-rw-r--r-- ./usr/share/arduino/libraries/Romtone/src/Romtone.h"
    "-rw-r--r-- ./usr/share/arduino/libraries/Romtone/src/romtone_ima.h"
    "-rw-r--r-- ./usr/share/arduino/libraries/Romtone/src/romtone_play.c"
    "-rw-r--r-- ./usr/share/arduino/libraries/Romtone/src/romtone_player.h"
    "-rw-r--r-- ./usr/share/arduino/libraries/Romtone/src/romtone_sound.h"
    "-rw-r--r-- ./usr/share/arduino/libraries/Romtone/src/romtone_start.c"
    "-rw-r--r-- ./usr/share/arduino/libraries/Romtone/src/romtone_voice.c"
    "-rw-r--r-- ./usr/share/arduino/libraries/Romtone/src/romtone_volume.c"
    "-rw-r--r-- ./usr/share/arduino/libraries/Romtone/examples/Background/Background.ino"
    "-rw-r--r-- ./usr/share/arduino/libraries/Romtone/examples/Background/src/sounds/beep_wav.c"
    "-rw-r--r-- ./usr/share/arduino/libraries/Romtone/examples/Background/src/sounds/chime_wav.c"
    "-rw-r--r-- ./usr/share/arduino/libraries/Romtone/examples/Background/src/sounds/sounds.c"
    "-rw-r--r-- ./usr/share/arduino/libraries/Romtone/examples/Background/src/sounds/sounds.h"
    "-rw-r--r-- ./usr/share/arduino/libraries/Romtone/examples/Mixer/Mixer.ino"
    "-rw-r--r-- ./usr/share/arduino/libraries/Romtone/examples/Mixer/src/sounds/beep_wav.c"
    "-rw-r--r-- ./usr/share/arduino/libraries/Romtone/examples/Mixer/src/sounds/chime_wav.c"
    "-rw-r--r-- ./usr/share/arduino/libraries/Romtone/examples/Mixer/src/sounds/sounds.c"
    "-rw-r--r-- ./usr/share/arduino/libraries/Romtone/examples/Mixer/src/sounds/sounds.h"
    "-rw-r--r-- ./usr/share/arduino/libraries/Romtone/examples/Play/Play.ino"
    "-rw-r--r-- ./usr/share/arduino/libraries/Romtone/examples/Play/src/sounds/beep_wav.c"
    "-rw-r--r-- ./usr/share/arduino/libraries/Romtone/examples/Play/src/sounds/chime_wav.c"
    "-rw-r--r-- ./usr/share/arduino/libraries/Romtone/examples/Play/src/sounds/sounds.c"
    "-rw-r--r-- ./usr/share/arduino/libraries/Romtone/examples/Play/src/sounds/sounds.h"
    "-rw-r--r-- ./usr/share/doc/romtone/changelog.gz"
    "-rw-r--r-- ./usr/share/doc/romtone/copyright"
    "-rw-r--r-- ./usr/share/lintian/overrides/romtone"
    "-rw-r--r-- ./usr/share/man/man1/romtone.1.gz"
    "-rw-r--r-- ./usr/share/man/man1/romtone-info.1.gz"
    "-rw-r--r-- ./usr/share/man/man1/romtone-sounds.1.gz"
)
# Each player's firmware image that the build made (where its compiler was).
for image in "$build"/firmware/player-*.bin; do
    [[ -e $image ]] && expected+=("-rw-r--r-- ./usr/share/romtone/firmware/$(basename "$image")")
done
for entry in "${expected[@]}"; do
    grep -qxF -- "$entry" "$scratch/files" || { cat "$scratch/files" >&2; fail "the package lacks '$entry'"; }
done
# Besides these, only the per-configuration part of the exported targets.
unexpected=$(grep -vxF "${expected[@]/#/-e}" "$scratch/files" \
    | grep -vx -e '-rw-r--r-- ./usr/lib/cmake/romtone/romtoneTargets-[a-z]*\.cmake' || true)
[[ -z $unexpected ]] || fail "the package holds more than romtone: $unexpected"

dpkg-deb -x "$deb" "$scratch/unpacked"
cmp -s "$source/LICENSE" "$scratch/unpacked/usr/share/doc/romtone/copyright" || fail "the copyright file is not LICENSE"
for page in romtone romtone-info; do
    gzip -dc "$scratch/unpacked/usr/share/man/man1/$page.1.gz" | cmp -s - "$source/man/$page.1" \
        || fail "$page.1.gz is not the manual page"
done

# The packaged command works.
cp "$source/examples/beep.wav" "$scratch/beep.wav"
"$scratch/unpacked/usr/bin/romtone" "$scratch/beep.wav" || fail "the packaged romtone refused beep.wav"
[[ -s $scratch/beep.wav.txt ]] || fail "the packaged romtone wrote nothing"
"$scratch/unpacked/usr/bin/romtone-info" "$scratch/beep.wav" >/dev/null || fail "the packaged romtone-info refused beep.wav"
echo "PASS"
