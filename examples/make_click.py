#!/usr/bin/env python3
"""Makes click.wav: 50 ms of a fading 2.5 kHz tick, 16-bit signed mono at 8000 Hz."""
import math
import struct
import sys
import wave

rate, frames, tone = 8000, 400, 2500.0
samples = [round(24000 * math.exp(-i / 60) * math.sin(2 * math.pi * tone * i / rate)) for i in range(frames)]
with wave.open(sys.argv[1] if len(sys.argv) > 1 else "click.wav", "wb") as out:
    out.setnchannels(1)
    out.setsampwidth(2)
    out.setframerate(rate)
    out.writeframes(struct.pack(f"<{frames}h", *samples))
