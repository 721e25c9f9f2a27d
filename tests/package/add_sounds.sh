#!/usr/bin/env bash
# romtone_add_sounds from the installed package, with each CMake generator at hand:
# the first build converts the sound, a changed sound is converted again and
# compiled in, an unchanged one is left alone, and a sound romtone refuses fails
# the build with romtone's message and romtone-info's line in its output; the
# build folder holds no link or copy of the sound that could go stale.
#   add_sounds.sh BUILD_DIR SOURCE_DIR C_COMPILER [LINKER_FLAGS]
source "$(dirname "$0")/common.sh"
build=$1 source=$2 cc=$3 linker_flags=${4:-}
need python3

quiet cmake --install "$build" --prefix "$scratch/prefix"

with_generator() {
    sounds=$scratch/sounds
    project=$scratch/project
    rm -rf "$sounds" "$project"
    mkdir "$sounds"
    wave_util write "$sounds/tone.wav" 1 00107f80ff
    quiet cmake -S "$here/sound_project" -B "$project" -G "$generator" -DSOUND_DIR="$sounds" \
        -DCMAKE_PREFIX_PATH="$scratch/prefix" -DCMAKE_C_COMPILER="$cc" -DCMAKE_EXE_LINKER_FLAGS="$linker_flags"
    quiet cmake --build "$project"
    [[ $("$project/show_tone") == 00107f80ff ]] || fail "$generator: the first build embeds the wrong values"

    # Build tools compare times; a second's gap makes the change visible to any of them.
    sleep 1
    wave_util write "$sounds/tone.wav" 1 0102030405060708090a0b0c0d0e0f101112
    quiet cmake --build "$project"
    [[ $("$project/show_tone") == 0102030405060708090a0b0c0d0e0f101112 ]] \
        || fail "$generator: a changed sound is not converted again"
    grep -q "Converting sound tone.wav" "$scratch/step.log" || fail "$generator: no conversion shown in the build"

    quiet cmake --build "$project"
    if grep -q "Converting sound" "$scratch/step.log"; then
        fail "$generator: an unchanged sound is converted again"
    fi
    [[ -f $sounds/tone.wav && ! -e $sounds/tone.wav.txt ]] || fail "$generator: the sound's own folder changed"

    # A sound romtone refuses: the build fails and says why.
    sleep 1
    wave_util write "$sounds/tone.wav" 2 00ff00ff
    expect_refused_build "$project" "$generator: a stereo sound" not_single \
        "$sounds/tone.wav: 2 channels; romtone converts mono files only; sox makes a copy that romtone converts (2 bytes of ROM), in sh; each romtone-sounds line writes the same into the folder sounds, with no sox:" \
        "  romtone-sounds sounds $sounds/tone.wav"
    sleep 1
    echo "not a wave file" >"$sounds/tone.wav"
    expect_refused_build "$project" "$generator: a text sound" not_normal "$sounds/tone.wav: begins with not , not RIFF"

    # A good sound again: the build succeeds again.
    sleep 1
    wave_util write "$sounds/tone.wav" 1 a0b0
    quiet cmake --build "$project"
    [[ $("$project/show_tone") == a0b0 ]] || fail "$generator: the good sound is not embedded after the refused ones"

    # Nothing in the build folder stands in for the sound: a step reads it where it is.
    if find "$project" -type l | grep -q .; then fail "$generator: the build folder holds links"; fi
    if find "$project" -name 'tone.wav' -o -name 'tone_wav' | grep -q .; then
        fail "$generator: the build folder holds a copy of the sound"
    fi
}
for_each_generator with_generator
echo "PASS"
