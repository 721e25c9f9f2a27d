// The reader: walks the header strictly forward, then hands out samples.
#include <romtone/wave.h>

#include "wave_header.h"

FILE* in_stream = nullptr;

namespace {

const char fact_tag[4] = {'f', 'a', 'c', 't'};
char tag_buffer[4];
// Room for a block of samples of any width; the widest sample still fits twice.
// Skipped bytes that cannot be seeked over are read into it too.
unsigned char sample_block[1 << 16];
static_assert(sizeof sample_block >= 2 * max_sample_bytes);

// A short read anywhere in the header means the file ended before its data.
bool header_cut() { return std::feof(in_stream) || std::ferror(in_stream); }

bool next_tag_is(const char* tag)
{
    read_tag(tag_buffer);
    return !header_cut() && !tag_differs(tag_buffer, tag);
}

// Passes over bytes that mean nothing here: by seeking where the input can seek,
// so a chunk of gigabytes costs nothing, and by reading blocks where it cannot (a
// pipe), stopping at the end of the file. A seek past the end leaves the next read
// to meet the end, which ends the header walk as a short read would.
void skip(uint32_t count)
{
    // Steps that fit a long wherever long has 32 bits.
    constexpr uint32_t seek_step = 1u << 30;
    while (count > 0) {
        const uint32_t step = count < seek_step ? count : seek_step;
        if (std::fseek(in_stream, static_cast<long>(step), SEEK_CUR) != 0) break;
        count -= step;
    }
    while (count > 0) {
        const size_t wanted = count < sizeof sample_block ? count : sizeof sample_block;
        const size_t got = std::fread(sample_block, 1, wanted, in_stream);
        if (got < wanted) return;
        count -= static_cast<uint32_t>(got);
    }
}

wave_info wave_parse_header()
{
    const wave_info reject = {0, 0, 0, 0};
    if (!next_tag_is(in_header.riff_tag)) return reject;
    in_header.riff_size = read_u32le();
    if (!next_tag_is(in_header.wave_tag)) return reject;
    if (!next_tag_is(in_header.format_chunk_tag)) return reject;
    const uint32_t format_size = read_u32le();
    if (format_size < in_header.format_chunk_size) return reject;
    in_header.audio_format = read_u16le();
    if (in_header.audio_format != pcm_format) return reject;
    in_header.channels = read_u16le();
    in_header.sample_rate = read_u32le();
    in_header.byte_rate = read_u32le();
    in_header.block_align = read_u16le();
    in_header.bits_per_sample = read_u16le();
    // A format chunk may carry extra bytes after the sample width (WAVEFORMATEX's
    // cbSize, for one); they mean nothing for PCM.
    skip(format_size - in_header.format_chunk_size);
    // "fact" is the one chunk allowed between the format and the data.
    while (!next_tag_is(in_header.data_tag)) {
        if (header_cut() || tag_differs(tag_buffer, fact_tag)) return reject;
        skip(read_u32le());
    }
    in_header.data_size = read_u32le();
    if (header_cut() || in_header.block_align == 0) return reject;
    return {in_header.sample_rate, in_header.bits_per_sample, in_header.data_size / in_header.block_align,
            in_header.channels};
}

}  // namespace

wave_info wave_open_read(const char* path)
{
    // One file at a time: a file still open is closed, not leaked.
    wave_close_read();
    in_stream = open_wave_file(path, "rb");
    if (in_stream == nullptr) return {0, 0, 0, 0};
    const wave_info info = wave_parse_header();
    if (info.frame_count == 0) wave_close_read();
    return info;
}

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
    const unsigned width = sample_bytes(bits);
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

void wave_close_read()
{
    if (in_stream == nullptr) return;
    std::fclose(in_stream);
    in_stream = nullptr;
}
