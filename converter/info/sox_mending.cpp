#include "sox_mending.h"

#include <cstring>

namespace {

// The encodings of another format that sox reads as the header declares them: float
// of 32 or 64 bits, A-law and u-law of 8, the two ADPCMs of 4 with their extra format
// field, and the extensible format around PCM or one of those.
bool sox_reads_format(uint16_t code, const wave_format& format)
{
    const uint16_t bits = format.bits_per_sample;
    switch (code) {
    case wave_format_pcm: return code != format.audio_format;
    case wave_format_adpcm:
    case wave_format_ima_adpcm: return bits == 4 && format.format_size >= 20;
    case wave_format_ieee_float: return bits == 32 || bits == 64;
    case wave_format_alaw:
    case wave_format_mulaw: return bits == 8;
    // Only one level: an extensible format whose subformat is extensible again is none.
    case wave_format_extensible:
        return code == format.audio_format && format.subformat != wave_format_extensible &&
               sox_reads_format(format.subformat, format);
    default: return false;
    }
}

// sox refuses a file without a channel.
bool sox_mends_refusal(const wave_refusal& why, const wave_format& format)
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

bool sox_mends(const examination& file)
{
    switch (file.cause) {
    case file_refused: return sox_mends_refusal(file.refusal, file.format);
    case file_not_mono: return file.info.channels > 1;
    default: return false;
    }
}
