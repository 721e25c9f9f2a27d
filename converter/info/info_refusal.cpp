/*
 * Turns the wave reader's refusal into the middle of an output line on stdout. The cause picks the
 * sentence, and the refusal's other fields fill in its facts: a tag, a size, an offset, a format
 * code or an errno. No line end is written, so the caller can go on with the same line.
 */
#include "info_refusal.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

// What the formats a wave file may declare instead of PCM are called.
const char* format_name(uint16_t format)
{
    // Each name brings its own leading space and brackets, so the caller can put it straight after
    // the number; an unlisted code adds nothing and stands as the bare number.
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
void put_tag(const char* tag)
{
    // One unprintable byte sends all four to hexadecimal: R, I, F and a zero byte read "0x52 0x49
    // 0x46 0x00".
    bool printable = true;
    for (int i = 0; i < 4; ++i) printable = printable && tag[i] >= 0x20 && tag[i] < 0x7F;
    if (printable) {
        // The length is given because the four bytes need no terminating zero.
        std::fwrite(tag, 1, 4, stdout);
        return;
    }
    // Without the cast, a byte such as 0xFF would print as 0xffffffff where char is signed.
    for (int i = 0; i < 4; ++i) std::printf("%s0x%02x", i == 0 ? "" : " ", static_cast<unsigned char>(tag[i]));
}

}  // namespace

void say_error(int error)
{
    // In the line's own lower case: "no such file or directory", "input/output error".
    const char* const text = error == EISDIR ? "is a directory" : std::strerror(error);
    // Only a first letter from A to Z changes; the rest keeps its case.
    std::putchar(text[0] >= 'A' && text[0] <= 'Z' ? text[0] - 'A' + 'a' : text[0]);
    if (text[0] != '\0') std::fputs(text + 1, stdout);
}

void say_refusal(const wave_refusal& why)
{
    switch (why.cause) {
    case wave_cannot_open: say_error(why.error); break;
    case wave_not_riff:
        std::fputs("begins with ", stdout);
        put_tag(why.found);
        std::fputs(", not RIFF", stdout);
        break;
    case wave_not_wave:
        std::fputs("a RIFF file of the form ", stdout);
        put_tag(why.found);
        std::fputs(", not WAVE", stdout);
        break;
    case wave_format_not_first:
        std::fputs("its first chunk is ", stdout);
        put_tag(why.found);
        std::fputs("; romtone needs the format chunk (fmt ) first", stdout);
        break;
    case wave_format_too_short:
        std::printf("its format chunk declares %u bytes, fewer than the 16 of PCM", why.size);
        break;
    case wave_not_pcm:
        std::printf("format %u%s; romtone reads integer PCM (format 1) only", why.format, format_name(why.format));
        break;
    case wave_chunk_before_data:
        std::fputs("a ", stdout);
        put_tag(why.found);
        std::printf(" chunk (%u bytes at byte %llu) stands before the data chunk; only fact chunks may", why.size,
                    static_cast<unsigned long long>(why.offset));
        break;
    case wave_header_cut:
        std::printf("ends at byte %llu, inside its header", static_cast<unsigned long long>(why.offset));
        break;
    case wave_block_align_zero: std::fputs("its format chunk gives 0 bytes a frame (block_align)", stdout); break;
    case wave_less_than_a_frame:
        // A size of 0 gets its own wording; 1 byte gives "holds 1 byte, less than one frame".
        if (why.size == 0) std::fputs("the data chunk is empty", stdout);
        else std::printf("the data chunk holds %u byte%s, less than one frame", why.size, why.size == 1 ? "" : "s");
        break;
    case wave_header_unreadable:
        std::fputs("reading its header failed: ", stdout);
        say_error(why.error);
        break;
    case wave_accepted: break;
    }
}
