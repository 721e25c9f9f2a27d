/*
 * Turns the wave reader's refusal record into one phrase on a stream, with no line end, so that
 * the caller can go on with the same line. The cause picks the wording and decides which of the
 * record's other fields are read: a found tag, a size, an offset, a format code or an errno value.
 * Tags and errno values each go through a helper of their own, and nothing is kept between calls.
 */
#include "info_refusal.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

// What the formats a wave file may declare instead of PCM are called.
const char* format_name(uint16_t format)
{
    // Each name brings its own leading space, so it can follow the number directly, as in "format
    // 3 (IEEE float)"; an unlisted code adds nothing.
    switch (format) {
    case wave_format_adpcm: return " (Microsoft ADPCM)";
    case wave_format_ieee_float: return " (IEEE float)";
    case wave_format_alaw: return " (A-law)";
    case wave_format_mulaw: return " (u-law)";
    case wave_format_ima_adpcm: return " (IMA ADPCM)";
    case wave_format_mpeg_layer3: return " (MPEG layer 3)";
    case wave_format_extensible: return " (extensible)";
    default: return "";
    }
}

// A tag as it reads where all of it is printable ASCII, else its bytes in hexadecimal.
void put_tag(FILE* out, const char* tag)
{
    bool printable = true;
    // A byte from 0x80 up fails here whether char is signed (negative) or unsigned (above 0x7E).
    // The space in "fmt " passes.
    for (int i = 0; i < 4; ++i) printable = printable && tag[i] >= 0x20 && tag[i] < 0x7F;
    if (printable) {
        std::fwrite(tag, 1, 4, out);
        return;
    }
    // Without the cast, a signed char of 0xff would print as 0xffffffff.
    for (int i = 0; i < 4; ++i) std::fprintf(out, "%s0x%02x", i == 0 ? "" : " ", static_cast<unsigned char>(tag[i]));
}

}  // namespace

void say_error(FILE* out, int error)
{
    // In the line's own lower case: "no such file or directory", "input/output error".
    const char* const text = error == EISDIR ? "is a directory" : std::strerror(error);
    std::fputc(text[0] >= 'A' && text[0] <= 'Z' ? text[0] - 'A' + 'a' : text[0], out);
    // For an empty text, text + 1 would point past its terminator.
    if (text[0] != '\0') std::fputs(text + 1, out);
}

void say_refusal(FILE* out, const wave_refusal& why)
{
    switch (why.cause) {
    case wave_cannot_open: say_error(out, why.error); break;
    case wave_not_riff:
        std::fputs("begins with ", out);
        put_tag(out, why.found);
        std::fputs(", not RIFF", out);
        break;
    case wave_not_wave:
        std::fputs("a RIFF file of the form ", out);
        put_tag(out, why.found);
        std::fputs(", not WAVE", out);
        break;
    case wave_format_not_first:
        std::fputs("its first chunk is ", out);
        put_tag(out, why.found);
        std::fputs("; romtone needs the format chunk (fmt ) first", out);
        break;
    case wave_format_too_short:
        std::fprintf(out, "its format chunk declares %u bytes, fewer than the 16 of PCM", why.size);
        break;
    case wave_not_pcm:
        std::fprintf(out, "format %u%s; romtone reads integer PCM (format 1) only", why.format, format_name(why.format));
        break;
    case wave_chunk_before_data:
        std::fputs("a ", out);
        put_tag(out, why.found);
        std::fprintf(out, " chunk (%u bytes at byte %llu) stands before the data chunk; only fact chunks may", why.size,
                    static_cast<unsigned long long>(why.offset));
        break;
    case wave_header_cut:
        std::fprintf(out, "ends at byte %llu, inside its header", static_cast<unsigned long long>(why.offset));
        break;
    case wave_block_align_zero: std::fputs("its format chunk gives 0 bytes a frame (block_align)", out); break;
    case wave_less_than_a_frame:
        // Zero gets its own words; otherwise 1 gives "1 byte" and 3 gives "3 bytes".
        if (why.size == 0) std::fputs("the data chunk is empty", out);
        else std::fprintf(out, "the data chunk holds %u byte%s, less than one frame", why.size, why.size == 1 ? "" : "s");
        break;
    case wave_header_unreadable:
        std::fputs("reading its header failed: ", out);
        say_error(out, why.error);
        break;
    // Prints nothing, as there is no refusal to explain.
    case wave_accepted: break;
    }
}
