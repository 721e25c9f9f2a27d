#!/usr/bin/env bash
# romtone-arduino-VERSION.zip, as the build made it, read by Python's zipfile:
# Romtone/ at its top holding the library's files as they are in arduino/Romtone/,
# in its src/ the contract's headers as they are in contract/, and its
# example's sounds as romtone-sounds makes them now, each folder before
# what it holds; library.properties names Romtone at the project's version for
# avr, including Romtone.h, its objects linked from an archive (dot_a_linkage,
# for the background player's interrupt vector). The zip's maker gives the
# same bytes from copies of the files with CR LF line ends, other times and
# other modes, as a checkout and a build on another system would have them.
#   arduino_zip.sh BUILD_DIR SOURCE_DIR VERSION LIBRARY_ZIP
source "$(dirname "$0")/common.sh"
build=$1 source=$2 version=$3 maker=$4
need python3
zip=$build/romtone-arduino-$version.zip
[[ -f $zip ]] || fail "the build made no $(basename "$zip")"

python3 - "$zip" "$scratch/unpacked" >"$scratch/names" <<'PYTHON' || fail "Python's zipfile cannot read the zip"
import sys, zipfile
with zipfile.ZipFile(sys.argv[1]) as z:
    if z.testzip() is not None:
        sys.exit(1)
    for info in z.infolist():
        print(info.filename)
    z.extractall(sys.argv[2])
PYTHON
library=(library.properties src/Romtone.h src/romtone_play.c src/romtone_player.h src/romtone_start.c
         src/romtone_volume.c examples/Play/Play.ino)
contract=(romtone_ima.h romtone_sound.h)
sounds=(beep_wav.c chime_wav.c sounds.c sounds.h)
expected=(Romtone/ Romtone/examples/ Romtone/examples/Play/ Romtone/examples/Play/Play.ino
          Romtone/examples/Play/src/ Romtone/examples/Play/src/sounds/)
expected+=("${sounds[@]/#/Romtone/examples/Play/src/sounds/}")
expected+=(Romtone/library.properties Romtone/src/ Romtone/src/Romtone.h Romtone/src/romtone_ima.h
           Romtone/src/romtone_play.c Romtone/src/romtone_player.h Romtone/src/romtone_sound.h Romtone/src/romtone_start.c
           Romtone/src/romtone_volume.c)
printf '%s\n' "${expected[@]}" | diff - "$scratch/names" >&2 || fail "the zip does not hold the library's files, in order"

for file in "${library[@]}"; do
    cmp -s "$source/arduino/Romtone/$file" "$scratch/unpacked/Romtone/$file" || fail "the zip's $file is not the library's"
done
for file in "${contract[@]}"; do
    cmp -s "$source/contract/$file" "$scratch/unpacked/Romtone/src/$file" || fail "the zip's src/$file is not the contract's"
done
quiet "$build/romtone-sounds" --section .progmem.data "$scratch/sounds" "$source/examples/beep.wav" "$source/examples/chime.wav"
for file in "${sounds[@]}"; do
    cmp -s "$scratch/sounds/$file" "$scratch/unpacked/Romtone/examples/Play/src/sounds/$file" \
        || fail "the zip's $file is not what romtone-sounds makes"
done
properties=$scratch/unpacked/Romtone/library.properties
for line in name=Romtone "version=$version" architectures=avr includes=Romtone.h dot_a_linkage=true; do
    grep -qxF "$line" "$properties" || fail "library.properties has no line $line"
done

# The same bytes from other copies: CR LF, another time, another mode.
entries=()
for name in "${expected[@]}"; do
    [[ $name == */ ]] && continue
    copy=$scratch/copies/$name
    mkdir -p "$(dirname "$copy")"
    LC_ALL=C sed 's/$/\r/' "$scratch/unpacked/$name" >"$copy"
    touch -d 2001-02-03T04:05:06 "$copy"
    chmod 600 "$copy"
    entries+=("$name=$copy")
done
quiet "$maker" "$scratch/again.zip" "${entries[@]}"
cmp -s "$zip" "$scratch/again.zip" || fail "the zip's maker gives other bytes from the copies"
echo "PASS"
