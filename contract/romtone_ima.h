/* The one IMA ADPCM decoder of romtone, which the players run and the host
 * decodes its previews and checks with, as the IMA's reference decoder (and
 * sox) decodes WAV's IMA ADPCM: the step difference a sum of the step shifted,
 * without a multiplication, which an AVR does in a few cycles. Each sample
 * comes out as the pin's 8-bit value, and romtone_ima_sample gives it in its
 * 16 bits.
 *
 *     struct romtone_ima ima;
 *     value = romtone_ima_begin(&ima, block[0], block[1], block[2]);   // the header's sample
 *     value = romtone_ima_next(&ima, block[4] & 0x0f);                 // the next sample's
 *
 * A mono block is 256 bytes: the header (the first sample, 16-bit little-endian,
 * then the step index and a zero byte) and 504 samples' nibbles, low nibble of
 * each byte first: 505 samples. The includer may keep the step table where it
 * reads fastest: ROMTONE_IMA_STEPS_IN before the table (PROGMEM, say) and
 * ROMTONE_IMA_STEP(i) to read entry i from there. */
#ifndef ROMTONE_IMA_H
#define ROMTONE_IMA_H

#include <stdint.h>

#define ROMTONE_IMA_BLOCK_BYTES 256
#define ROMTONE_IMA_BLOCK_SAMPLES 505
#define ROMTONE_IMA_HEADER_BYTES 4

#ifndef ROMTONE_IMA_STEPS_IN
#define ROMTONE_IMA_STEPS_IN
#define ROMTONE_IMA_STEP(i) romtone_ima_steps[i]
#endif

enum { romtone_ima_last_index = 88 };

/* IMA's step sizes, one for each step index; the host's encoder takes them from
 * here too. */
#define ROMTONE_IMA_STEP_SIZES \
    7,     8,     9,     10,    11,    12,    13,    14,    16,    17,    19,    21,    23,    25,    28, \
    31,    34,    37,    41,    45,    50,    55,    60,    66,    73,    80,    88,    97,    107,   118, \
    130,   143,   157,   173,   190,   209,   230,   253,   279,   307,   337,   371,   408,   449,   494, \
    544,   598,   658,   724,   796,   876,   963,   1060,  1166,  1282,  1411,  1552,  1707,  1878,  2066, \
    2272,  2499,  2749,  3024,  3327,  3660,  4026,  4428,  4871,  5358,  5894,  6484,  7132,  7845,  8630, \
    9493,  10442, 11487, 12635, 13899, 15289, 16818, 18500, 20350, 22385, 24623, 27086, 29794, 32767

static const uint16_t romtone_ima_steps[romtone_ima_last_index + 1] ROMTONE_IMA_STEPS_IN = {ROMTONE_IMA_STEP_SIZES};

/* The decoder between two samples: the last sample plus 32768 (so that its
 * limits are an unsigned add's carry and borrow) and the step index. */
struct romtone_ima {
    uint16_t biased;
    uint8_t index;
};

/* The last sample decoded, as the 16-bit signed value it stands for. */
static inline int16_t romtone_ima_sample(const struct romtone_ima* ima)
{
    return (int16_t)((int32_t)ima->biased - 32768);
}

/* A sample, plus 32768, at the pin's 8 bits: ((s + 128) >> 8), limited to
 * -128..127, plus 128. */
static inline uint8_t romtone_ima_value(uint16_t biased)
{
    return biased >= 0xff80 ? 0xff : (uint8_t)((uint16_t)(biased + 128) >> 8);
}

/* Starts a block from its header and gives the value of its first sample. A
 * step index past the table's end is read as 0, as the reference decoder
 * reads it. */
static inline uint8_t romtone_ima_begin(struct romtone_ima* ima, uint8_t sample_low, uint8_t sample_high, uint8_t index)
{
    ima->biased = (uint16_t)(sample_low | (uint16_t)sample_high << 8) ^ 0x8000;
    ima->index = index <= romtone_ima_last_index ? index : 0;
    return romtone_ima_value(ima->biased);
}

/* Decodes the next sample from NIBBLE (4 bits) and gives its value. */
static inline uint8_t romtone_ima_next(struct romtone_ima* ima, uint8_t nibble)
{
    uint16_t step = ROMTONE_IMA_STEP(ima->index);
    uint16_t difference = 0;
    if (nibble & 4) difference += step;
    step >>= 1;
    if (nibble & 2) difference += step;
    step >>= 1;
    if (nibble & 1) difference += step;
    difference += step >> 1;
    uint16_t biased = ima->biased;
    if (nibble & 8) {
        biased = difference > biased ? 0 : biased - difference;
    } else {
        uint16_t sum = biased + difference;
        biased = sum < biased ? 0xffff : sum;
    }
    ima->biased = biased;
    /* The index moves down 1 for a small nibble, up 2, 4, 6 or 8 for a large
     * one; past either end of the table it stops there. */
    uint8_t index = (uint8_t)(ima->index + ((nibble & 4) ? ((nibble & 3) << 1) + 2 : 0xff));
    if (index > romtone_ima_last_index) index = (nibble & 4) ? romtone_ima_last_index : 0;
    ima->index = index;
    return romtone_ima_value(biased);
}

#endif
