// The reader: walks the header strictly forward, then hands out samples.
#include <romtone/wave.h>

#include <cerrno>

#include "wave_codecs.h"
#include "wave_state.h"

namespace romtone {
FILE* in_stream = nullptr;
wave_header in_header = blank_header;
}  // namespace romtone

using namespace romtone;

namespace {

// What a refused file gives: nothing.
constexpr wave_info no_wave = {0, 0, 0, 0};

char tag_buffer[4];
// Skipped bytes that cannot be seeked over are read into it.
unsigned char skip_block[1 << 16];

wave_refusal refusal = {wave_accepted, {}, 0, 0, 0, 0};
wave_format format = {};
// Where the walk is: the offset of the next byte of the header to read.
uint64_t position = 0;
bool ended = false;

// Refuses the file for cause, the tag just read standing as what was found.
wave_info refuse(wave_refusal_cause cause)
{
    refusal.cause = cause;
    for (int i = 0; i < 4; ++i) refusal.found[i] = tag_buffer[i];
    return no_wave;
}

// A short read anywhere in the header means the file ended before its data, or that
// reading it failed, which is told with the system's error. Where the input can
// seek, its length says where it ended; a pipe's is the walk's position.
bool header_cut()
{
    if (ended) return true;
    if (!std::feof(in_stream) && !std::ferror(in_stream)) return false;
    ended = true;
    refusal.offset = position;
    if (std::ferror(in_stream)) {
        refusal.cause = wave_header_unreadable;
        refusal.error = errno != 0 ? errno : EIO;
        return true;
    }
    if (std::fseek(in_stream, 0, SEEK_END) == 0) {
        const long end = std::ftell(in_stream);
        if (end >= 0 && static_cast<uint64_t>(end) < position) refusal.offset = static_cast<uint64_t>(end);
    }
    refusal.cause = wave_header_cut;
    return true;
}

// Reads the next tag into tag_buffer; false where the file ends inside it.
bool next_tag()
{
    read_tag(tag_buffer);
    position += 4;
    return !header_cut();
}

bool tag_is(const char* tag) { return !tag_differs(tag_buffer, tag); }

uint32_t next_u32()
{
    position += 4;
    return read_u32le();
}

// Passes over bytes that mean nothing here: by seeking where the input can seek,
// so a chunk of gigabytes costs nothing, and by reading blocks where it cannot (a
// pipe), stopping at the end of the file. A seek past the end leaves the next read
// to meet the end, which ends the header walk as a short read would.
void skip(uint32_t count)
{
    position += count;
    count = static_cast<uint32_t>(seek_ahead(count));
    while (count > 0) {
        const size_t wanted = count < sizeof skip_block ? count : sizeof skip_block;
        const size_t got = std::fread(skip_block, 1, wanted, in_stream);
        if (got < wanted) return;
        count -= static_cast<uint32_t>(got);
    }
}

// The format chunk's fields, size bytes of them, into in_header and format. False
// where the file is refused for them or ends inside them.
bool read_format_chunk(uint32_t size)
{
    format.format_size = size;
    if (size < canonical_format_size) {
        refusal.size = size;
        refuse(wave_format_too_short);
        return false;
    }
    in_header.audio_format = read_u16le();
    position += 2;
    if (header_cut()) return false;
    format.audio_format = in_header.audio_format;
    in_header.channels = read_u16le();
    in_header.sample_rate = read_u32le();
    in_header.byte_rate = read_u32le();
    in_header.block_align = read_u16le();
    in_header.bits_per_sample = read_u16le();
    position += 14;
    // The fields count only where all of them are in the file.
    if (!std::feof(in_stream) && !std::ferror(in_stream)) {
        format.channels = in_header.channels;
        format.sample_rate = in_header.sample_rate;
        format.block_align = in_header.block_align;
        format.bits_per_sample = in_header.bits_per_sample;
    }
    // Another format is refused even when the fields after its code are cut short.
    if (in_header.audio_format != wave_format_pcm) {
        refusal.format = in_header.audio_format;
        // The extensible format's real one is the first two bytes of its subformat GUID,
        // after the extension's size, valid bits and channel mask.
        if (in_header.audio_format == wave_format_extensible && size >= extensible_format_size) {
            skip(8);
            const uint16_t subformat = read_u16le();
            if (!std::feof(in_stream) && !std::ferror(in_stream)) format.subformat = subformat;
        }
        refuse(wave_not_pcm);
        return false;
    }
    // A format chunk may carry extra bytes after the sample width (WAVEFORMATEX's
    // cbSize, for one); they mean nothing for PCM.
    skip(size - canonical_format_size);
    return true;
}

// The data chunk, of size bytes, whose samples start where the walk stands.
wave_info read_data_chunk(uint32_t size)
{
    in_header.data_size = size;
    if (in_header.block_align == 0) return refuse(wave_block_align_zero);
    format.data_offset = position;
    format.data_size = size;
    // The bytes past the last whole frame: all of the data chunk when it holds none.
    format.partial_frame = size % in_header.block_align;
    const wave_info info = {in_header.sample_rate, in_header.bits_per_sample, size / in_header.block_align,
                            in_header.channels};
    if (info.frame_count == 0) {
        refusal.cause = wave_less_than_a_frame;
        refusal.size = size;
    }
    return info;
}

// The header, walked as RIFF readers walk one: the form, then chunk by chunk a tag
// and a size, what the tag asks for, and on to the next. The format chunk comes first;
// of the others only "fact" may stand before the data. Each refusal happens where its
// cause is seen; a cut header is told from a wrong tag because the tag came up short.
wave_info parse_header()
{
    position = 0;
    ended = false;
    if (!next_tag()) return no_wave;
    if (!tag_is(riff_id)) return refuse(wave_not_riff);
    in_header.riff_size = next_u32();
    if (!next_tag()) return no_wave;
    if (!tag_is(wave_id)) return refuse(wave_not_wave);
    for (bool first = true;; first = false) {
        const uint64_t chunk_offset = position;
        if (!next_tag()) return no_wave;
        if (first && !tag_is(format_id)) return refuse(wave_format_not_first);
        const uint32_t size = next_u32();
        // A size cut short is not the chunk's: the file ends inside its header.
        if (header_cut()) return no_wave;
        if (first) {
            if (!read_format_chunk(size)) return no_wave;
        } else if (tag_is(data_id)) {
            return read_data_chunk(size);
        } else if (tag_is(fact_id)) {
            skip(size);
        } else {
            refusal.size = size;
            refusal.offset = chunk_offset;
            return refuse(wave_chunk_before_data);
        }
    }
}

}  // namespace

wave_info wave_open_read(const char* path)
{
    // One file at a time: a file still open is closed, not leaked.
    wave_close_read();
    refusal = {wave_accepted, {}, 0, 0, 0, 0};
    format = {};
    errno = 0;
    in_stream = open_wave_file(path, "rb");
    if (in_stream == nullptr) {
        refusal.cause = wave_cannot_open;
        refusal.error = errno != 0 ? errno : EINVAL;
        return no_wave;
    }
    const wave_info info = parse_header();
    if (info.frame_count == 0) wave_close_read();
    return info;
}

wave_refusal wave_open_refusal() { return refusal; }

wave_format wave_open_format() { return format; }
