#!/usr/bin/env python3
"""A sound stopped by a button and another started in its place, from a VCD trace
of a player's compare register, against the sounds as Python's wave module reads
them (wave_util.values).

    vcd_restart.py [--cut] TRACE REGISTER FROM_S PRESS_S STOPPED.wav STARTED.wav

From FROM_S seconds on, the register must take: a ramp to silence (0x80), the
first values of STOPPED (at least one), written before PRESS_S plus the
debouncing's 20 ms (less the millisecond of its first reading) and the ramp, then steps of 1 from the last of them
to silence, and every value of STARTED, in order, with silence after them. It
prints how many values of STOPPED played and when STARTED began after the press.
With --cut, a player that stops a sound where it stands (the Pico's): no ramp
before or after STOPPED, which begins with the first write from FROM_S, and
STARTED's first value in place of its next one.
"""
import sys

from vcd_pwm import read_vcd
from wave_util import values

SILENCE = 0x80
DEBOUNCE_S = 0.020
LATE_S = 0.002  # the ramp from where the stopped sound stood to silence, 128 periods at most
EARLY_S = 0.001  # a millisecond's reading, the first of the debouncing's, may come just after the press


def fail(why):
    print("FAIL: " + why)
    sys.exit(1)


def main():
    cut = sys.argv[1] == "--cut"
    trace, register, start, press, stopped, started = sys.argv[1 + cut:]
    scale, changes = read_vcd(trace)
    writes = [(tick * scale, value) for tick, value in changes[register] if tick * scale >= float(start)]
    stopped_values, started_values = values(stopped)[1], values(started)[1]
    sequence = [value for _, value in writes]
    i = 0
    while not cut and i < len(sequence) and sequence[i] != SILENCE:
        i += 1
    i += 0 if cut else 1
    played = 0
    while i + played < len(sequence) and played < len(stopped_values) and sequence[i + played] == stopped_values[played]:
        played += 1
    if played == 0:
        fail("%s did not start after the ramp" % stopped)
    if played == len(stopped_values):
        fail("%s played whole: the press did not stop it" % stopped)
    if cut:
        return check_cut(writes, sequence, i, played, float(press), stopped, started_values, started)
    i += played
    level = stopped_values[played - 1]
    while i < len(sequence) and sequence[i] != SILENCE:
        if abs(sequence[i] - level) != 1:
            fail("after %d values of %s, %d is no step of 1 from %d towards silence" % (played, stopped, sequence[i], level))
        level = sequence[i]
        i += 1
    if i == len(sequence):
        fail("%s did not ramp to silence" % stopped)
    begun = writes[i][0] - float(press)
    if not DEBOUNCE_S - EARLY_S <= begun <= DEBOUNCE_S + LATE_S:
        fail("%s began %.4f s after the press, not within %.3f s after the debouncing's %.3f s"
             % (started, begun, LATE_S, DEBOUNCE_S))
    whole = sequence[i + 1:i + 1 + len(started_values)]
    if whole != list(started_values) or sequence[i + 1 + len(started_values)] != SILENCE:
        fail("%s did not follow whole, with silence after it" % started)
    print("%s: %d of %d values, then a ramp of %d steps to silence; %s whole, its silence %.4f s after the press"
          % (stopped, played, len(stopped_values), i - (played + sequence.index(SILENCE) + 1), started, begun))


def check_cut(writes, sequence, i, played, press, stopped, started_values, started):
    """STARTED whole right after some of STOPPED's first PLAYED values, from I on."""
    n = len(started_values)
    while played > 0 and sequence[i + played:i + played + n + 1] != list(started_values) + [SILENCE]:
        played -= 1
    if played == 0:
        fail("%s did not follow some of %s whole, with silence after it" % (started, stopped))
    begun = writes[i + played][0] - press
    if not DEBOUNCE_S - EARLY_S <= begun <= DEBOUNCE_S + LATE_S:
        fail("%s began %.4f s after the press, not within %.3f s after the debouncing's %.3f s"
             % (started, begun, LATE_S, DEBOUNCE_S))
    print("%s: %d values, then %s whole, begun %.4f s after the press" % (stopped, played, started, begun))


main()
