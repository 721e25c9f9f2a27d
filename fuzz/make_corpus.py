#!/usr/bin/env python3
"""Writes the fuzz seed corpus: tiny wave files, some accepted and some refused.

    python3 fuzz/make_corpus.py fuzz/corpus
"""
import os
import struct
import sys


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


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "corpus")
    os.makedirs(folder, exist_ok=True)
    for name, data in SEEDS.items():
        with open(os.path.join(folder, name), "wb") as f:
            f.write(data)


if __name__ == "__main__":
    main()
