// Intel HEX, the text avrdude loads into an AVR's flash: records of ':', the
// data's length, its address, the record's type, the data and a checksum, in
// hexadecimal digits, one a line.
#pragma once

#include <cstdint>
#include <cstdio>
#include <vector>

// Writes bytes, the first at address, as Intel HEX: data records of 16 bytes at most
// that never cross 64 KiB, an extended linear address record before the data of each
// 64 KiB but the first, and the end record. False where a write failed.
bool intel_hex_write(FILE* out, uint32_t address, const std::vector<uint8_t>& bytes);
