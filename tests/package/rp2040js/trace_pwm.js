#!/usr/bin/env node
// Runs a Raspberry Pi Pico firmware, the .uf2 a user copies to the board, in
// rp2040js until it is done, and writes a VCD trace (1 ns ticks) of what it
// plays on a PWM pin: each write of the pin's compare register (CC, the pin's
// channel), the pin's level, and whether the pin is driven at all.
//   trace_pwm.js [--press GPIO FROM_MS TO_MS]... FIRMWARE.uf2 TRACE.vcd PIN [SECONDS [WRITE MICROSECONDS]]
// Each --press holds GPIO low from FROM_MS to TO_MS of the Pico's time, as a
// button to ground does; any other pin an input reads as its pad's pull-up or
// pull-down makes it, which rp2040js does not model itself (a floating pin
// reads low). The firmware is done when the core waits for an interrupt, no
// timer alarm is armed and no press is still to come: nothing can wake it again. It fails when that takes more than
// SECONDS (2 unless told) of the Pico's time. It prints the Pico's time it took
// and the cycles the core ran, which is what the firmware's interrupts cost.
// With WRITE and MICROSECONDS the core is held up that long at the compare
// register's WRITE-th write (from 1), as another interrupt would hold it up.
//
// The trace patches rp2040js 1.4.3's own internals, which another release may
// change: a PWM channel's writeRegister(offset, value), where 0x0c is the
// offset of the channel's CC register; the timer, the peripheral at 0x40054000,
// and its alarms' armed flags; the core's waiting flag, and the clock's
// tick(nanos) and nanosToNextAlarm.
'use strict';
const fs = require('fs');
const { RP2040, GPIOPinState, ConsoleLogger, LogLevel } = require('rp2040js');
const { flashImage } = require('./uf2.js');

const args = process.argv.slice(2);
const presses = []; // { gpio, from, to } in nanoseconds
while (args[0] === '--press') {
  const [, gpio, from, to] = args.splice(0, 4).map(Number);
  presses.push({ gpio, from: from * 1e6, to: to * 1e6 });
}
const [image, tracePath, pinText, secondsText = '2', stallWrite = '0', stallMicros = '0'] = args;
const pin = Number(pinText);
const limitNanos = Number(secondsText) * 1e9;

const mcu = new RP2040();
mcu.logger = new ConsoleLogger(LogLevel.Error);
const { image: flash, error } = flashImage(fs.readFileSync(image));
if (error) {
  console.error(`FAIL: ${image}: ${error}`);
  process.exit(1);
}
mcu.flash.set(flash);
// The npm package has no boot ROM, which would run the image's second stage
// (at the start of flash) and then start the program from its vector table,
// 256 bytes in; here the core starts from that table itself.
mcu.core.VTOR = 0x10000100;
mcu.core.reset();

const events = []; // [nanos, code, value]
const channel = mcu.pwm.channels[pin >> 1];
const channelB = pin & 1;
const CC = 0x0c;
const writeRegister = channel.writeRegister.bind(channel);
let writes = 0;
channel.writeRegister = (offset, value) => {
  if (offset === CC) {
    events.push([mcu.clock.nanos, 'c', channelB ? value >>> 16 : value & 0xffff]);
    if (++writes === Number(stallWrite)) mcu.clock.tick(Number(stallMicros) * 1000);
  }
  writeRegister(offset, value);
};
// Each signal only when it changes: the level is low while the pin is not driven.
const now = { p: 0, d: 0 };
const change = (code, value) => {
  if (now[code] !== value) events.push([mcu.clock.nanos, code, (now[code] = value)]);
};
mcu.gpio[pin].addListener((state) => {
  change('p', state === GPIOPinState.High ? 1 : 0);
  change('d', state === GPIOPinState.High || state === GPIOPinState.Low ? 1 : 0);
});

// Each pin's input: low while pressed, else as its pad's pull makes it. Checked
// when the core waits and at each press's edges, the times a firmware that
// sleeps between its readings can see a change.
const pressed = (gpio) => presses.some((p) => p.gpio === gpio && mcu.clock.nanos >= p.from && mcu.clock.nanos < p.to);
const inputs = () => {
  mcu.gpio.forEach((gpio, index) => {
    const level = !pressed(index) && gpio.pullupEnabled;
    if (gpio.rawInputValue !== level) gpio.setInputValue(level);
  });
};
const edges = presses.flatMap((p) => [p.from, p.to]).sort((a, b) => a - b);

// Each instruction takes its cycles at 125 MHz; asleep, the core skips to the
// next event of the clock.
const TIMER_BASE = 0x40054000;
const timer = mcu.findPeripheral(TIMER_BASE);
const cycleNanos = 1e9 / 125e6;
let cycles = 0;
const start = process.hrtime.bigint();
for (;;) {
  while (edges.length > 0 && mcu.clock.nanos >= edges[0]) {
    edges.shift();
    inputs();
  }
  if (mcu.core.waiting) {
    inputs();
    const armed = timer.alarms.some((alarm) => alarm.armed);
    if (!armed && edges.length === 0) break;
    const toEdge = edges.length > 0 ? edges[0] - mcu.clock.nanos : Infinity;
    mcu.clock.tick(armed ? Math.min(mcu.clock.nanosToNextAlarm, toEdge) : toEdge);
  } else {
    const taken = mcu.core.executeInstruction();
    cycles += taken;
    mcu.clock.tick(taken * cycleNanos);
  }
  if (mcu.clock.nanos > limitNanos) {
    console.error(`FAIL: the firmware was not done after ${secondsText} s`);
    process.exit(1);
  }
}
const wall = Number(process.hrtime.bigint() - start) / 1e9;
console.log(`rp2040js ran ${(mcu.clock.nanos / 1e9).toFixed(3)} s of the Pico's time in ${wall.toFixed(2)} s;` +
  ` the core ran ${cycles} cycles`);

const lines = ['$timescale 1ns $end', '$scope module pico $end', `$var wire 16 c CC $end`,
  `$var wire 1 p GPIO${pin} $end`, `$var wire 1 d GPIO${pin}_DRIVEN $end`, '$upscope $end',
  '$enddefinitions $end', '#0', '0p', '0d'];
let tick = 0;
for (const [nanos, code, value] of events) {
  const at = Math.round(nanos);
  if (at !== tick) lines.push(`#${(tick = at)}`);
  lines.push(code === 'c' ? `b${value.toString(2)} c` : `${value}${code}`);
}
fs.writeFileSync(tracePath, lines.join('\n') + '\n');
