#!/usr/bin/env python3
"""The values the pin must take for an IMA ADPCM sound of romtone-sounds, as
sox decodes it: the array's bytes from the sound's C file, behind a WAV header
of format 0x11 (mono, 256-byte blocks of 505 samples, a fact chunk of its
<id>_samples), decoded by sox, and each 16-bit sample s made ((s + 128) >> 8)
limited to -128..127, plus 128: an 8-bit WAV file at its <id>_rate.

    ima_values.py SOUND.c VALUES.wav

sox decodes the last block whole, its padding too, whatever the fact chunk
says: the values are its first <id>_samples, of no more than 7 more.
"""
import re
import struct
import subprocess
import sys
import wave

BLOCK_BYTES = 256
BLOCK_SAMPLES = 505


def read_sound(path):
    """The rate, the number of samples and the array's bytes of a sound's C file."""
    with open(path, encoding="latin-1") as f:
        text = f.read()
    array = re.search(r"const unsigned char (\w+)\[\]=\{(.*?)\};", text, re.S)
    if array is None:
        sys.exit(f"{path}: no array of unsigned char")
    name = array.group(1)
    rate = int(re.search(rf"const unsigned long {name}_rate = (\d+)UL;", text).group(1))
    samples = int(re.search(rf"const unsigned long {name}_samples = (\d+)UL;", text).group(1))
    return rate, samples, bytes(int(b, 16) for b in re.findall(r"0x([0-9a-f]{2})", array.group(2)))


def ima_wave(rate, samples, data):
    fmt = struct.pack("<HHIIHHHH", 0x11, 1, rate, rate * BLOCK_BYTES // BLOCK_SAMPLES, BLOCK_BYTES, 4, 2,
                      BLOCK_SAMPLES)
    chunks = b"fmt " + struct.pack("<I", len(fmt)) + fmt + b"fact" + struct.pack("<II", 4, samples)
    chunks += b"data" + struct.pack("<I", len(data)) + data + b"\0" * (len(data) % 2)
    return b"RIFF" + struct.pack("<I", 4 + len(chunks)) + b"WAVE" + chunks


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    rate, samples, data = read_sound(sys.argv[1])
    raw = subprocess.run(["sox", "-t", "wav", "-", "-t", "raw", "-e", "signed", "-b", "16", "-L", "-"],
                         input=ima_wave(rate, samples, data), check=True, stdout=subprocess.PIPE).stdout
    decoded = struct.unpack(f"<{len(raw) // 2}h", raw)
    if not samples <= len(decoded) < samples + 8:
        sys.exit(f"{sys.argv[1]}: sox decodes {len(decoded)} samples, for {samples}")
    with wave.open(sys.argv[2], "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(1)
        out.setframerate(rate)
        out.writeframes(bytes(max(-128, min(127, (s + 128) >> 8)) + 128 for s in decoded[:samples]))


if __name__ == "__main__":
    main()
