#!/usr/bin/env bash
# Times romtone on the real workload, the example sound of a few KB, beside
# /bin/true (the cost of starting a process at all) and `xxd -i`; then on large
# files beside `xxd -i` on the same sample bytes and beside `cat` of its own output
# into a new file, on an 8-bit and a 16-bit mono file, and compares romtone's peak
# memory on that file with its peak on a 64 KiB one, and romtone-info beside soxi
# on that file (both read only the header of a file that can seek). Last, a library
# of many sounds built with Ninja and with Make through romtone_add_sound_library
# beside the same built by hand with one `xxd -i` custom command a sound. Between
# them, romtone-sounds --codec ima on a 60 s sound at 8000 Hz beside ffmpeg's IMA
# ADPCM encoder with -trellis 8 on the same file (needs ffmpeg), and the shaping of
# a 60 s stereo sound to 8000 Hz by romtone-sounds beside sox's route, with its
# peak memory on 6 s and 60 s (needs sox).
#
#   bench/run.sh [--size-kib N] [--runs N] [--small-runs N] [--sounds N] [--sound-runs N] [--romtone PATH]
#
# --size-kib (or BENCH_SIZE_KIB): sample data per large file, default 65536 (64 MiB).
# --runs (or BENCH_RUNS): timed runs of each command on a large file, default 5.
# --small-runs (or BENCH_SMALL_RUNS): runs of each command on the example sound, default 1000.
# --sounds (or BENCH_SOUNDS): sounds in the library, default 500, of 8000 frames each.
# --sound-runs (or BENCH_SOUND_RUNS): builds of the library by each route, default 3.
# --romtone (or ROMTONE): the binary to time; by default a Release build is made in
#   build-bench. The library is built with the package installed from the build
#   tree the binary is in. BENCH_DIR: where the scratch folder goes, default TMPDIR or /tmp.
#   romtone-info and romtone-sounds are those beside the binary.
# Needs python3, xxd, a C compiler (cc), GNU time (/usr/bin/time), cmake, ninja and
# soxi (from sox).
# Prints whether each goal is met; the exit status says only whether the benchmark
# itself ran.
set -euo pipefail
export LC_ALL=C

size_kib=${BENCH_SIZE_KIB:-65536}
runs=${BENCH_RUNS:-5}
small_runs=${BENCH_SMALL_RUNS:-1000}
sounds=${BENCH_SOUNDS:-500}
sound_runs=${BENCH_SOUND_RUNS:-3}
romtone=${ROMTONE:-}
while (($#)); do
    case $1 in
        --size-kib) size_kib=$2; shift 2 ;;
        --runs) runs=$2; shift 2 ;;
        --small-runs) small_runs=$2; shift 2 ;;
        --sounds) sounds=$2; shift 2 ;;
        --sound-runs) sound_runs=$2; shift 2 ;;
        --romtone) romtone=$2; shift 2 ;;
        *) echo "usage: $0 [--size-kib N] [--runs N] [--small-runs N] [--sounds N] [--sound-runs N] [--romtone PATH]" >&2
           exit 2 ;;
    esac
done
small_kib=64

root=$(cd "$(dirname "$0")/.." && pwd)
for tool in python3 xxd cc /usr/bin/time cmake ninja soxi; do
    command -v "$tool" >/dev/null || { echo "bench: $tool is needed" >&2; exit 2; }
done
if [[ -z $romtone ]]; then
    cmake -S "$root" -B "$root/build-bench" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
    # All of it: the sound library row installs the package from this build.
    cmake --build "$root/build-bench" -j"$(nproc)" >/dev/null
    romtone=$root/build-bench/romtone
fi
romtone=$(cd "$(dirname "$romtone")" && pwd)/$(basename "$romtone")
romtone_build=$(dirname "$romtone")
romtone_info=$romtone_build/romtone-info
romtone_sounds=$romtone_build/romtone-sounds

# Every file lives in one folder, so all the commands read and write through the
# same file system and page cache.
work=$(mktemp -d "${BENCH_DIR:-${TMPDIR:-/tmp}}/romtone-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT

# Writes NAME.wav (mono, BITS bits) and NAME.raw (its sample bytes) with KIB KiB of noise.
make_input() {
    python3 - "$@" <<'EOF'
import random, sys, wave
name, bits, kib = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
data = random.Random(bits).randbytes(kib * 1024)
with open(name + ".raw", "wb") as raw:
    raw.write(data)
with wave.open(name + ".wav", "wb") as out:
    out.setnchannels(1)
    out.setsampwidth(bits // 8)
    out.setframerate(8000)
    out.writeframes(data)
EOF
}

# Seconds taken by one run of a command.
seconds() {
    local start=$EPOCHREALTIME
    "$@"
    local end=$EPOCHREALTIME
    awk -v a="$start" -v b="$end" 'BEGIN { printf "%.4f\n", b - a }'
}
median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
peak_kib() { /usr/bin/time -f %M -o "$work/peak" "$romtone" "$1" >/dev/null && cat "$work/peak"; }
run_romtone() { "$romtone" "$work/in.wav"; }
run_xxd() { xxd -i "$work/in.raw" >"$work/xxd.txt"; }
run_cat() { cat "$work/in.wav.txt" >"$work/copy.txt"; }

all_met=1
verdict() {  # verdict NAME MET DETAIL
    if (($2)); then echo "  $1: met ($3)"; else echo "  $1: NOT met ($3)"; all_met=0; fi
}

echo "romtone: $romtone"

# The real workload: a sound of a few KB, converted in a build among hundreds of
# others, where starting the process is most of the cost. spawn_times starts the
# three commands directly, taking turns in stretches, so that whatever else the
# machine does falls on all three, and prints their medians in microseconds.
cc -O2 -o "$work/spawn_times" "$root/bench/spawn_times.c"
cp "$root/examples/beep.wav" "$work/beep.wav"
cd "$work"
{ read -r med_romtone; read -r med_true; read -r med_xxd; } < <("$work/spawn_times" "$small_runs" \
    "$romtone beep.wav" "/bin/true beep.wav" "$(command -v xxd) -i beep.wav beep.h")
cd - >/dev/null
vs_true=$(awk -v r="$med_romtone" -v t="$med_true" 'BEGIN { printf "%.2f", r / t }')
vs_xxd=$(awk -v r="$med_romtone" -v x="$med_xxd" 'BEGIN { printf "%.2f", r / x }')
echo
echo "examples/beep.wav ($(stat -c %s "$work/beep.wav") bytes), medians of $small_runs runs each:"
printf '  %-28s %10s\n' "command" "ms"
printf '  %-28s %10.3f\n' "romtone beep.wav" "$(awk -v v="$med_romtone" 'BEGIN { print v / 1000 }')" \
    "/bin/true" "$(awk -v v="$med_true" 'BEGIN { print v / 1000 }')" \
    "xxd -i beep.wav beep.h" "$(awk -v v="$med_xxd" 'BEGIN { print v / 1000 }')"
echo "  romtone / true: $vs_true; romtone / xxd -i: $vs_xxd"
verdict "at most 1.3 x /bin/true" "$(awk -v v="$vs_true" 'BEGIN { print (v <= 1.3) }')" "$vs_true"
verdict "at most 0.8 x xxd -i" "$(awk -v v="$vs_xxd" 'BEGIN { print (v <= 0.8) }')" "$vs_xxd"
rm -f "$work"/*

echo
echo "sample data: $size_kib KiB per file, $runs runs of each command, in $work"
for bits in 8 16; do
    make_input "$work/in" "$bits" "$size_kib"
    make_input "$work/small" "$bits" "$small_kib"
    # One untimed round first: the first run after the inputs are written is an outlier.
    run_romtone && run_cat
    romtone_times=() xxd_times=() cat_times=() pair_ratios=()
    for ((i = 0; i < runs; i++)); do
        # Every run creates its output anew.
        rm -f "$work/in.wav.txt" "$work/copy.txt" "$work/xxd.txt"
        r=$(seconds run_romtone)
        c=$(seconds run_cat)
        x=$(seconds run_xxd)
        romtone_times+=("$r") cat_times+=("$c") xxd_times+=("$x")
        pair_ratios+=("$(awk -v r="$r" -v c="$c" 'BEGIN { printf "%.3f\n", r / c }')")
    done
    text_mib=$(awk -v b="$(stat -c %s "$work/in.wav.txt")" 'BEGIN { printf "%.1f", b / 1048576 }')
    med_romtone=$(printf '%s\n' "${romtone_times[@]}" | median)
    med_xxd=$(printf '%s\n' "${xxd_times[@]}" | median)
    med_cat=$(printf '%s\n' "${cat_times[@]}" | median)
    med_pair=$(printf '%s\n' "${pair_ratios[@]}" | median)
    vs_xxd=$(awk -v r="$med_romtone" -v x="$med_xxd" 'BEGIN { printf "%.3f", r / x }')
    peak_big=$(peak_kib "$work/in.wav")
    peak_small=$(peak_kib "$work/small.wav")
    growth=$((peak_big - peak_small))

    echo
    echo "$bits-bit mono, $size_kib KiB of samples, $text_mib MiB of text (medians of $runs runs):"
    printf '  %-28s %10s\n' "command" "seconds"
    printf '  %-28s %10.3f\n' "romtone" "$med_romtone" "xxd -i (same sample bytes)" "$med_xxd" \
        "cat of romtone's output" "$med_cat"
    echo "  romtone / xxd -i: $vs_xxd; romtone / cat, median of pairs: $med_pair (pairs: ${pair_ratios[*]})"
    echo "  romtone peak RSS: $peak_big KiB on $size_kib KiB, $peak_small KiB on $small_kib KiB"
    verdict "at most 1/20 of xxd -i" "$(awk -v v="$vs_xxd" 'BEGIN { print (v <= 0.05) }')" "$vs_xxd"
    verdict "at most 1.5 x cat" "$(awk -v v="$med_pair" 'BEGIN { print (v <= 1.5) }')" "$med_pair"
    verdict "peak RSS within 1 MiB of the 64 KiB run" "$((growth <= 1024))" "$growth KiB more"
    if ((bits == 16)); then
        # Process starts dominate: spawn_times takes turns between the two, as above.
        cc -O2 -o "$work/spawn_times" "$root/bench/spawn_times.c"
        { read -r med_info; read -r med_soxi; } < <("$work/spawn_times" "$small_runs" \
            "$romtone_info $work/in.wav" "$(command -v soxi) $work/in.wav")
        vs_soxi=$(awk -v r="$med_info" -v s="$med_soxi" 'BEGIN { printf "%.2f", r / s }')
        printf '  %-28s %10.3f ms\n' "romtone-info in.wav" "$(awk -v v="$med_info" 'BEGIN { print v / 1000 }')" \
            "soxi in.wav" "$(awk -v v="$med_soxi" 'BEGIN { print v / 1000 }')"
        echo "  romtone-info / soxi, medians of $small_runs runs each: $vs_soxi"
        verdict "romtone-info at most 1.5 x soxi" "$(awk -v v="$vs_soxi" 'BEGIN { print (v <= 1.5) }')" "$vs_soxi"
    fi
    rm -f "$work"/*
done

# romtone-sounds --codec ima on 60 s of tones and plucks at 8000 Hz, beside ffmpeg's
# IMA ADPCM encoder with -trellis 8 on the same file, taking turns; and the SNR of
# each, decoded by its own decoder (romtone's array, behind a WAV header of format
# 0x11, by sox, which decodes it as the players do).
echo
if ! command -v ffmpeg >/dev/null; then
    echo "IMA ADPCM: skipped, it needs ffmpeg"
else
    sox -D -n -r 8000 -b 16 -c 1 "$work/ima.wav" synth 60 sine 200-3000 synth 60 pluck mix C4 tremolo 3 50 gain -n -1
    sox "$work/ima.wav" -t raw -e signed -b 16 -L "$work/ima.raw"
    run_ima() { "$romtone_sounds" --codec ima "$work/ima_sounds" "$work/ima.wav" >/dev/null; }
    run_ffmpeg() {
        ffmpeg -nostdin -loglevel error -y -i "$work/ima.wav" -c:a adpcm_ima_wav -trellis 8 "$work/ffmpeg.wav"
    }
    ima_times=() ffmpeg_times=()
    for ((i = 0; i < runs; i++)); do
        ima_times+=("$(seconds run_ima)")
        ffmpeg_times+=("$(seconds run_ffmpeg)")
    done
    med_ima=$(printf '%s\n' "${ima_times[@]}" | median)
    med_ffmpeg=$(printf '%s\n' "${ffmpeg_times[@]}" | median)
    vs_ffmpeg=$(awk -v r="$med_ima" -v f="$med_ffmpeg" 'BEGIN { printf "%.2f", r / f }')
    # The array's bytes, from its text, as a WAV file of IMA ADPCM blocks.
    python3 - "$work/ima_sounds/ima_wav.c" "$work/romtone.wav" <<'EOF'
import re, struct, sys
text = open(sys.argv[1], "rb").read()
body = text[text.index(b"[]={"):text.index(b"};")]
blocks = bytes(int(v, 16) for v in re.findall(rb"0x([0-9a-f]{2})", body))
samples = int(re.search(rb"_samples = (\d+)UL", text).group(1))
fmt = struct.pack("<HHIIHHHH", 0x11, 1, 8000, 8000 * 256 // 505, 256, 4, 2, 505)
chunks = b"fmt " + struct.pack("<I", len(fmt)) + fmt + b"fact" + struct.pack("<II", 4, samples)
chunks += b"data" + struct.pack("<I", len(blocks)) + blocks
open(sys.argv[2], "wb").write(b"RIFF" + struct.pack("<I", 4 + len(chunks)) + b"WAVE" + chunks)
EOF
    sox "$work/romtone.wav" -t raw -e signed -b 16 -L "$work/romtone.raw"
    ffmpeg -nostdin -loglevel error -y -i "$work/ffmpeg.wav" -f s16le "$work/ffmpeg.raw"
    snr() {
        python3 - "$work/ima.raw" "$1" <<'EOF'
import array, math, sys
source, decoded = array.array("h"), array.array("h")
source.frombytes(open(sys.argv[1], "rb").read())
decoded.frombytes(open(sys.argv[2], "rb").read()[:len(source) * 2])
noise = sum((a - b) ** 2 for a, b in zip(source, decoded))
print("%.2f" % (10 * math.log10(sum(a * a for a in source) / noise)))
EOF
    }
    romtone_snr=$(snr "$work/romtone.raw")
    ffmpeg_snr=$(snr "$work/ffmpeg.raw")
    echo "IMA ADPCM, 60 s at 8000 Hz (medians of $runs runs):"
    printf '  %-28s %10s %8s\n' "encoder" "seconds" "SNR dB"
    printf '  %-28s %10.3f %8s\n' "romtone-sounds --codec ima" "$med_ima" "$romtone_snr" \
        "ffmpeg -trellis 8" "$med_ffmpeg" "$ffmpeg_snr"
    echo "  romtone / ffmpeg -trellis 8: $vs_ffmpeg"
    verdict "IMA encoder at most 0.5 x ffmpeg -trellis 8" "$(awk -v v="$vs_ffmpeg" 'BEGIN { print (v <= 0.5) }')" "$vs_ffmpeg"
    verdict "IMA SNR at least ffmpeg -trellis 8's" \
        "$(awk -v r="$romtone_snr" -v f="$ffmpeg_snr" 'BEGIN { print (r >= f) }')" \
        "$romtone_snr dB against $ffmpeg_snr dB"
    rm -rf "$work"/ima* "$work"/ffmpeg* "$work"/romtone.*
fi

# Shaping: a 60 s 44.1 kHz stereo 16-bit sound brought to 8-bit mono at 8000 Hz in
# one romtone-sounds run, beside the route without it (sox to an 8-bit copy, then
# romtone-sounds on that), taking turns; and romtone-sounds' peak memory on a 6 s and
# a 60 s sound, which grows with the output (one byte a value held) and not with
# the input (176 KB a second read a block at a time).
if ! command -v sox >/dev/null; then
    echo
    echo "shaping: skipped, sox is not installed"
else
    sox -n -r 44100 -c 2 -b 16 "$work/shape60.wav" synth 60 pinknoise sine 440 gain -6
    sox "$work/shape60.wav" "$work/shape6.wav" trim 0 6
    shape_one() { "$romtone_sounds" --rate 8000 "$work/shaped" "$work/shape60.wav" >/dev/null; }
    shape_sox() {
        sox "$work/shape60.wav" -r 8000 -c 1 -b 8 -e unsigned-integer "$work/shape60-8000hz.wav"
        "$romtone_sounds" "$work/soxed" "$work/shape60-8000hz.wav" >/dev/null
        rm -f "$work/shape60-8000hz.wav"
    }
    shape_one && shape_sox
    one_times=() sox_times=()
    for ((i = 0; i < runs; i++)); do
        one_times+=("$(seconds shape_one)")
        sox_times+=("$(seconds shape_sox)")
    done
    med_one=$(printf '%s\n' "${one_times[@]}" | median)
    med_sox=$(printf '%s\n' "${sox_times[@]}" | median)
    vs_sox=$(awk -v a="$med_one" -v b="$med_sox" 'BEGIN { printf "%.2f", a / b }')
    shape_peak() {
        /usr/bin/time -f %M -o "$work/peak" "$romtone_sounds" --rate 8000 "$work/peaked" "$1" >/dev/null && cat "$work/peak"
    }
    peak6=$(shape_peak "$work/shape6.wav")
    peak60=$(shape_peak "$work/shape60.wav")
    # The values held grow by 54 s at 8000 Hz, one byte each, and so do the pages of
    # the text's 1 MiB block that the text touches; the input by 54 s of 176400 bytes.
    held_kib=$((54 * 8000 / 1024))
    text_kib=$(( (54 * 8000 * 6 / 1024) < 1024 ? 54 * 8000 * 6 / 1024 : 1024 ))
    echo
    echo "shaping 60 s of 44.1 kHz stereo 16-bit to 8000 Hz, medians of $runs runs each:"
    printf '  %-52s %10s\n' "route" "s"
    printf '  %-52s %10.3f\n' "romtone-sounds --rate 8000" "$med_one" \
        "sox -r 8000 -c 1 -b 8, then romtone-sounds" "$med_sox"
    echo "  one run / sox route: $vs_sox"
    echo "  romtone-sounds peak RSS: $peak6 KiB on 6 s, $peak60 KiB on 60 s"
    verdict "one run at most 1.05 x the sox route" "$(awk -v v="$vs_sox" 'BEGIN { print (v <= 1.05) }')" "$vs_sox"
    verdict "peak RSS grows at most with the output" "$(( peak60 - peak6 <= held_kib + text_kib + 256 ))" \
        "$((peak60 - peak6)) KiB more, $held_kib KiB of values and $text_kib KiB of text block more"
    rm -rf "$work"/shape* "$work/shaped" "$work/soxed" "$work/peaked"
fi

# Many sounds in one library, built with each generator (Ninja, Unix Makefiles)
# from the same sounds by two routes: romtone_add_sound_library from the package
# installed from the build tree, and by hand, one `xxd -i` custom command and one
# C file a sound. Each run configures a new build folder, builds it, builds it
# again with nothing to do, rewrites one sound and builds again, each step by the
# two routes in turn, which one first alternating, so that whatever else the
# machine does falls on both; the build with nothing to do is each route's best of
# five.

# Writes each FILE with 8000 frames of 8-bit noise at 8000 Hz, from the seed SEED.
write_sounds() {
    python3 - "$@" <<'EOF'
import random, sys, wave
noise = random.Random(int(sys.argv[1]))
for name in sys.argv[2:]:
    with wave.open(name, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(1)
        out.setframerate(8000)
        out.writeframes(noise.randbytes(8000))
EOF
}
# configure_route GENERATOR ROUTE, build_route GENERATOR ROUTE. The two build
# folders' names have one length ("rom", "xxd"): their paths stand several times a
# sound in the rules, which the build tool reads at every build.
configure_route() {
    cmake -S "$root/bench/many_sounds/$2" -B "$library/$1/${2:0:3}" -G "$1" -DCMAKE_C_COMPILER=cc \
        -DCMAKE_PREFIX_PATH="$library/prefix" -DSOUND_DIR="$library/sounds" >/dev/null
}
build_route() { cmake --build "$library/$1/${2:0:3}" --parallel "$(nproc)" >/dev/null; }

echo
library=$work/library
if [[ ! -f $romtone_build/CMakeCache.txt ]]; then
    echo "many sounds: skipped, $romtone_build is not a build tree to install the package from"
else
    mkdir -p "$library/sounds"
    files=()
    for ((i = 1; i <= sounds; i++)); do files+=("$(printf 's%04d.wav' "$i")"); done
    (cd "$library/sounds" && write_sounds 1 "${files[@]}")
    echo "set(sounds ${files[*]})" >"$library/sounds/sounds.cmake"
    cmake --install "$romtone_build" --prefix "$library/prefix" >/dev/null
    for generator in Ninja "Unix Makefiles"; do
        declare -A taken=()
        goals=()
        for ((run = 0; run < sound_runs; run++)); do
            routes=(romtone xxd)
            ((run % 2 == 0)) || routes=(xxd romtone)
            rm -rf "${library:?}/$generator"
            for route in "${routes[@]}"; do
                taken[configure_$route]+="$(seconds configure_route "$generator" "$route")"$'\n'
            done
            for route in "${routes[@]}"; do
                taken[build_$route]+="$(seconds build_route "$generator" "$route")"$'\n'
            done
            # A build with nothing to do is short, and the load of the moment weighs
            # most on it: each route's best of five, the two taking turns.
            declare -A best=()
            for ((k = 0; k < 5; k++)); do
                for ((i = 0; i < 2; i++)); do
                    route=${routes[(i + k) % 2]}
                    t=$(seconds build_route "$generator" "$route")
                    best[$route]=$(awk -v t="$t" -v b="${best[$route]:-}" 'BEGIN { print (b == "" || t < b) ? t : b }')
                done
            done
            for route in "${routes[@]}"; do taken[nothing_$route]+="${best[$route]}"$'\n'; done
            unset best
            write_sounds $((run + 2)) "$library/sounds/${files[0]}"
            for route in "${routes[@]}"; do
                taken[rebuild_$route]+="$(seconds build_route "$generator" "$route")"$'\n'
            done
        done
        echo "$sounds sounds of 8000 frames in one library, with $generator on $(nproc) cores (medians of $sound_runs runs):"
        printf '  %-34s %9s %9s %7s\n' "step" "romtone" "xxd -i" "ratio"
        # Two equal routes differ by up to 5 % on these machines: "as long" is within it.
        for step in configure build nothing rebuild; do
            r=$(printf '%s' "${taken[${step}_romtone]}" | median)
            x=$(printf '%s' "${taken[${step}_xxd]}" | median)
            ratio=$(awk -v r="$r" -v x="$x" 'BEGIN { printf "%.2f", r / x }')
            case $step in
                configure) what="configure (a new build folder)" goal=1.5 ;;
                build) what="full build" goal=1.05 ;;
                nothing) what="a build with nothing to do" goal=1.05 ;;
                rebuild) what="rebuild after one sound changes" goal=1.05 ;;
            esac
            printf '  %-34s %8.3fs %8.3fs %7s\n' "$what" "$r" "$x" "$ratio"
            goals+=("$generator: $step at most $goal x by hand" "$(awk -v v="$ratio" -v g="$goal" 'BEGIN { print (v <= g) }')" "$ratio")
        done
        for ((i = 0; i < ${#goals[@]}; i += 3)); do verdict "${goals[@]:i:3}"; done
        unset taken
    done
fi

echo
if ((all_met)); then echo "all goals met"; else echo "some goals NOT met"; fi
((size_kib >= 65536)) || echo "(the goals are set for 64 MiB files; this run used $size_kib KiB)"
((sounds >= 500)) || echo "(the goals for the sound library are set for 500 sounds; this run used $sounds)"
