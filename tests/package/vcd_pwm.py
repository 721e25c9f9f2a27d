#!/usr/bin/env python3
"""What a firmware played through PWM, from a VCD trace, against the sounds as
Python's wave module reads them (through wave_util.values).

    vcd_pwm.py [--mean-pacing] [--no-duty] [--restores VALUE [--ramps]] [--longest SAMPLES]
               [--busy SIGNAL MICROSECONDS] [--stopped-by SIGNAL] TRACE REGISTER PIN ENABLE PWM_HZ SOUND...

REGISTER is the traced compare register, PIN the traced output pin, ENABLE the
traced bit that makes it an output (the pin counts as high only while ENABLE
is 1 too) and PWM_HZ the PWM's frequency. The writes to REGISTER must be silence (0x80), then for
each sound its values and silence again. For each sound it prints, and checks:
the values written, in order; each interval between two writes (the last
value's too, up to the silence) against 1/rate, within 0.2 %; and the pin's
duty over the whole PWM periods between two writes against the value written
then, within 2/256 (or --duty-limit's). Exits with status 1 when a check fails. With
--mean-pacing the mean of those intervals is checked in place of each one: a
timer of whole microseconds, on absolute targets, spaces the writes of a rate
that does not divide 1 MHz by a microsecond more or less each, and exactly on
the mean. With --restores, each sound has a silence of its own before it, and
after the silence that ends it the register is given back as the player found
it, VALUE. The PWM's phase is taken for each sound anew. The duty is left out
for a sound whose samples hold fewer than 4 PWM periods, too few whole ones to
measure, and for every sound with --no-duty.

With --ramps, the register ramps before each sound's opening silence, from
the level where the pin stood, and after its closing silence back to that
level, before it is given back: steps of 1 (of 256 of the duty), one a PWM
period at most, and the pin's duty through the ramp, over each 8 periods,
its steps' within 2/256. --longest fails a
sound with an interval between two writes longer than SAMPLES of its samples
(a gap). --busy fails a sound during which SIGNAL stayed for longer than
MICROSECONDS without a change (a sketch's loop() that stopped while it
played). --stopped-by takes the last sound as stopped where SIGNAL first rose:
the values written before are the first of its values, and the ramp back
starts from the last of them, within three PWM periods of the rise (the
ramp's pacing starts at a period's start, the first step a period on), with no
silence; SIGNAL must fall only after the register is given back.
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
RAMP_WINDOW = 8  # PWM periods over which a ramp's duty is measured
DUTY_PERIODS = 4  # PWM periods a sample holds at least, for its duty to be checked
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
    parser.add_argument("--duty-limit", type=float, default=DUTY_LIMIT, metavar="OF_256",
                        help=f"the duty's limit, {DUTY_LIMIT}/256 unless given")
    parser.add_argument("--restores", type=lambda text: int(text, 0), metavar="VALUE",
                        help="each sound opens with silence, ends with silence and then VALUE")
    parser.add_argument("--ramps", action="store_true",
                        help="with --restores: a ramp to each sound's opening silence and one from its closing one")
    parser.add_argument("--longest", type=float, metavar="SAMPLES",
                        help="the longest interval between two writes, in samples")
    parser.add_argument("--busy", nargs=2, metavar=("SIGNAL", "MICROSECONDS"),
                        help="SIGNAL changes at least this often while each sound plays")
    parser.add_argument("--stopped-by", metavar="SIGNAL",
                        help="the last sound is cut where SIGNAL rises, and ramps back from there")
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


def ramp_run(writes, k, back):
    """Where the ramp through writes[k] begins (back) or ends: steps of 1 that all go one way."""
    step = (lambda i: writes[i][1] - writes[i - 1][1]) if back else (lambda i: writes[i + 1][1] - writes[i][1])
    i = k
    direction = None
    while (i > 0) if back else (i + 1 < len(writes)):
        d = step(i)
        if abs(d) != 1 or d != (direction or d):
            break
        direction = d
        i += -1 if back else 1
    return i


def parts_restored(writes, sound_values, register, restored, ramps, stopped_at):
    """As parts_in_order, where each sound is silence, its values, silence and then
    the register given back: one write of RESTORED or more (simulators apply a
    PWM mode's buffered compare value again at the timer's top). With RAMPS, a
    ramp ends at the opening silence and one starts at the closing one; with
    STOPPED_AT, the last sound is the values written before that tick, and its
    ramp back starts from the last of them. Each part is the sound's writes and
    the silence after (or, stopped, none), and each ramp (first, last) indices."""
    parts, ramp_spans, k, failures = [], [], 0, []
    for number, (_, data) in enumerate(sound_values, 1):
        last = number == len(sound_values)
        if ramps:
            opening = next((i for i in range(k, len(writes)) if writes[i][1] == SILENCE), len(writes))
            begin = ramp_run(writes, opening, True) if opening < len(writes) else opening
            if any(v != restored for _, v in writes[k:begin]):
                failures.append(f"{register} is written before sound {number}'s ramp")
            k = opening
        else:
            while k < len(writes) and writes[k][1] == restored:
                k += 1
        if [v for _, v in writes[k:k + 1]] != [SILENCE]:
            failures.append(f"sound {number} does not start with silence in {register}")
            break
        if ramps:
            stood = writes[begin][1]
            ramp_spans.append((begin, k))
        if stopped_at is not None and last:
            played = [w for w in writes[k + 1:] if w[0] < stopped_at]
            part, closing = writes[k + 1:k + 1 + len(played)], k + len(played)
            if not played or [v for _, v in part] != list(data[:len(played)]):
                failures.append(f"the values written to {register} before the stop are not sound {number}'s first")
        else:
            part, closing = writes[k + 1:k + len(data) + 2], k + len(data) + 1
            if [v for _, v in part] != list(data) + [SILENCE]:
                failures.append(f"the values written to {register} are not sound {number}'s with silence")
        k = closing + 1
        if ramps and closing < len(writes):
            end = ramp_run(writes, closing, False)
            ramp_spans.append((closing, end))
            if writes[end][1] != stood:
                failures.append(f"sound {number} ramps back to {writes[end][1]}, not to {stood}, where it stood")
            k = end + 1
        if k >= len(writes) or writes[k][1] != restored:
            failures.append(f"{register} is not given back {restored:#04x} after sound {number}")
        parts.append(part)
    if any(v != restored for _, v in writes[k:]):
        failures.append(f"{register} is written after the last sound")
    return parts, ramp_spans, failures


def check_ramps(writes, spans, timing, with_duty, duty_limit):
    """Prints the ramps' figures and gives their failures: steps of 1, each written
    in a PWM period of its own, and the pin's duty through each ramp, over each RAMP_WINDOW
    periods, its steps' within the duty's limit (a write takes effect at the next
    period; simavr draws an edge only once the instruction it falls in has run,
    up to 4 clocks, 4/256 of a period, late)."""
    scale, pin, edges, period = timing
    failures, steps, worst = [], 0, 0.0
    for first, last in spans:
        if last == first:
            continue
        steps += last - first
        phase, _ = pwm_phase([e for e in edges if writes[first][0] <= e[0] <= writes[last][0]] or edges, period)
        # Each write in a period of its own, so that each takes effect at a period of its own.
        periods = [math.floor((t - phase) / period) for t, _ in writes[first:last + 1]]
        if any(b <= a for a, b in zip(periods, periods[1:])):
            failures.append(f"the ramp from tick {writes[first][0]} writes twice within a PWM period")
        # Each period from the first write's on, with the duty of the step in effect.
        expected = []
        for k in range(first, last + 1):
            begin = math.ceil((writes[k][0] - phase) / period)
            end = math.ceil((writes[k + 1][0] - phase) / period) if k < last else begin + 1
            expected += [(n, writes[k][1] + 1) for n in range(begin, end)]
        for at in range(0, len(expected) - RAMP_WINDOW + 1, RAMP_WINDOW) if with_duty else ():
            window = expected[at:at + RAMP_WINDOW]
            start_tick, end_tick = phase + window[0][0] * period, phase + (window[-1][0] + 1) * period
            high = pin.high_until(end_tick) - pin.high_until(start_tick)
            worst = max(worst, abs(high / period * 256 / len(window) - sum(d for _, d in window) / len(window)))
    print(f"ramps: {len(spans)}, {steps} steps of 1/256 a PWM period in all; "
          + (f"the duty over each {RAMP_WINDOW} periods within {worst:.2f}/256 of its steps'" if with_duty
             else "duty not checked"))
    if worst > duty_limit:
        failures.append(f"a ramp's duty was {worst:.2f}/256 off its steps' over {RAMP_WINDOW} periods")
    return failures


def check_stop(writes, spans, signal, period, scale, register):
    """The stopped sound's ramp back starts within three PWM periods of the stop, and
    the stop returns once the register is given back."""
    rises = [t for t, v in signal if v == 1]
    falls = [t for t, v in signal if v == 0 and rises and t > rises[0]]
    first, last = spans[-1]
    failures = []
    start = writes[first + 1][0] if last > first else None
    if start is None or start - rises[0] > 3 * period:
        failures.append("the ramp back does not start within three PWM periods of the stop")
    else:
        print(f"stopped: the ramp back starts {(start - rises[0]) * scale * 1e6:.1f} us after the stop,"
              f" {last - first} steps from {writes[first][1]}")
    if not falls or falls[0] < writes[last + 1][0]:
        failures.append(f"romtone_stop returns before {register} is given back")
    return failures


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


def longest_gap(part, scale, rate):
    """The longest interval between two writes, in samples."""
    return max(((b - a) * scale * rate for (a, _), (b, _) in zip(part, part[1:])), default=0.0)


def quiet_spell(signal, part, scale):
    """The longest time, in microseconds, SIGNAL did not change while PART was written."""
    if not part:
        return 0.0
    ticks = [part[0][0]] + [t for t, _ in signal if part[0][0] < t < part[-1][0]] + [part[-1][0]]
    return max(b - a for a, b in zip(ticks, ticks[1:])) * scale * 1e6


def check_sound(name, rate, data, part, timing, mean, with_duty, duty_limit, stopped=False):
    """Prints the figures of one sound and gives its failures."""
    scale, pin, edges, period = timing
    failures = []
    # A player may start the PWM afresh for each sound.
    phase, _ = pwm_phase([e for e in edges if part and part[0][0] <= e[0] <= part[-1][0]] or edges, period)
    matched = sum(w == v for (_, w), v in zip(part, data))
    pacing = pacing_error(part, scale, rate, mean)
    # A sample of fewer than DUTY_PERIODS PWM periods holds too few whole ones to measure.
    with_duty = with_duty and rate * scale * period * DUTY_PERIODS <= 1
    duty = duty_error(part, pin, phase, period, name, failures) if with_duty else 0.0
    print(f"{name}: {matched} of {len(data)} values written in order (and silence after);"
          f" pacing at {rate} Hz, {'mean' if mean else 'worst'} error {pacing:.3f} %;"
          + (f" duty, worst error {duty:.2f}/256" if with_duty else " duty not checked"))
    if len(part) < len(data) + 1 and not stopped:
        failures.append(f"{name}: {max(len(part) - 1, 0)} of its {len(data)} values were written")
    if pacing > PACING_LIMIT:
        failures.append(f"{name}: {'the mean sample' if mean else 'a sample'} lasted {pacing:.3f} % off 1/{rate} s")
    if duty > duty_limit:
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
    stopped_at = None
    if args.stopped_by:
        stopped_at = next((t for t, v in signals[args.stopped_by] if v == 1), None)
        if stopped_at is None:
            failures.append(f"{args.stopped_by} never rose to stop the sound")
    spans = []
    if args.restores is None:
        parts, found = parts_in_order(writes, sound_values, args.register)
    else:
        parts, spans, found = parts_restored(writes, sound_values, args.register, args.restores, args.ramps, stopped_at)
    failures += found
    timing = (scale, Pin(edges), edges, period)
    for number, (sound, (rate, data), part) in enumerate(zip(args.sounds, sound_values, parts), 1):
        name, stopped = os.path.basename(sound), stopped_at is not None and number == len(parts)
        failures += check_sound(name, rate, data, part, timing, args.mean_pacing, not args.no_duty, args.duty_limit,
                                stopped)
        if args.longest is not None:
            gap = longest_gap(part, scale, rate)
            print(f"{name}: the longest interval between two writes {gap:.2f} samples")
            if gap > args.longest:
                failures.append(f"{name}: two writes came {gap:.2f} samples apart, more than {args.longest}")
        if args.busy:
            spell = quiet_spell(signals[args.busy[0]], part, scale)
            print(f"{name}: {args.busy[0]} changed at least every {spell:.1f} us while it played")
            if spell > float(args.busy[1]):
                failures.append(f"{name}: {args.busy[0]} did not change for {spell:.1f} us while it played")
    if args.ramps and spans and not found:
        failures += check_ramps(writes, spans, timing, not args.no_duty, args.duty_limit)
        if stopped_at is not None:
            failures += check_stop(writes, spans, signals[args.stopped_by], period, scale, args.register)
    for failure in failures:
        print("FAIL:", failure, file=sys.stderr)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
