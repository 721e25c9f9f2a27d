// 4-bit IMA ADPCM, mono, in the block layout of WAV's format 0x11 with a block align
// of 256: each block a 4-byte header (its first sample as a 16-bit little-endian value,
// the step index, a zero byte), then the nibbles of the block's other samples, low
// nibble first, 505 samples a full block. A last block of r samples takes
// 4 + 4 * ceil((r - 1) / 8) bytes, its unused nibbles 0.
//
// The decoder is IMA's reference: a step difference is a sum of shifted steps, with no
// multiplication, as sox decodes and as the boards decode. The encoder searches each
// block's nibbles and its initial step index for the least squared error of that
// decoding; each block starts afresh from its header, so blocks are searched alone.
#pragma once

#include <cstddef>
#include <cstdint>

inline constexpr size_t ima_block_bytes = 256;
inline constexpr size_t ima_block_samples = 505;
inline constexpr size_t ima_header_bytes = 4;
inline constexpr int ima_max_step_index = 88;

// The bytes that count samples take.
size_t ima_encoded_size(size_t count);

// What the encoder searches with: the paths kept after each sample of a block and the
// way back along them. The caller provides it (about 142 KiB, more than some stacks
// hold), once for any number of sounds; what it holds between calls means nothing.
struct ima_search {
    // Kept after each sample: for each step index in reach, the cheapest path to it,
    // since the step index is what decides the errors to come; and beside them the
    // cheapest others, of predictors apart by a 64th to a 128th of their step.
    static constexpr int indexes = ima_max_step_index + 1;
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
    uint8_t parent[ima_block_samples][width];
    uint8_t nibble[ima_block_samples][width];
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
// bytes, into out. A step index above 88 in a header reads as 0, as sox reads it.
void ima_decode(const uint8_t* bytes, size_t count, int16_t* out);

// The decoding of one nibble after a predictor and a step index, which it updates.
int16_t ima_decode_nibble(int32_t& predictor, int& step_index, unsigned nibble);

// The 8-bit value a decoded sample takes at the pin: (s + 128) >> 8, the nearest high
// byte, limited to -128..127, plus 128.
uint8_t ima_pin_value(int16_t sample);
