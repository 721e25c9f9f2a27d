#!/usr/bin/env python3
"""Writes the fuzz seed corpus: tiny wave files, some accepted and some refused, and a
tiny file of each other kind that libsndfile reads, made by sox and ffmpeg.

    python3 fuzz/make_corpus.py fuzz/corpus
"""
import os
import shutil
import struct
import subprocess
import sys
import tempfile


def chunk(tag, payload):
    return tag + struct.pack("<I", len(payload)) + payload


def wave(samples, bits=8, channels=1, audio_format=1, block_align=None, format_extra=b"",
         before_data=b"", data_size=None, riff_tag=b"RIFF"):
    width = 1 if bits == 8 else 2 if bits <= 16 else (bits + 7) // 8
    block = width * channels if block_align is None else block_align
    fmt = struct.pack("<HHIIHH", audio_format, channels, 8000, 8000 * block, block, bits) + format_extra
    size = len(samples) if data_size is None else data_size
    body = b"WAVE" + chunk(b"fmt ", fmt) + before_data + b"data" + struct.pack("<I", size) + samples
    return riff_tag + struct.pack("<I", len(body)) + body


def words(values):
    return b"".join(struct.pack("<h", v) for v in values)


ramp = bytes(range(0, 256, 9))
good = wave(ramp)
SEEDS = {
    "u8.wav": good,
    "s16.wav": wave(words([-32768, -1, 0, 1, 255, 256, 32767]), bits=16),
    "s12.wav": wave(words([0x7FF0, -16]), bits=12),
    "s24.wav": wave(bytes([0x56, 0x34, 0x12, 0x00, 0x00, 0x80]), bits=24),
    "s32.wav": wave(bytes([0, 0, 0xFF, 0x7F, 0xFF, 0xFF, 0xFF, 0xFF]), bits=32),
    "stereo16.wav": wave(words([1, -1, 300, -300, 32767, -32768]), bits=16, channels=2),
    "fmt18_fact.wav": wave(ramp[:5], format_extra=b"\0\0",
                           before_data=chunk(b"fact", struct.pack("<I", 5)) + chunk(b"fact", b"")),
    "pipe.wav": wave(ramp[:7], data_size=0xFFFFFFFF),
    "half_sample.wav": wave(words([0x1234]) + b"\x56", bits=16, data_size=4),
    "block_align3.wav": wave(words([1, 2, 3, 4]), bits=16, block_align=3),
    "list.wav": wave(ramp[:4], before_data=chunk(b"LIST", b"INFOISFT")),
    "float.wav": wave(words([1, 2]), bits=16, audio_format=3),
    "block_align0.wav": wave(ramp[:4], block_align=0),
    "rifx.wav": wave(ramp[:4], riff_tag=b"RIFX"),
    "cut_header.wav": good[:30],
    "huge_fact.wav": good[:36] + b"fact" + struct.pack("<I", 0xFFFFFFF0) + b"abc",
    "huge_format.wav": good[:16] + struct.pack("<I", 0xFFFFFFFF) + good[20:40],
}


# A tenth of a second of two tones in 16-bit stereo at 8000 Hz, and the tools' commands
# that make each kind from it ({0}: the source, {1}: the seed).
TOOL_SEEDS = {
    "sound_float.wav": "sox {0} -e floating-point -b 32 {1}",
    "sound_ext24.wav": "ffmpeg -loglevel error -y -i {0} -c:a pcm_s24le {1}",
    "sound_alaw.wav": "sox {0} -e a-law {1}",
    "sound_ulaw.wav": "sox {0} -e u-law {1}",
    "sound_ima.wav": "ffmpeg -loglevel error -y -i {0} -c:a adpcm_ima_wav {1}",
    "sound_ms.wav": "ffmpeg -loglevel error -y -i {0} -c:a adpcm_ms {1}",
    "sound.w64": "sox {0} {1}",
    "sound.aiff": "sox {0} {1}",
    "sound.flac": "sox {0} {1}",
    "sound.ogg": "ffmpeg -loglevel error -y -i {0} -c:a libvorbis {1}",
    "sound.opus": "ffmpeg -loglevel error -y -i {0} -c:a libopus {1}",
    "sound.mp3": "ffmpeg -loglevel error -y -i {0} -c:a libmp3lame {1}",
}


def tool_seeds(folder):
    if not shutil.which("sox") or not shutil.which("ffmpeg"):
        print("make_corpus: sox or ffmpeg is missing, so only the wave seeds are written", file=sys.stderr)
        return
    with tempfile.TemporaryDirectory() as scratch:
        source = os.path.join(scratch, "source.wav")
        subprocess.run(["sox", "-n", "-r", "8000", "-c", "2", "-b", "16", source,
                        "synth", "0.1", "sine", "440", "sine", "660"], check=True)
        for name, command in TOOL_SEEDS.items():
            subprocess.run(command.format(source, os.path.join(folder, name)).split(), check=True)


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "corpus")
    os.makedirs(folder, exist_ok=True)
    for name, data in SEEDS.items():
        with open(os.path.join(folder, name), "wb") as f:
            f.write(data)
    tool_seeds(folder)


if __name__ == "__main__":
    main()
