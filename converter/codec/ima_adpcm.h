// 4-bit IMA ADPCM, mono, in the block layout of romtone_ima.h (WAV's format 0x11 with
// a block align of ROMTONE_IMA_BLOCK_BYTES). A last block of r samples takes
// 4 + 4 * ceil((r - 1) / 8) bytes, its unused nibbles 0.
//
// The decoder is the boards' own, romtone_ima.h's: IMA's reference, a step difference a
// sum of shifted steps, with no multiplication, as sox decodes. The encoder searches
// each block's nibbles and its initial step index for the least squared error of that
// decoding; each block starts afresh from its header, so blocks are searched alone.
#pragma once

#include <cstddef>
#include <cstdint>

#include "romtone_ima.h"

// The bytes that count samples take.
size_t ima_encoded_size(size_t count);

// What the encoder searches with: the paths kept after each sample of a block and the
// way back along them. The caller provides it (about 142 KiB, more than some stacks
// hold), once for any number of sounds; what it holds between calls means nothing.
struct ima_search {
    // Kept after each sample: for each step index in reach, the cheapest path to it,
    // since the step index is what decides the errors to come; and beside them the
    // cheapest others, of predictors apart by a 64th to a 128th of their step.
    static constexpr int indexes = romtone_ima_last_index + 1;
    static constexpr int others = 32;
    static constexpr int width = indexes + others;
    struct path {
        int64_t cost;        // the squared error of the samples so far
        int32_t predictor;
        uint8_t step_index;
        uint8_t parent;      // the path kept at the sample before that this one extends
        uint8_t nibble;      // the nibble that extends it
    };
    // For each sample after a block's first and each path kept at it: the path it
    // extends and the nibble taken.
    uint8_t parent[ROMTONE_IMA_BLOCK_SAMPLES][width];
    uint8_t nibble[ROMTONE_IMA_BLOCK_SAMPLES][width];
    path kept[width];
    int kept_count;
    // The next sample's paths as they are found, the cheapest of each step index and
    // the cheapest others.
    static constexpr int most_found = width * 6;
    path found[most_found];
    int64_t costs[most_found];
    int16_t best_of[indexes];
    int64_t best_cost[indexes];
    path best[indexes];
    path other[others + 1];
    int other_count;
    // The buckets of the others kept at the sample, marked with its stamp.
    static constexpr int seen_bits = 7;
    static constexpr int seen_size = 1 << seen_bits;
    uint32_t stamp;
    uint32_t seen_stamp[seen_size];
    int32_t seen_key[seen_size];
    uint8_t seen_slot[seen_size];
};

// Writes the ima_encoded_size(count) bytes of samples[0..count) to out.
void ima_encode(const int16_t* samples, size_t count, uint8_t* out, ima_search& search);

// Decodes count samples from the blocks at bytes, which hold ima_encoded_size(count)
// bytes, into out, with the boards' decoder. A step index past the table's end in a
// header reads as 0, as sox reads it.
void ima_decode(const uint8_t* bytes, size_t count, int16_t* out);

// The 8-bit value a decoded sample takes at the pin, as the boards' decoder gives it:
// (s + 128) >> 8, the nearest high byte, limited to -128..127, plus 128.
uint8_t ima_pin_value(int16_t sample);
