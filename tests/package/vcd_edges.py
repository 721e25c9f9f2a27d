#!/usr/bin/env python3
"""A servo's pulses and a tone beside a sound, from simavr's trace.

    vcd_edges.py TRACE SERVO_PIN TONE_PIN
    vcd_edges.py --no-servo TRACE TONE_PIN

Fails where SERVO_PIN was ever high for more than 2.5 ms, or pulsed fewer
than 10 times, and where TONE_PIN's periods (rise to rise) are not 1/440 s
within 1 % on their median; prints both figures."""
import statistics
import sys

from vcd_pwm import read_vcd

LONGEST_PULSE = 2.5e-3
TONE_HZ = 440


def main():
    no_servo = sys.argv[1] == "--no-servo"
    arguments = sys.argv[2:] if no_servo else sys.argv[1:]
    trace, servo_pin, tone_pin = (arguments[0], None, arguments[1]) if no_servo else arguments[:3]
    scale, signals = read_vcd(trace)
    servo, tone = ([] if no_servo else signals[servo_pin]), signals[tone_pin]
    pulses = [(b[0] - a[0]) * scale for a, b in zip(servo, servo[1:]) if a[1] == 1 and b[1] == 0]
    rises = [t for t, v in tone if v == 1]
    periods = [(b - a) * scale for a, b in zip(rises, rises[1:])]
    failures = []
    if no_servo:
        pass
    elif len(pulses) < 10:
        failures.append(f"the servo's pin pulsed {len(pulses)} times")
    else:
        print(f"{servo_pin}: {len(pulses)} pulses, the longest {max(pulses) * 1e3:.3f} ms")
        if max(pulses) > LONGEST_PULSE:
            failures.append(f"the servo's pin was high for {max(pulses) * 1e3:.3f} ms")
    if len(periods) < 10:
        failures.append(f"the tone's pin rose {len(rises)} times")
    else:
        hz = 1 / statistics.median(periods)
        print(f"{tone_pin}: {len(periods)} periods, {hz:.1f} Hz")
        if abs(hz - TONE_HZ) > TONE_HZ / 100:
            failures.append(f"the tone played at {hz:.1f} Hz, not {TONE_HZ}")
    for failure in failures:
        print("FAIL:", failure, file=sys.stderr)
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
