// The preview through the wave library's writer, which writes canonical PCM files.
#include "preview_file.h"

#include <romtone/wave.h>

#include <algorithm>

namespace {

constexpr size_t block_samples = 4096;

}  // namespace

bool write_preview(const char* path, const std::vector<uint8_t>& values, uint32_t rate)
{
    if (values.size() > UINT32_MAX) return false;
    const wave_info info = {rate, 8, static_cast<uint32_t>(values.size()), 1};
    if (wave_open_write(path, info) == 0) return false;
    // The writer takes 16-bit samples and keeps their high byte at 8 bits: value v is (v - 128) * 256.
    int16_t block[block_samples];
    for (size_t done = 0; done < values.size();) {
        const size_t count = std::min(block_samples, values.size() - done);
        for (size_t i = 0; i < count; ++i) block[i] = static_cast<int16_t>((values[done + i] - 128) * 256);
        wave_write_samples(block, static_cast<int>(count));
        done += count;
    }
    return wave_close_write() == 1;
}
