// A sound as IMA ADPCM in romtone's C text: its samples, handed in pieces of any size,
// encoded a block at a time, and the blocks' bytes shown by c_array's text writer
// under a type that romtone_play does not take. As that writer, one array at a time.
#pragma once

#include <cstdint>
#include <cstdio>
#include <vector>

#include "romtone_ima.h"

inline constexpr char ima_array_type[] = "const unsigned char";

// Starts the array's text on out, as c_array_begin does.
void ima_array_begin(FILE* out, const char* name);
// Appends count samples, after those already appended.
void ima_array_samples(const int16_t* samples, int count);
// Encodes the last block, ends the text and flushes it. Returns false if any write or
// the flush failed.
bool ima_array_end();
// The samples the array holds.
uint64_t ima_array_count();

// The bytes of the array of frames samples, for a fit (rate_fit's array_bytes).
uint64_t ima_array_bytes(uint64_t frames);
// Writes the ima_encoded_size(count) IMA ADPCM bytes of count samples to out, as the
// array holds them. Blocks are encoded alone: a sound may be encoded a few whole
// blocks at a time.
void ima_array_encode(const int16_t* samples, size_t count, uint8_t* out);
// Writes to values the count 8-bit values that a player puts out at the pin for the
// IMA ADPCM of samples, as a preview holds them; count at most ima_pin_block.
inline constexpr size_t ima_pin_block = 16 * ROMTONE_IMA_BLOCK_SAMPLES;
void ima_pin_values(const int16_t* samples, size_t count, uint8_t* values);
