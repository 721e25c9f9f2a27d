// UF2, the file a Raspberry Pi Pico takes on the drive it shows with BOOTSEL held:
// 512-byte blocks, each a 256-byte payload with its flash address, the block's
// number and count, and the family of chip it is for, between magic numbers.
#pragma once

#include <cstdint>
#include <cstdio>
#include <vector>

// Writes bytes, the first at address, as UF2 blocks for the RP2040, the last
// payload padded with zeros. False where a write failed.
bool uf2_write(FILE* out, uint32_t address, const std::vector<uint8_t>& bytes);
