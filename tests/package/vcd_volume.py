#!/usr/bin/env python3
"""The values a looped sound must take at the pin where a sketch changes the
volume and ends the loop while it plays, from the VCD trace of the run, for
vcd_pwm.py to check the run against.

    vcd_volume.py [--glide] [--largest-step LEVELS] TRACE REGISTER SIGNAL SOUND FROM TO OUT

The sketch starts SOUND at volume FROM, raises SIGNAL just before it sets the
volume TO, and lowers it before the pass that is to be the last ends: just
before romtone_loop(false), or, for a sound not looped, at once. Every value
v at level L plays as 128 + (((v - 128) * (L + 1) + 128) >> 8). The writes to
REGISTER after the opening silence (the first) are the passes' values: the
sound over and over, the last pass the one during which SIGNAL fell. The
value written first after the rise was made before it, so the level is TO
from the next (or, where the interrupt fell between the rise and the call,
the one after); with --glide it moves from FROM by 1 a value from there
until it is TO. OUT, an 8-bit wave file at the sound's rate, holds the
passes' values at those levels, where the writes match them. With
--largest-step it fails where two values written one after the other differ
by more than LEVELS.
"""
import argparse
import bisect
import sys
import wave

from vcd_pwm import SILENCE, read_vcd
from wave_util import values


def at_level(value, level):
    return 128 + (((value - 128) * (level + 1) + 128) >> 8)


def levels(count, first_changed, start, end, glide):
    """The level of each of COUNT values, START before FIRST_CHANGED and END from it
    (with GLIDE, moving to END by 1 a value)."""
    step = 1 if end > start else -1
    out, level = [], start
    for i in range(count):
        if i >= first_changed and level != end:
            level = level + step if glide else end
        out.append(level)
    return out


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--glide", action="store_true")
    parser.add_argument("--largest-step", type=int, metavar="LEVELS")
    for name in ("trace", "register", "signal", "sound"):
        parser.add_argument(name)
    for name in ("start", "end"):
        parser.add_argument(name, type=int)
    parser.add_argument("out")
    args = parser.parse_args()
    _, signals = read_vcd(args.trace)
    writes = signals[args.register]
    rate, data = values(args.sound)
    opening = next((k for k, (_, v) in enumerate(writes) if v == SILENCE), None)
    rise = next((t for t, v in signals[args.signal] if v == 1), None)
    fall = next((t for t, v in signals[args.signal] if v == 0 and rise is not None and t > rise), None)
    if opening is None or fall is None:
        sys.exit("FAIL: no opening silence, or SIGNAL did not rise and fall, in the trace")
    played = writes[opening + 1:]
    ticks = [t for t, _ in played]
    # Index of the first value written after each edge of SIGNAL.
    after_rise, after_fall = bisect.bisect_right(ticks, rise), bisect.bisect_right(ticks, fall)
    into_pass = after_fall % len(data)
    if into_pass < 2 or into_pass > len(data) - 2:
        sys.exit("FAIL: the loop ends within two values of a pass's end: the sketch's timing is off")
    passes = after_fall // len(data) + 1
    looped = list(data) * passes
    expected = None
    for first_changed in (after_rise + 1, after_rise + 2):
        expected = [at_level(v, level) for v, level in
                    zip(looped, levels(len(looped), first_changed, args.start, args.end, args.glide))]
        if [v for _, v in played[:len(expected)]] == expected:
            break
    print(f"{passes} pass{'es' if passes > 1 else ''} of {len(data)} values; volume {args.start} until value {first_changed}"
          f" ({first_changed // len(data) + 1}, {first_changed % len(data)} into it), then {args.end}"
          + (", gliding" if args.glide else ""))
    if args.largest_step is not None:
        written = [v for _, v in played[:len(expected)]]
        step = max((abs(b - a) for a, b in zip(written, written[1:])), default=0)
        print(f"the largest step between two values written: {step}")
        if step > args.largest_step:
            sys.exit(f"FAIL: two values written one after the other differ by {step}, more than {args.largest_step}")
    with wave.open(args.out, "wb") as out:
        out.setnchannels(1), out.setsampwidth(1), out.setframerate(rate)
        out.writeframes(bytes(expected))


if __name__ == "__main__":
    main()
