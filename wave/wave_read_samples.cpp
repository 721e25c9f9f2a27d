// The reader's samples: handed out one at a time or in blocks, from where the header
// walk left the stream.
#include <romtone/wave.h>

#include "wave_codecs.h"
#include "wave_state.h"

using namespace romtone;

namespace {

// Room for a block of samples of any width; the widest sample still fits twice.
unsigned char sample_block[1 << 16];
static_assert(sizeof sample_block >= 2 * max_sample_bytes);

}  // namespace

int16_t wave_read_sample()
{
    int16_t sample;
    wave_read_samples(&sample, 1);
    return sample;
}

// Written for speed: one block read per run of samples rather than one stdio call
// per sample, and the two common widths decoded in loops without a call per sample.
int wave_read_samples(int16_t* samples, int count)
{
    const uint16_t bits = in_header.bits_per_sample;
    const unsigned width = wave_sample_bytes(bits);
    const int per_block = static_cast<int>(sizeof sample_block / width);
    int whole = 0;
    while (in_stream != nullptr && whole < count) {
        const int wanted = count - whole < per_block ? count - whole : per_block;
        // fread counts whole items, so a sample cut by the end of the file is not counted.
        const int got = static_cast<int>(std::fread(sample_block, width, static_cast<size_t>(wanted), in_stream));
        int16_t* out = samples + whole;
        if (bits == 8) {
            for (int i = 0; i < got; ++i) out[i] = static_cast<int16_t>((sample_block[i] ^ 0x80) << 8);
        } else if (width == 2) {
            for (int i = 0; i < got; ++i) out[i] = static_cast<int16_t>(sample_block[2 * i] | sample_block[2 * i + 1] << 8);
        } else {
            for (int i = 0; i < got; ++i) out[i] = decode_sample(sample_block + i * width, bits);
        }
        whole += got;
        if (got < wanted) break;
    }
    for (int i = whole; i < count; ++i) samples[i] = 0;
    return whole;
}

// Steps that fit a long wherever long has 32 bits.
uint64_t romtone::seek_ahead(uint64_t count)
{
    constexpr uint64_t seek_step = 1u << 30;
    while (count > 0) {
        const uint64_t step = count < seek_step ? count : seek_step;
        if (std::fseek(in_stream, static_cast<long>(step), SEEK_CUR) != 0) break;
        count -= step;
    }
    return count;
}

void wave_close_read()
{
    if (in_stream == nullptr) return;
    std::fclose(in_stream);
    in_stream = nullptr;
}

uint32_t wave_skip_samples(uint32_t count)
{
    if (in_stream == nullptr) return 0;
    const unsigned width = wave_sample_bytes(in_header.bits_per_sample);
    const int64_t left = bytes_left(in_stream);
    if (left >= 0) {
        const uint64_t in_file = static_cast<uint64_t>(left) / width;
        const uint32_t whole = in_file < count ? static_cast<uint32_t>(in_file) : count;
        seek_ahead(uint64_t{whole} * width);
        return whole;
    }
    const uint32_t per_block = sizeof sample_block / width;
    uint32_t whole = 0;
    while (whole < count) {
        const uint32_t wanted = count - whole < per_block ? count - whole : per_block;
        const auto got = static_cast<uint32_t>(std::fread(sample_block, width, wanted, in_stream));
        whole += got;
        if (got < wanted) break;
    }
    return whole;
}

void wave_read_stereo(stereo_sample& sample)
{
    sample.left = wave_read_sample();
    sample.right = wave_read_sample();
}

void wave_read_stereo_samples(stereo_sample* samples, int count)
{
    for (int i = 0; i < count; ++i) wave_read_stereo(samples[i]);
}

int wave_at_end() { return in_stream == nullptr || std::feof(in_stream) ? -1 : 0; }

int wave_read_failed() { return in_stream != nullptr && std::ferror(in_stream) ? 1 : 0; }
