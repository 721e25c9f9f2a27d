// The preview through the wave library's writer, which writes canonical PCM files.
#include "preview_file.h"

#include <romtone/wave.h>

#include <algorithm>

namespace {

constexpr size_t block_samples = 4096;

}  // namespace

bool preview_begin(FILE* out, uint64_t count, uint32_t rate)
{
    if (count > UINT32_MAX) return false;
    return wave_open_write_stream(out, {rate, 8, static_cast<uint32_t>(count), 1}) == 1;
}

void preview_values(const uint8_t* values, size_t count)
{
    // The writer takes 16-bit samples and keeps their high byte at 8 bits: value v is (v - 128) * 256.
    int16_t block[block_samples];
    for (size_t done = 0; done < count;) {
        const size_t piece = std::min(block_samples, count - done);
        for (size_t i = 0; i < piece; ++i) block[i] = static_cast<int16_t>((values[done + i] - 128) * 256);
        wave_write_samples(block, static_cast<int>(piece));
        done += piece;
    }
}

bool preview_end() { return wave_close_write() == 1; }
