#!/usr/bin/env bash
# romtone_add_sound_library's keywords that shape the sounds, from the installed
# package, with each CMake generator at hand, on sounds that sox makes and that
# romtone refuses for their form (a 44.1 kHz stereo chord, a 48 kHz FLAC sweep):
# a library for each of RATE, GAIN, NORMALIZE, NO_DITHER, FIT, CODEC and PREVIEW builds,
# and each C file (and preview) is the one romtone-sounds' command line writes with
# the same option;
# RATE's lengths are sox's frame counts at that rate; GAIN -6 halves the plain
# library's peak, NORMALIZE reaches full scale; FIT's one build step runs once, its
# arrays take at most its bytes at the rate it says, and one Hz more would not fit;
# a value that romtone-sounds refuses fails configuring with its line.
#   sound_library_keywords.sh BUILD_DIR C_COMPILER
source "$(dirname "$0")/common.sh"
build=$1 cc=$2
need python3 sox soxi

quiet cmake --install "$build" --prefix "$scratch/prefix"
tool=$scratch/prefix/bin/romtone-sounds
sounds=$scratch/sounds
mkdir "$sounds"
sox -n -r 44100 -c 2 -b 16 "$sounds/chord.wav" synth 0.25 pluck C4 pluck E4 vol 0.5
sox -n -r 48000 -c 1 -b 16 "$sounds/sweep.flac" synth 0.2 sine 300-3000 vol 0.4
for option in "--rate 8000" "--codec ima"; do
    # shellcheck disable=SC2086
    "$tool" --check $option "$scratch/probe" "$sounds/chord.wav" >/dev/null \
        || skip "romtone-sounds takes no ${option% *}"
done

# "library|keywords|options": the library's keywords, and romtone-sounds' options for them.
libraries=$(cat <<'LIBRARIES'
plain||
rated|RATE 8000|--rate 8000
gained|GAIN -6|--gain -6
normalized|NORMALIZE|--normalize
undithered|NO_DITHER|--no-dither
fitted|FIT 6000|--fit 6000
ima|CODEC ima|--codec ima
previewed|PREVIEW previews|
LIBRARIES
)

project=$scratch/project
mkdir "$project"
cat >"$project/show.c" <<'SOURCE'
/* Prints each sound of the table TABLE of the header HEADER: "length rate". */
#include <stdio.h>
#include HEADER
int main(void)
{
    for (unsigned int i = 0; i < TABLE_COUNT; ++i) printf("%u %lu\n", *TABLE[i].length, *TABLE[i].rate);
    return 0;
}
SOURCE
{
    printf 'cmake_minimum_required(VERSION 3.25)\nproject(keywords LANGUAGES C)\nfind_package(romtone 1 REQUIRED)\n'
    while IFS='|' read -r library keywords _; do
        echo "romtone_add_sound_library($library SOUNDS \"$sounds/chord.wav\" \"$sounds/sweep.flac\""
        echo "                          NAMES ${library}_chord ${library}_sweep $keywords)"
        echo "add_executable(show_$library show.c)"
        echo "target_link_libraries(show_$library PRIVATE $library)"
        echo "target_compile_definitions(show_$library PRIVATE HEADER=\"$library.h\" TABLE=$library TABLE_COUNT=${library}_count)"
    done <<<"$libraries"
} >"$project/CMakeLists.txt"

# The largest distance of a C file's values from silence (0x80).
peak() { python3 -c 'import re,sys; print(max(abs(int(v, 16) - 128) for v in re.findall(rb"0x([0-9a-f]{2}),", open(sys.argv[1], "rb").read())))' "$1"; }

with_generator() {
    local built=$scratch/built library keywords options id
    rm -rf "$built"
    quiet cmake -S "$project" -B "$built" -G "$generator" -DCMAKE_PREFIX_PATH="$scratch/prefix" -DCMAKE_C_COMPILER="$cc"
    cmake --build "$built" >"$scratch/build.log" 2>&1 || { cat "$scratch/build.log" >&2; fail "$generator: build"; }
    while IFS='|' read -r library keywords options; do
        # shellcheck disable=SC2086
        quiet "$tool" $options "$scratch/by-hand/$library" "${library}_chord=$sounds/chord.wav" "${library}_sweep=$sounds/sweep.flac"
        for id in "${library}_chord" "${library}_sweep"; do
            cmp -s "$built/romtone_sound_library/$library/$id.c" "$scratch/by-hand/$library/$id.c" \
                || fail "$generator: $library ($keywords): $id.c is not romtone-sounds $options's"
        done
        "$built/show_$library" >"$scratch/$library.shown" || fail "$generator: show_$library"
    done <<<"$libraries"

    # PREVIEW: each sound's preview in the folder, relative to the build folder, as romtone-sounds writes it.
    quiet "$tool" --preview "$scratch/by-hand/previews" "$scratch/by-hand/previewed" \
        "previewed_chord=$sounds/chord.wav" "previewed_sweep=$sounds/sweep.flac"
    for id in previewed_chord previewed_sweep; do
        cmp -s "$built/previews/$id.wav" "$scratch/by-hand/previews/$id.wav" \
            || fail "$generator: PREVIEW previews gives no $built/previews/$id.wav as romtone-sounds --preview writes it"
    done

    [[ $(cat "$scratch/rated.shown") == $'2000 8000\n1600 8000' ]] \
        || fail "$generator: RATE 8000 gives $(cat "$scratch/rated.shown"), not sox's frames at 8000 Hz"
    local plain gained normalized
    plain=$(peak "$built/romtone_sound_library/plain/plain_chord.c")
    gained=$(peak "$built/romtone_sound_library/gained/gained_chord.c")
    normalized=$(peak "$built/romtone_sound_library/normalized/normalized_chord.c")
    ((gained * 2 >= plain - 2 && gained * 2 <= plain + 2)) || fail "$generator: GAIN -6 gives a peak of $gained, plain $plain"
    ((normalized >= 127)) || fail "$generator: NORMALIZE gives a peak of $normalized"
    cmp -s "$built/romtone_sound_library/plain/plain_chord.c" "$built/romtone_sound_library/undithered/undithered_chord.c" \
        && fail "$generator: NO_DITHER gives the dithered values"

    # FIT: one step for both sounds, run once, at the rate it names.
    (($(grep -c "Converting the sounds of fitted to fit 6000 bytes" "$scratch/build.log") == 1)) \
        || { cat "$scratch/build.log" >&2; fail "$generator: FIT's step did not run once"; }
    grep -q "Converting sound .* for fitted" "$scratch/build.log" && fail "$generator: FIT converted a sound alone"
    local rate
    rate=$(sed -n 's/^the sounds fit at \([0-9]*\) Hz: .*/\1/p' "$scratch/build.log")
    [[ -n $rate ]] || { cat "$scratch/build.log" >&2; fail "$generator: FIT did not say its rate"; }
    python3 - "$rate" "$(soxi -s "$sounds/chord.wav")" "$(soxi -s "$sounds/sweep.flac")" "$scratch/fitted.shown" <<'CHECK' \
        || fail "$generator: FIT 6000's arrays are not the highest rate's that fits"
import sys
rate, chord, sweep = (int(a) for a in sys.argv[1:4])
def lengths(r): return [(chord * r * 2 + 44100) // (2 * 44100), (sweep * r * 2 + 48000) // (2 * 48000)]
shown = [tuple(map(int, l.split())) for l in open(sys.argv[4])]
sys.exit(not (shown == [(n, rate) for n in lengths(rate)] and sum(lengths(rate)) <= 6000 < sum(lengths(rate + 1))))
CHECK
    # A sound that changes converts both again, in the one step.
    sleep 1
    sox -n -r 44100 -c 2 -b 16 "$sounds/chord.wav" synth 0.3 pluck C4 pluck G4 vol 0.5
    cmake --build "$built" >"$scratch/build.log" 2>&1 || { cat "$scratch/build.log" >&2; fail "$generator: rebuild"; }
    (($(grep -c "Converting the sounds of fitted to fit 6000 bytes" "$scratch/build.log") == 1)) \
        || { cat "$scratch/build.log" >&2; fail "$generator: FIT's step did not run once again"; }
    sox -n -r 44100 -c 2 -b 16 "$sounds/chord.wav" synth 0.25 pluck C4 pluck E4 vol 0.5
}
for_each_generator with_generator

# Values romtone-sounds refuses, when configuring: "keywords|its line".
while IFS='|' read -r keywords message; do
    printf 'cmake_minimum_required(VERSION 3.25)\nproject(refused LANGUAGES C)\nfind_package(romtone 1 REQUIRED)\n%s\n' \
        "romtone_add_sound_library(sounds SOUNDS \"$sounds/chord.wav\" $keywords)" >"$project/CMakeLists.txt"
    rm -rf "$scratch/refused"
    if cmake -S "$project" -B "$scratch/refused" -DCMAKE_PREFIX_PATH="$scratch/prefix" -DCMAKE_C_COMPILER="$cc" \
        >"$scratch/configure.log" 2>&1; then
        fail "$keywords: configures"
    fi
    tr -s ' \n' '  ' <"$scratch/configure.log" | grep -qF -- "romtone_add_sound_library: sounds: $message" \
        || { cat "$scratch/configure.log" >&2; fail "$keywords: no '$message'"; }
done <<'CASES'
RATE 100|--rate takes a rate in Hz, a whole number from 1000 to 488281, not "100"
GAIN 300|--gain takes a gain in dB, a number from -100 to 100, not "300"
FIT 0|--fit takes a number of bytes, a whole number from 1 up, not "0"
CASES
echo "PASS"
