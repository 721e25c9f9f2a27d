// A sound as IMA ADPCM in romtone's C text: its samples, handed in pieces of any size,
// encoded a block at a time, and the blocks' bytes shown by c_array's text writer
// under a type that romtone_play does not take. As that writer, one array at a time.
#pragma once

#include <cstdint>
#include <cstdio>
#include <vector>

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
// The IMA ADPCM bytes of samples, as the array holds them.
std::vector<uint8_t> ima_array_encoded(const std::vector<int16_t>& samples);
// The 8-bit values a player puts out at the pin for the IMA ADPCM of samples, as a
// preview holds them.
std::vector<uint8_t> ima_pin_values(const std::vector<int16_t>& samples);
