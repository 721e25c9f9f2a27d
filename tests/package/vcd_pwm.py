#!/usr/bin/env python3
"""What a firmware played through PWM, from a VCD trace, against the sounds as
Python's wave module reads them (through wave_util.values).

    vcd_pwm.py [--mean-pacing] [--no-duty] [--restores VALUE] TRACE REGISTER PIN ENABLE PWM_HZ SOUND...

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
the mean. With --restores, each sound has a silence of its own before it, and
after the silence that ends it the register is given back as the player found
it, VALUE. The PWM's phase is taken for each sound anew. --no-duty leaves the
duty out, for rates whose samples hold too few whole PWM periods to measure.
"""
import argparse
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


def arguments():
    parser = argparse.ArgumentParser(description="What a firmware played through PWM, from a VCD trace.")
    parser.add_argument("--mean-pacing", action="store_true",
                        help="check the mean interval between writes in place of each one")
    parser.add_argument("--no-duty", action="store_true",
                        help="check the values and their pacing only, as at rates near the PWM's")
    parser.add_argument("--restores", type=lambda text: int(text, 0), metavar="VALUE",
                        help="each sound opens with silence, ends with silence and then VALUE")
    parser.add_argument("trace")
    parser.add_argument("register")
    parser.add_argument("pin")
    parser.add_argument("enable")
    parser.add_argument("pwm_hz", type=float)
    parser.add_argument("sounds", nargs="+", metavar="sound")
    return parser.parse_args()


def parts_in_order(writes, sound_values, register):
    """Each sound's writes, its values and the silence after, where the writes are
    silence and then each sound's values and silence; and the failures."""
    played = [SILENCE]
    for _, data in sound_values:
        played += list(data) + [SILENCE]
    if len(writes) != len(played):
        return [], [f"{len(writes)} writes to {register}, not the {len(played)} of the sounds with silence"]
    if [v for _, v in writes] != played:
        return [], [f"the values written to {register} are not the sounds' with silence"]
    parts, start = [], 1
    for _, data in sound_values:
        parts.append(writes[start:start + len(data) + 1])
        start += len(data) + 1
    return parts, []


def parts_restored(writes, sound_values, register, restored):
    """As parts_in_order, where each sound is silence, its values, silence and then
    the register given back: one write of RESTORED or more (simulators apply a
    PWM mode's buffered compare value again at the timer's top)."""
    parts, k, failures = [], 0, []
    for number, (_, data) in enumerate(sound_values, 1):
        while k < len(writes) and writes[k][1] == restored:
            k += 1
        part = writes[k + 1:k + len(data) + 2]
        if [v for _, v in writes[k:k + 1]] != [SILENCE]:
            failures.append(f"sound {number} does not start with silence in {register}")
        elif [v for _, v in part] != list(data) + [SILENCE]:
            failures.append(f"the values written to {register} are not sound {number}'s with silence")
        k += len(data) + 2
        if k >= len(writes) or writes[k][1] != restored:
            failures.append(f"{register} is not given back {restored:#04x} after sound {number}")
        parts.append(part)
    if any(v != restored for _, v in writes[k:]):
        failures.append(f"{register} is written after the last sound")
    return parts, failures


def pacing_error(part, scale, rate, mean):
    """In per cent of 1/rate: the mean interval's error, or the worst interval's."""
    if mean:
        return abs((part[-1][0] - part[0][0]) * scale * rate / (len(part) - 1) - 1) * 100 if len(part) > 1 else 0.0
    return max((abs((b - a) * scale * rate - 1) * 100 for (a, _), (b, _) in zip(part, part[1:])), default=0.0)


def duty_error(part, pin, phase, period, name, failures):
    """The worst error, of 256, of the pin's duty over the whole PWM periods of each sample."""
    duty, short = 0.0, []
    for (begin, value), (finish, _) in zip(part, part[1:]):
        first = math.ceil((begin - phase) / period)
        last = math.floor((finish - phase) / period)
        if last <= first:
            short.append(begin)
            continue
        high = pin.high_until(phase + last * period) - pin.high_until(phase + first * period)
        duty = max(duty, abs(high / ((last - first) * period) * 256 - value))
    if short:
        failures.append(f"{name}: {len(short)} samples hold no whole PWM period, the first from tick {short[0]}")
    return duty


def check_sound(name, rate, data, part, timing, mean, with_duty):
    """Prints the figures of one sound and gives its failures."""
    scale, pin, edges, period = timing
    failures = []
    # A player may start the PWM afresh for each sound.
    phase, _ = pwm_phase([e for e in edges if part and part[0][0] <= e[0] <= part[-1][0]] or edges, period)
    matched = sum(w == v for (_, w), v in zip(part, data))
    pacing = pacing_error(part, scale, rate, mean)
    duty = duty_error(part, pin, phase, period, name, failures) if with_duty else 0.0
    print(f"{name}: {matched} of {len(data)} values written in order (and silence after);"
          f" pacing at {rate} Hz, {'mean' if mean else 'worst'} error {pacing:.3f} %;"
          + (f" duty, worst error {duty:.2f}/256" if with_duty else " duty not checked"))
    if len(part) < len(data) + 1:
        failures.append(f"{name}: {max(len(part) - 1, 0)} of its {len(data)} values were written")
    if pacing > PACING_LIMIT:
        failures.append(f"{name}: {'the mean sample' if mean else 'a sample'} lasted {pacing:.3f} % off 1/{rate} s")
    if duty > DUTY_LIMIT:
        failures.append(f"{name}: a sample's duty was {duty:.2f}/256 off its value")
    return failures


def main():
    args = arguments()
    scale, signals = read_vcd(args.trace)
    writes, edges = signals[args.register], both(signals[args.pin], signals[args.enable])
    period = 1 / (args.pwm_hz * scale)
    _, seen = pwm_phase(edges, period)
    failures = []
    if abs(seen - period) > period / 100:
        failures.append(f"the PWM period is {seen * scale * 1e6:.3f} us, not {period * scale * 1e6:.3f} us")

    sound_values = [values(sound) for sound in args.sounds]
    if args.restores is None:
        parts, found = parts_in_order(writes, sound_values, args.register)
    else:
        parts, found = parts_restored(writes, sound_values, args.register, args.restores)
    failures += found
    timing = (scale, Pin(edges), edges, period)
    for sound, (rate, data), part in zip(args.sounds, sound_values, parts):
        failures += check_sound(os.path.basename(sound), rate, data, part, timing, args.mean_pacing, not args.no_duty)
    for failure in failures:
        print("FAIL:", failure, file=sys.stderr)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
