#!/usr/bin/env bash
# romtone-arduino-VERSION.zip, as the build made it, read by Python's zipfile:
# Romtone/ at its top holding the library's files as they are in arduino/Romtone/,
# in its src/ the contract's headers as they are in contract/, and its
# examples' sounds as romtone-sounds makes them now, each folder before
# what it holds; library.properties names Romtone at the project's version for
# avr, including Romtone.h, its objects linked from an archive (dot_a_linkage,
# for the background player's interrupt vector); keywords.txt is in the IDE's
# form and names every call of Romtone.h. The zip's maker gives the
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
library=(library.properties keywords.txt src/Romtone.h src/romtone_play.c src/romtone_player.h
         src/romtone_start.c src/romtone_voice.c src/romtone_volume.c examples/Background/Background.ino
         examples/Mixer/Mixer.ino examples/Play/Play.ino)
contract=(romtone_ima.h romtone_sound.h)
examples=(Background Mixer Play)
sounds=(beep_wav.c chime_wav.c sounds.c sounds.h)
expected=(Romtone/ Romtone/examples/)
for example in "${examples[@]}"; do
    expected+=("Romtone/examples/$example/" "Romtone/examples/$example/$example.ino"
               "Romtone/examples/$example/src/" "Romtone/examples/$example/src/sounds/")
    expected+=("${sounds[@]/#/Romtone/examples/$example/src/sounds/}")
done
expected+=(Romtone/keywords.txt Romtone/library.properties Romtone/src/ Romtone/src/Romtone.h Romtone/src/romtone_ima.h
           Romtone/src/romtone_play.c Romtone/src/romtone_player.h Romtone/src/romtone_sound.h Romtone/src/romtone_start.c
           Romtone/src/romtone_voice.c Romtone/src/romtone_volume.c)
printf '%s\n' "${expected[@]}" | diff - "$scratch/names" >&2 || fail "the zip does not hold the library's files, in order"

for file in "${library[@]}"; do
    cmp -s "$source/arduino/Romtone/$file" "$scratch/unpacked/Romtone/$file" || fail "the zip's $file is not the library's"
done
for file in "${contract[@]}"; do
    cmp -s "$source/contract/$file" "$scratch/unpacked/Romtone/src/$file" || fail "the zip's src/$file is not the contract's"
done
# Mixer's voices share one rate: its sounds are made at 8000 Hz.
quiet "$build/romtone-sounds" --section .progmem.data "$scratch/sounds" "$source/examples/beep.wav" "$source/examples/chime.wav"
quiet "$build/romtone-sounds" --rate 8000 --section .progmem.data "$scratch/sounds-Mixer" "$source/examples/beep.wav" \
    "$source/examples/chime.wav"
for example in "${examples[@]}"; do
    made=$scratch/sounds
    [[ $example == Mixer ]] && made=$scratch/sounds-Mixer
    for file in "${sounds[@]}"; do
        cmp -s "$made/$file" "$scratch/unpacked/Romtone/examples/$example/src/sounds/$file" \
            || fail "the zip's $file of $example is not what romtone-sounds makes"
    done
done
properties=$scratch/unpacked/Romtone/library.properties
for line in name=Romtone "version=$version" architectures=avr includes=Romtone.h dot_a_linkage=true; do
    grep -qxF "$line" "$properties" || fail "library.properties has no line $line"
done

# keywords.txt, as the IDE reads it: past its comments, a name, one tab and
# its kind a line; it names every call Romtone.h declares.
keywords=$scratch/unpacked/Romtone/keywords.txt
if grep -v '^#' "$keywords" | grep -vE $'^[A-Za-z_][A-Za-z0-9_]*\t(KEYWORD1|KEYWORD2|LITERAL1)$' >&2; then
    fail "keywords.txt has lines above that are not a name, a tab and KEYWORD1, KEYWORD2 or LITERAL1"
fi
calls=$(sed -n 's/^\(bool\|void\) \(romtone_[a-z_]*\)(.*/\2/p' "$source/arduino/Romtone/src/Romtone.h" | sort -u)
[[ -n $calls ]] || fail "no call found in Romtone.h"
for call in $calls; do
    grep -qxF "$call"$'\tKEYWORD2' "$keywords" || fail "keywords.txt does not name $call as a call (KEYWORD2)"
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
