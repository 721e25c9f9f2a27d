#!/usr/bin/env python3
"""What a firmware played through PWM, from a VCD trace, against the sounds as
Python's wave module reads them (through wave_util.values).

    vcd_pwm.py [--mean-pacing] TRACE REGISTER PIN ENABLE PWM_HZ SOUND...

REGISTER is the traced compare register, PIN the traced output pin, ENABLE the
traced bit that makes it an output (the pin counts as high only while ENABLE
is 1 too) and PWM_HZ the PWM's frequency. The writes to REGISTER must be silence (0x80), then for
each sound its values and silence again. For each sound it prints, and checks:
the values written, in order; each interval between two writes (the last
value's too, up to the silence) against 1/rate, within 0.2 %; and the pin's
duty over the whole PWM periods between two writes against the value written
then, within 2/256. Exits with status 1 when a check fails. With
--mean-pacing the mean of those intervals is checked in place of each one: a
timer of whole microseconds, on absolute targets, spaces the writes of a rate
that does not divide 1 MHz by a microsecond more or less each, and exactly on
the mean.
"""
import bisect
import collections
import math
import os
import sys

from wave_util import values

SILENCE = 0x80
PACING_LIMIT = 0.2  # per cent of the sample's time
DUTY_LIMIT = 2  # of 256
UNITS = {"s": 1, "ms": 1e-3, "us": 1e-6, "ns": 1e-9, "ps": 1e-12, "fs": 1e-15}


def read_vcd(path):
    """The seconds a tick, and each signal's changes as (tick, value) by name, x and z left out."""
    with open(path) as f:
        tokens = f.read().split()
    names, changes, scale, tick, i = {}, {}, 1.0, 0, 0

    def record(code, bits):
        if code in names and set(bits) <= {"0", "1"}:
            changes[names[code]].append((tick, int(bits, 2)))

    while i < len(tokens):
        token = tokens[i]
        if token == "$timescale":
            end = tokens.index("$end", i)
            text = "".join(tokens[i + 1:end])
            number = text.rstrip("munpfs")
            scale, i = float(number) * UNITS[text[len(number):]], end
        elif token == "$var":  # $var wire WIDTH CODE NAME $end
            names[tokens[i + 3]], i = tokens[i + 4], i + 4
            changes[names[tokens[i - 1]]] = []
        elif token.startswith("#"):
            tick = int(token[1:])
        elif token[0] in "bB":
            record(tokens[i + 1], token[1:])
            i += 1
        elif not token.startswith("$"):
            record(token[1:], token[0])
        i += 1
    return scale, changes


def both(first, second):
    """The changes of a signal that is 1 while both signals are."""
    events = sorted([(t, 0, v) for t, v in first] + [(t, 1, v) for t, v in second])
    now, changes = [0, 0], []
    for tick, which, value in events:
        now[which] = value
        changes.append((tick, now[0] & now[1]))
    return changes


class Pin:
    """The pin's level as a step function, and the ticks it spent high."""

    def __init__(self, edges):
        self.ticks = [t for t, _ in edges]
        self.levels = [v for _, v in edges]
        self.cumulative = [0]
        for k in range(1, len(edges)):
            self.cumulative.append(self.cumulative[-1] + (self.ticks[k] - self.ticks[k - 1]) * self.levels[k - 1])

    def high_until(self, tick):
        k = bisect.bisect_right(self.ticks, tick) - 1
        return 0 if k < 0 else self.cumulative[k] + (tick - self.ticks[k]) * self.levels[k]


def pwm_phase(edges, period):
    """The tick of one PWM period's start, where the pin rises, and the period seen most often."""
    rises = [t for t, v in edges if v == 1]
    if len(rises) < 2:
        sys.exit("FAIL: the pin, as an output, rose fewer than twice")
    phase = collections.Counter(round(t % period) for t in rises).most_common(1)[0][0]
    seen = collections.Counter(b - a for a, b in zip(rises, rises[1:])).most_common(1)[0][0]
    return phase, seen


def main(trace, register, pin_name, enable, pwm_hz, *sounds, mean_pacing=False):
    scale, signals = read_vcd(trace)
    writes, edges = signals[register], both(signals[pin_name], signals[enable])
    period = 1 / (float(pwm_hz) * scale)
    phase, seen = pwm_phase(edges, period)
    pin = Pin(edges)
    failures = []
    if abs(seen - period) > period / 100:
        failures.append(f"the PWM period is {seen * scale * 1e6:.3f} us, not {period * scale * 1e6:.3f} us")

    played = [SILENCE]
    sound_values = [values(sound) for sound in sounds]
    for _, data in sound_values:
        played += list(data) + [SILENCE]
    if len(writes) != len(played):
        failures.append(f"{len(writes)} writes to {register}, not the {len(played)} of the sounds with silence")
    elif [v for _, v in writes] != played:
        failures.append(f"the values written to {register} are not the sounds' with silence")
    start = 1
    for sound, (rate, data) in zip(sounds, sound_values):
        part = writes[start:start + len(data) + 1]
        start += len(data) + 1
        matched = sum(w == v for (_, w), v in zip(part, data))
        pacing = duty = 0.0
        if mean_pacing and len(part) > 1:
            pacing = abs((part[-1][0] - part[0][0]) * scale * rate / (len(part) - 1) - 1) * 100
        for (begin, value), (finish, _) in zip(part, part[1:]):
            if not mean_pacing:
                pacing = max(pacing, abs((finish - begin) * scale * rate - 1) * 100)
            first = math.ceil((begin - phase) / period)
            last = math.floor((finish - phase) / period)
            if last <= first:
                failures.append(f"{os.path.basename(sound)}: no whole PWM period from tick {begin} to {finish}")
                continue
            high = pin.high_until(phase + last * period) - pin.high_until(phase + first * period)
            duty = max(duty, abs(high / ((last - first) * period) * 256 - value))
        name = os.path.basename(sound)
        print(f"{name}: {matched} of {len(data)} values written in order (and silence after);"
              f" pacing at {rate} Hz, {'mean' if mean_pacing else 'worst'} error {pacing:.3f} %;"
              f" duty, worst error {duty:.2f}/256")
        if len(part) < len(data) + 1:
            failures.append(f"{name}: {len(part) - 1} of its {len(data)} values were written")
        if pacing > PACING_LIMIT:
            failures.append(f"{name}: {'the mean sample' if mean_pacing else 'a sample'} lasted"
                            f" {pacing:.3f} % off 1/{rate} s")
        if duty > DUTY_LIMIT:
            failures.append(f"{name}: a sample's duty was {duty:.2f}/256 off its value")
    for failure in failures:
        print("FAIL:", failure, file=sys.stderr)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    arguments = sys.argv[1:]
    mean = arguments[:1] == ["--mean-pacing"]
    main(*arguments[mean:], mean_pacing=mean)
