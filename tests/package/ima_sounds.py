#!/usr/bin/env python3
"""IMA ADPCM sounds for the players' tests, in the form the players read.

    ima_sounds.py encode SOUND IMA_WAV           SOUND (mono PCM, 8 or 16 bits) as a WAV
                                                 IMA ADPCM file of 256-byte blocks
    ima_sounds.py expected IMA_WAV VALUES_WAV    the values the pin should take: IMA_WAV
                                                 decoded by sox, each 16-bit sample s made
                                                 ((s + 128) >> 8) limited to -128..127,
                                                 plus 128, as an 8-bit WAV at its rate (the
                                                 samples the fact chunk counts: sox decodes
                                                 the last block's padding as well)
    ima_sounds.py library [--section NAME] [--table NAME] RECORD DIR IMA_WAV...
                                                 DIR/sounds.h, DIR/sounds.c and a C file a
                                                 sound, as the sound libraries of
                                                 romtone-sounds are laid out, the arrays IMA
                                                 ADPCM (codec 1); RECORD is the text of
                                                 struct romtone_sound (romtone_sound.h);
                                                 --table names the table, its header and
                                                 its C file instead of sounds

The encoder is the plain greedy one, each nibble taken alone: what matters
here is that the players decode its bytes as sox does, whatever they hold.
Each block holds its first sample in its 4-byte header (16-bit little-endian,
the step index, a zero byte) and the nibbles of 504 more, low nibble first;
the last block 4 + 4 * ceil((n - 1) / 8) bytes for its n samples.
"""
import argparse
import os
import re
import struct
import subprocess
import sys
import wave

STEPS = [
    7, 8, 9, 10, 11, 12, 13, 14, 16, 17, 19, 21, 23, 25, 28, 31, 34, 37, 41, 45, 50, 55, 60, 66, 73, 80, 88,
    97, 107, 118, 130, 143, 157, 173, 190, 209, 230, 253, 279, 307, 337, 371, 408, 449, 494, 544, 598, 658,
    724, 796, 876, 963, 1060, 1166, 1282, 1411, 1552, 1707, 1878, 2066, 2272, 2499, 2749, 3024, 3327, 3660,
    4026, 4428, 4871, 5358, 5894, 6484, 7132, 7845, 8630, 9493, 10442, 11487, 12635, 13899, 15289, 16818,
    18500, 20350, 22385, 24623, 27086, 29794, 32767]
INDEX_MOVES = [-1, -1, -1, -1, 2, 4, 6, 8]
BLOCK_SAMPLES = 505
BLOCK_BYTES = 256


def decoded(nibble, sample, index):
    """The reference decoder's next sample and step index."""
    step = STEPS[index]
    difference = step >> 3
    if nibble & 4:
        difference += step
    if nibble & 2:
        difference += step >> 1
    if nibble & 1:
        difference += step >> 2
    sample = max(-32768, sample - difference) if nibble & 8 else min(32767, sample + difference)
    return sample, min(88, max(0, index + INDEX_MOVES[nibble & 7]))


def encoded(samples):
    """The bytes of SAMPLES (16-bit) in WAV's IMA ADPCM blocks."""
    out, index = bytearray(), 0
    for start in range(0, len(samples), BLOCK_SAMPLES):
        block = samples[start:start + BLOCK_SAMPLES]
        sample = block[0]
        out += struct.pack("<hBB", sample, index, 0)
        nibbles = []
        for target in block[1:]:
            difference, nibble, step = target - sample, 0, STEPS[index]
            if difference < 0:
                nibble, difference = 8, -difference
            for bit in (4, 2, 1):
                if difference >= step:
                    nibble |= bit
                    difference -= step
                step >>= 1
            sample, index = decoded(nibble, sample, index)
            nibbles.append(nibble)
        nibbles += [0] * (-len(nibbles) % 8)
        out += bytes(low | high << 4 for low, high in zip(nibbles[::2], nibbles[1::2]))
    return bytes(out)


def read_pcm(path):
    """A mono PCM file's rate and its samples as 16-bit values."""
    with wave.open(path, "rb") as src:
        if src.getnchannels() != 1 or src.getsampwidth() not in (1, 2):
            sys.exit(f"{path}: not mono 8- or 16-bit PCM")
        rate, width, data = src.getframerate(), src.getsampwidth(), src.readframes(src.getnframes())
    if width == 1:
        return rate, [(b - 128) << 8 for b in data]
    return rate, list(struct.unpack(f"<{len(data) // 2}h", data))


def write_ima_wave(path, rate, samples, data):
    """A WAV file of format 0x11 (IMA ADPCM), mono, 256-byte blocks of 505 samples."""
    fmt = struct.pack("<HHIIHHHH", 0x11, 1, rate, rate * BLOCK_BYTES // BLOCK_SAMPLES, BLOCK_BYTES, 4, 2,
                      BLOCK_SAMPLES)
    chunks = b"fmt " + struct.pack("<I", len(fmt)) + fmt + b"fact" + struct.pack("<II", 4, samples)
    chunks += b"data" + struct.pack("<I", len(data)) + data + b"\0" * (len(data) % 2)
    with open(path, "wb") as out:
        out.write(b"RIFF" + struct.pack("<I", 4 + len(chunks)) + b"WAVE" + chunks)


def read_ima_wave(path):
    """The rate, the number of samples and the data of a file write_ima_wave wrote."""
    with open(path, "rb") as f:
        whole = f.read()
    chunks, at = {}, 12
    while at + 8 <= len(whole):
        tag, size = whole[at:at + 4], struct.unpack("<I", whole[at + 4:at + 8])[0]
        chunks[tag] = whole[at + 8:at + 8 + size]
        at += 8 + size + size % 2
    return struct.unpack("<I", chunks[b"fmt "][4:8])[0], struct.unpack("<I", chunks[b"fact"])[0], chunks[b"data"]


def to_pin(sample):
    return max(-128, min(127, (sample + 128) >> 8)) + 128


def expected(ima_path, values_path):
    rate, samples, _ = read_ima_wave(ima_path)
    raw = subprocess.run(["sox", ima_path, "-t", "raw", "-e", "signed", "-b", "16", "-L", "-"], check=True,
                         stdout=subprocess.PIPE).stdout
    # sox decodes the last block whole, its padding too, whatever the fact chunk says.
    decoded_samples = struct.unpack(f"<{len(raw) // 2}h", raw)
    if not samples <= len(decoded_samples) < samples + 8:
        sys.exit(f"{ima_path}: sox decodes {len(decoded_samples)} samples, for {samples}")
    decoded_samples = decoded_samples[:samples]
    with wave.open(values_path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(1)
        out.setframerate(rate)
        out.writeframes(bytes(to_pin(s) for s in decoded_samples))


def sound_id(path):
    """The name romtone-sounds gives a sound, as xxd -i makes it from the file's name."""
    name = re.sub(r"[^A-Za-z0-9_]", "_", os.path.basename(path))
    return "__" + name if name[0].isdigit() else name


def library(section, table, record, folder, paths):
    os.makedirs(folder, exist_ok=True)
    ids = [sound_id(path) for path in paths]
    names = ("extern const unsigned char {0}[];\nextern const unsigned int {0}_len;\nextern const unsigned long "
             "{0}_rate;\nextern const unsigned char {0}_codec;\nextern const unsigned long {0}_samples;\n")
    for path, sound in zip(paths, ids):
        rate, samples, data = read_ima_wave(path)
        rows = ",\n".join("    " + ", ".join(f"0x{b:02x}" for b in data[i:i + 16]) for i in range(0, len(data), 16))
        placed = f'__attribute__((section("{section}")))\n' if section else ""
        with open(os.path.join(folder, sound + ".c"), "w") as out:
            out.write(names.format(sound) + f"{placed}const unsigned char {sound}[] = {{\n{rows}\n}};\n"
                      f"const unsigned int {sound}_len = sizeof {sound};\nconst unsigned long {sound}_rate = {rate}UL;\n"
                      f"const unsigned char {sound}_codec = 1;\nconst unsigned long {sound}_samples = {samples}UL;\n")
    guard = f"ROMTONE_SOUNDS_{table.upper()}_H"
    with open(os.path.join(folder, table + ".h"), "w") as out:
        out.write(f"#ifndef {guard}\n#define {guard}\n\n#ifdef __cplusplus\n"
                  'extern "C" {\n#endif\n\n' + record + "".join("\n" + names.format(s) for s in ids)
                  + f"\nextern const struct romtone_sound {table}[];\nextern const unsigned int {table}_count;\n\n"
                  "#ifdef __cplusplus\n}\n#endif\n\n#endif\n")
    entries = "".join(f"    {{(const char*){s}, &{s}_len, &{s}_rate, &{s}_codec, &{s}_samples, 0}},\n" for s in ids)
    with open(os.path.join(folder, table + ".c"), "w") as out:
        out.write(f'#include "{table}.h"\n\nconst struct romtone_sound {table}[] = {{\n{entries}}};\n'
                  f"const unsigned int {table}_count = sizeof {table} / sizeof {table}[0];\n")


def main():
    parser = argparse.ArgumentParser(description="IMA ADPCM sounds for the players' tests.")
    commands = parser.add_subparsers(dest="command", required=True)
    encode = commands.add_parser("encode")
    encode.add_argument("sound")
    encode.add_argument("ima_wave")
    values = commands.add_parser("expected")
    values.add_argument("ima_wave")
    values.add_argument("values_wave")
    made = commands.add_parser("library")
    made.add_argument("--section")
    made.add_argument("--table", default="sounds")
    made.add_argument("record")
    made.add_argument("folder")
    made.add_argument("ima_waves", nargs="+")
    args = parser.parse_args()
    if args.command == "encode":
        rate, samples = read_pcm(args.sound)
        write_ima_wave(args.ima_wave, rate, len(samples), encoded(samples))
    elif args.command == "expected":
        expected(args.ima_wave, args.values_wave)
    else:
        with open(args.record) as f:
            library(args.section, args.table, f.read(), args.folder, args.ima_waves)


if __name__ == "__main__":
    main()
