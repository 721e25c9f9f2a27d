#!/usr/bin/env python3
"""The player's mix of voices at the pin, from simavr's trace, against the
formula sample by sample.

    vcd_mix.py TRACE REGISTER MASTER VOICE...

VOICE is SOUND:LEVEL, or SOUND:LEVEL:later for a voice that joins later (at
the sample where the pin first leaves the mix of the others), or
SOUND:LEVEL:stopped for one stopped while it plays (its level falling by 1 a
sample to 0 from the sample where the pin first leaves the mix as if it went
on). The writes of REGISTER after the first silence (0x80, the ramp's end)
must be, for each sample k, 128 + clamp(((s * (MASTER + 1)) + 128) >> 8,
-128, 127) with s the sum over the voices that play of
((v - 128) * (L + 1) + 128) >> 8, then silence. Prints where each later or
stopped voice came in and what matched; exits with status 1 on a mismatch."""
import sys

from vcd_pwm import SILENCE, read_vcd
from wave_util import values


def mixed(voices, master, length):
    """The pin's values for LENGTH samples, VOICES as (data, level, start, stop)."""
    out = []
    for k in range(length):
        total, any_voice = 0, False
        for data, level, start, stop in voices:
            i = k - start
            if i < 0 or i >= len(data):
                continue
            if stop is not None and k >= stop:
                level -= k - stop + 1
                if level < 0:  # it ended with the sample at level 0
                    continue
            any_voice = True
            total += ((data[i] - 128) * (level + 1) + 128) >> 8
        if not any_voice:
            break
        total = ((total * (master + 1)) + 128) >> 8
        out.append(128 + max(-128, min(127, total)))
    return out


def first_difference(a, b):
    return next((k for k, (x, y) in enumerate(zip(a, b)) if x != y), min(len(a), len(b)))


def main():
    trace, register, master = sys.argv[1], sys.argv[2], int(sys.argv[3])
    voices, unknown = [], []
    for argument in sys.argv[4:]:
        sound, level, *kind = argument.split(":")
        voices.append([values(sound)[1], int(level), 0, None])
        if kind:
            unknown.append((len(voices) - 1, kind[0]))
    scale, signals = read_vcd(trace)
    writes = [v for _, v in signals[register]]
    opening = writes.index(SILENCE)
    played = writes[opening + 1:]
    for index, kind in unknown:
        voice = voices[index]
        if kind == "later":
            voice[2] = len(played)
            known = mixed(voices, master, len(played))
            around = first_difference(known, played)
            candidates = range(max(around - 50, 0), around + 1)
        else:
            known = mixed(voices, master, len(played))
            around = first_difference(known, played)
            candidates = range(max(around - 300, 0), around + 1)
        best = None
        for candidate in candidates:
            voice[2 if kind == "later" else 3] = candidate
            expected = mixed(voices, master, len(played))
            if expected == played[:len(expected)]:
                best = candidate
                break
        if best is None:
            print(f"FAIL: no sample where voice {index} ({kind}) comes in gives the pin's values", file=sys.stderr)
            sys.exit(1)
        print(f"voice {index} {'joined' if kind == 'later' else 'was stopped'} at sample {best}"
              f" ({best / values(sys.argv[4].split(':')[0])[0]:.3f} s)")
    expected = mixed(voices, master, len(played))
    matched = first_difference(expected, played)
    print(f"{matched} of {len(expected)} values the mix's, then {'silence' if played[len(expected):][:1] == [SILENCE] else 'no silence'}")
    if matched != len(expected) or played[len(expected):][:1] != [SILENCE]:
        print(f"FAIL: the pin's values leave the mix at sample {matched}", file=sys.stderr)
        sys.exit(1)


if __name__ == "__main__":
    main()
