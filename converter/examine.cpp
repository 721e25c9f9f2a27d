#include "examine.h"

#include <cerrno>
#include <cstring>

namespace {

// The encodings of another format that sox reads as the header declares them: float
// of 32 or 64 bits, A-law and u-law of 8, the two ADPCMs of 4 with their extra format
// field, and the extensible format around PCM or one of those.
bool sox_reads_format(uint16_t code, const wave_format& format)
{
    const uint16_t bits = format.bits_per_sample;
    switch (code) {
    case 1: return code != format.audio_format;
    case 2:
    case 0x11: return bits == 4 && format.format_size >= 20;
    case 3: return bits == 32 || bits == 64;
    case 6:
    case 7: return bits == 8;
    // Only one level: an extensible format whose subformat is extensible again is none.
    case 0xFFFE:
        return code == format.audio_format && format.subformat != 0xFFFE && sox_reads_format(format.subformat, format);
    default: return false;
    }
}

// Whether sox makes a copy romtone converts: sox refuses a file without a channel.
bool sox_mends(const wave_refusal& why, const wave_format& format)
{
    switch (why.cause) {
    case wave_not_riff: return std::memcmp(why.found, "RIFX", 4) == 0;
    case wave_format_not_first: return true;
    case wave_not_pcm: return format.channels > 0 && sox_reads_format(format.audio_format, format);
    case wave_chunk_before_data: return format.channels > 0 && format.block_align > 0;
    default: return false;
    }
}

}  // namespace

examination examine(const char* path) { return examine_with(path, wave_skip_samples, false); }

examination examine_with(const char* path, uint32_t (*count_samples)(uint32_t frame_count), bool keep_open)
{
    examination file = {file_refused, wave_open_read(path), wave_open_refusal(), wave_open_format(), 0, 0, false};
    if (file.info.frame_count == 0) {
        file.mendable = sox_mends(file.refusal, file.format);
        return file;
    }
    if (file.info.channels != 1) {
        file.cause = file_not_mono;
        file.mendable = file.info.channels > 1;
        wave_close_read();
        return file;
    }
    // A file written to a pipe declares more than it holds; romtone converts what is there.
    errno = 0;
    file.values = count_samples(file.info.frame_count);
    if (wave_read_failed()) {
        file.cause = file_unreadable;
        file.error = errno != 0 ? errno : EIO;
        file.values = 0;
    } else {
        file.cause = file.values > 0 ? file_converts : file_without_frame;
    }
    if (!keep_open || file.cause != file_converts) wave_close_read();
    return file;
}
