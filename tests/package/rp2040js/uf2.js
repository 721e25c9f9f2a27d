#!/usr/bin/env node
// The flash image that a UF2 file (the format of the Pico's BOOTSEL drive) puts
// on an RP2040, decoded here rather than by the tools that made it: each
// 512-byte block holds, between its magic numbers, a 256-byte payload, its
// target address and the family of chip it is for. Only a file as picotool
// writes a program is taken: every block for the RP2040's family and nothing
// else, numbered in order, each payload right after the one before it from the
// start of flash.
//   uf2.js FIRMWARE.uf2 IMAGE.bin    writes the image, the bytes from the start of
//                                    flash, or says what is wrong, with status 1
'use strict';
const fs = require('fs');

const BLOCK = 512;
const PAYLOAD = 256;
const FLASH = 0x10000000;
const RP2040 = 0xe48bff56;
const FAMILY_ID_PRESENT = 0x2000;
const hex = (n) => `0x${n.toString(16).padStart(8, '0')}`;

// { image } from the file's bytes, or { error } saying which block is wrong and how.
function flashImage(data) {
  if (data.length === 0 || data.length % BLOCK !== 0) {
    return { error: `${data.length} bytes, not a whole number of ${BLOCK}-byte blocks` };
  }
  const count = data.length / BLOCK;
  const image = Buffer.alloc(count * PAYLOAD);
  for (let n = 0; n < count; n++) {
    const block = data.subarray(n * BLOCK, (n + 1) * BLOCK);
    const word = (offset) => block.readUInt32LE(offset);
    const checks = [
      [word(0) === 0x0a324655 && word(4) === 0x9e5d5157 && word(508) === 0x0ab16f30, 'not a UF2 block'],
      [word(8) === FAMILY_ID_PRESENT, `flags ${hex(word(8))}, not ${hex(FAMILY_ID_PRESENT)} (a family ID)`],
      [word(28) === RP2040, `family ${hex(word(28))}, not the RP2040's ${hex(RP2040)}`],
      [word(16) === PAYLOAD, `a payload of ${word(16)} bytes, not ${PAYLOAD}`],
      [word(12) === FLASH + n * PAYLOAD, `target ${hex(word(12))}, not ${hex(FLASH + n * PAYLOAD)}`],
      [word(20) === n && word(24) === count, `numbered ${word(20)} of ${word(24)}, not ${n} of ${count}`],
    ];
    const fault = checks.find(([good]) => !good);
    if (fault) return { error: `block ${n}: ${fault[1]}` };
    block.copy(image, n * PAYLOAD, 32, 32 + PAYLOAD);
  }
  return { image };
}

module.exports = { flashImage, FLASH };

if (require.main === module) {
  const [uf2, out] = process.argv.slice(2);
  const { image, error } = flashImage(fs.readFileSync(uf2));
  if (error) {
    console.error(`FAIL: ${uf2}: ${error}`);
    process.exit(1);
  }
  fs.writeFileSync(out, image);
}
