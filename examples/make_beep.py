#!/usr/bin/env python3
"""Makes beep.wav: 0.25 s of a 1 kHz tone, 8-bit unsigned mono at 8000 Hz."""
import math
import sys
import wave

rate, seconds, tone = 8000, 0.25, 1000.0
frames = bytes(
    round(128 + 100 * math.sin(2 * math.pi * tone * i / rate) * min(1.0, (rate * seconds - i) / 400))
    for i in range(int(rate * seconds))
)
with wave.open(sys.argv[1] if len(sys.argv) > 1 else "beep.wav", "wb") as out:
    out.setnchannels(1)
    out.setsampwidth(1)
    out.setframerate(rate)
    out.writeframes(frames)
