#!/usr/bin/env bash
# Debian's arduino IDE finds the library that the Debian package installs in
# its own libraries folder: "arduino --verify" (headless) builds the installed
# example Play for the Uno from /usr/share/arduino/libraries/Romtone as the
# package has it. The IDE runs with the class and class path that
# /usr/bin/arduino gives java, and with APP_DIR, the IDE's folder, a copy of
# /usr/share/arduino made of links whose libraries folder is the package's.
#   arduino_ide.sh BUILD_DIR
source "$(dirname "$0")/common.sh"
build=$1
need cpack dpkg-deb java timeout
ide_home=/usr/share/arduino
[[ -f $ide_home/lib/arduino-core.jar ]] || skip "the arduino IDE is not installed"

quiet cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/out"
deb=$(echo "$scratch"/out/*.deb)
[[ -f $deb ]] || fail "cpack made no single package: $deb"
dpkg-deb -x "$deb" "$scratch/unpacked"
installed=$scratch/unpacked/usr/share/arduino/libraries
[[ -f $installed/Romtone/library.properties ]] || fail "the package has no Romtone in /usr/share/arduino/libraries"

mkdir -p "$scratch/ide" "$scratch/home" "$scratch/tmp" "$scratch/sketch"
for entry in "$ide_home"/*; do
    [[ $(basename "$entry") == libraries ]] || ln -s "$entry" "$scratch/ide/"
done
ln -s "$installed" "$scratch/ide/libraries"
cp -r "$installed/Romtone/examples/Play" "$scratch/sketch/"

classpath=$(printf '%s:' "$ide_home"/lib/*.jar)
# Java takes its home from the password file, not from HOME, and keeps files of
# its own in /tmp: the IDE's sketchbook and settings, its builds and Java's
# counters go to the scratch folder, or nowhere, and never to the user's.
status=0
(cd "$scratch" && HOME=$scratch/home CLASSPATH=$classpath timeout 240 java -Duser.home="$scratch/home" \
    -Djava.io.tmpdir="$scratch/tmp" -XX:-UsePerfData -DAPP_DIR="$scratch/ide" -Djava.awt.headless=true \
    processing.app.Base --verify --verbose-build --board arduino:avr:uno \
    --pref compiler.cpp.extra_flags=-DDECIMAL_DIG=9 "$scratch/sketch/Play/Play.ino") >"$scratch/ide.log" 2>&1 || status=$?
(( status == 0 )) || { cat "$scratch/ide.log" >&2; fail "arduino --verify ended with status $status"; }
grep -qF "Using library Romtone at version" "$scratch/ide.log" && grep -qF "in folder: $scratch/ide/libraries/Romtone" "$scratch/ide.log" \
    || { cat "$scratch/ide.log" >&2; fail "the IDE did not take Romtone from its libraries folder"; }
[[ -d $scratch/home/.arduino15 ]] || fail "the IDE kept its settings outside the test's home"
grep -m1 '^Sketch uses' "$scratch/ide.log"
echo "PASS"
