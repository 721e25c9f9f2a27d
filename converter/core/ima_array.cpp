/*
 * Cuts a stream of samples into IMA ADPCM blocks: they gather in a buffer, and each full block is
 * encoded and passed to the C text writer. Begin resets the stream, sample calls feed it, and end
 * writes the partial block. The direct encoders share only the search state with it.
 */
#include "ima_array.h"

#include <algorithm>
#include <cstring>

#include "c_array.h"
#include "ima_adpcm.h"

namespace {

// Once for every sound: more than some stacks hold.
ima_search search;
// The samples of the block being filled.
int16_t pending[ROMTONE_IMA_BLOCK_SAMPLES];
size_t pending_count = 0;
uint64_t taken = 0;

void encode_pending()
{
    uint8_t block[ROMTONE_IMA_BLOCK_BYTES];
    ima_encode(pending, pending_count, block, search);
    c_array_bytes(block, static_cast<int>(ima_encoded_size(pending_count)));
    pending_count = 0;
}

}  // namespace

void ima_array_begin(FILE* out, const char* name)
{
    c_array_begin(out, name, ima_array_type);
    pending_count = 0;
    taken = 0;
}

void ima_array_samples(const int16_t* samples, int count)
{
    taken += static_cast<uint64_t>(count);
    for (size_t left = static_cast<size_t>(count); left > 0;) {
        // With 10 places left in the block and 25 samples to add, the first piece is 10 and
        // completes the block; the other 15 follow.
        const size_t piece = std::min(left, ROMTONE_IMA_BLOCK_SAMPLES - pending_count);
        std::memcpy(pending + pending_count, samples, piece * sizeof *samples);
        pending_count += piece;
        samples += piece;
        left -= piece;
        if (pending_count == ROMTONE_IMA_BLOCK_SAMPLES) encode_pending();
    }
}

bool ima_array_end()
{
    // Empty when the samples filled whole blocks exactly.
    if (pending_count > 0) encode_pending();
    return c_array_end();
}

// Still valid after ima_array_end, as only ima_array_begin resets it.
uint64_t ima_array_count() { return taken; }

uint64_t ima_array_bytes(uint64_t frames) { return ima_encoded_size(static_cast<size_t>(frames)); }

void ima_array_encode(const int16_t* samples, size_t count, uint8_t* out) { ima_encode(samples, count, out, search); }

void ima_pin_values(const int16_t* samples, size_t count, uint8_t* values)
{
    static uint8_t bytes[ima_pin_block / ROMTONE_IMA_BLOCK_SAMPLES * ROMTONE_IMA_BLOCK_BYTES];
    static int16_t decoded[ima_pin_block];
    ima_encode(samples, count, bytes, search);
    ima_decode(bytes, count, decoded);
    std::transform(decoded, decoded + count, values, ima_pin_value);
}
