// The writer: a canonical 44-byte header computed from a wave_info, then samples.
#include <romtone/wave.h>

#include "wave_codecs.h"
#include "wave_state.h"

namespace romtone {
FILE* out_stream = nullptr;
// Whether the writer opened out_stream, and so closes it.
bool out_owned = false;
wave_header out_header = [] {
    wave_header header = blank_header;
    header.audio_format = wave_format_pcm;
    return header;
}();
}  // namespace romtone

using namespace romtone;

namespace {

unsigned char sample_block[2 * max_sample_bytes];
// Bytes of samples written since the header, which wave_close_write compares with
// what the header declares.
uint64_t written_bytes = 0;
constexpr uint32_t riff_header_rest = 36;  // riff_size counts this much besides the data
constexpr long riff_size_offset = 4;
constexpr long data_size_offset = 40;

// Each sample takes the width the reader reads it in, so block_align and the
// sizes derived from it describe the bytes that are really written.
// The caller has checked that block_align and the sizes fit their fields.
void write_header(const wave_info& info)
{
    out_header.sample_rate = info.sample_rate;
    out_header.bits_per_sample = info.bits_per_sample;
    out_header.channels = info.channels;
    out_header.block_align = static_cast<uint16_t>(wave_sample_bytes(info.bits_per_sample) * info.channels);
    out_header.data_size = out_header.block_align * info.frame_count;
    out_header.riff_size = out_header.data_size + riff_header_rest;
    out_header.byte_rate = out_header.block_align * info.sample_rate;

    write_tag(out_header.riff_tag);
    write_u32le(out_header.riff_size);
    write_tag(out_header.wave_tag);
    write_tag(out_header.format_chunk_tag);
    write_u32le(out_header.format_chunk_size);
    write_u16le(out_header.audio_format);
    write_u16le(out_header.channels);
    write_u32le(out_header.sample_rate);
    write_u32le(out_header.byte_rate);
    write_u16le(out_header.block_align);
    write_u16le(out_header.bits_per_sample);
    write_tag(out_header.data_tag);
    write_u32le(out_header.data_size);
}

// A header that could not say what the file holds: no channel or no bits, which the
// reader refuses as less than a frame, a frame wider than block_align's 16 bits, or
// more data or bytes a second than the 32-bit fields can count.
bool header_fits(const wave_info& info)
{
    if (info.channels == 0 || info.bits_per_sample == 0) return false;
    const uint64_t block_align = uint64_t{wave_sample_bytes(info.bits_per_sample)} * info.channels;
    return block_align <= UINT16_MAX && block_align * info.frame_count <= UINT32_MAX - riff_header_rest &&
           block_align * info.sample_rate <= UINT32_MAX;
}

// Puts the sizes of what was really written into the header, where the stream can
// seek back to them.
bool fix_sizes()
{
    if (written_bytes == out_header.data_size) return true;
    if (written_bytes > UINT32_MAX - riff_header_rest) return false;
    out_header.data_size = static_cast<uint32_t>(written_bytes);
    out_header.riff_size = out_header.data_size + riff_header_rest;
    if (std::fseek(out_stream, riff_size_offset, SEEK_SET) != 0) return false;
    write_u32le(out_header.riff_size);
    if (std::fseek(out_stream, data_size_offset, SEEK_SET) != 0) return false;
    write_u32le(out_header.data_size);
    return true;
}

}  // namespace

int wave_open_write(const char* path, const wave_info& info)
{
    // One file at a time: a file still open is finished first, not lost.
    wave_close_write();
    if (!header_fits(info)) return 0;
    out_stream = open_wave_file(path, "wb");
    if (out_stream == nullptr) return 0;
    out_owned = true;
    written_bytes = 0;
    write_header(info);
    return 1;
}

int wave_open_write_stream(FILE* stream, const wave_info& info)
{
    wave_close_write();
    if (!header_fits(info) || stream == nullptr) return 0;
    out_stream = stream;
    out_owned = false;
    written_bytes = 0;
    write_header(info);
    return 1;
}

void wave_write_sample(int16_t sample) { wave_write_samples(&sample, 1); }

// Samples are encoded a block at a time and written with one call per block.
void wave_write_samples(const int16_t* samples, int count)
{
    if (out_stream == nullptr) return;
    const uint16_t bits = out_header.bits_per_sample;
    const unsigned width = wave_sample_bytes(bits);
    const int per_block = static_cast<int>(sizeof sample_block / width);
    for (int done = 0; done < count;) {
        const int run = count - done < per_block ? count - done : per_block;
        for (int i = 0; i < run; ++i) encode_sample(sample_block + i * width, samples[done + i], bits);
        written_bytes += width * std::fwrite(sample_block, width, static_cast<size_t>(run), out_stream);
        done += run;
    }
}

void wave_write_stereo(const stereo_sample& sample)
{
    const int16_t pair[2] = {sample.left, sample.right};
    wave_write_samples(pair, 2);
}

void wave_write_stereo_samples(const stereo_sample* samples, int count)
{
    for (int i = 0; i < count; ++i) wave_write_stereo(samples[i]);
}

// stdio keeps the error indicator of every failed write, so one look at the end
// covers the header, all the samples and the sizes put right; the close reports
// the final flush.
int wave_close_write()
{
    if (out_stream == nullptr) return 0;
    const bool sized = fix_sizes();
    const bool written = !std::ferror(out_stream);
    const bool closed = out_owned ? std::fclose(out_stream) == 0 : std::fflush(out_stream) == 0;
    out_stream = nullptr;
    return sized && written && closed ? 1 : 0;
}
