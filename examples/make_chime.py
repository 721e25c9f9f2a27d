#!/usr/bin/env python3
"""Makes chime.wav: 0.2 s of a fading 880 Hz and 1320 Hz chord, 16-bit signed mono at 11025 Hz."""
import math
import struct
import sys
import wave

rate, frames = 11025, 2205
samples = [round(12000 * math.exp(-i / 700) * (math.sin(2 * math.pi * 880 * i / rate) + math.sin(2 * math.pi * 1320 * i / rate)))
           for i in range(frames)]
with wave.open(sys.argv[1] if len(sys.argv) > 1 else "chime.wav", "wb") as out:
    out.setnchannels(1)
    out.setsampwidth(2)
    out.setframerate(rate)
    out.writeframes(struct.pack(f"<{frames}h", *samples))
