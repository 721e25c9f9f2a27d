/*
 * Builds wave files in memory and pairs them with the outcome a test expects. Most start as a
 * wave_layout that wave_bytes turns into a file; where a layout cannot express the damage,
 * finished bytes are cut, patched or joined by hand. refusals pairs inputs with a failure message,
 * conversions pairs them with 8-bit values written out independently of the reader.
 */
#include "wave_cases.h"

#include "support.h"

namespace support {

std::string bytes_of(std::initializer_list<int> values)
{
    std::string bytes;
    for (int v : values) bytes += char(v);
    return bytes;
}

std::string words_of(std::initializer_list<int> samples)
{
    std::string bytes;
    // The cast wraps negatives to two's complement: -16 becomes 0xFFF0, stored as F0 FF.
    for (int s : samples) bytes += le16(uint16_t(s));
    return bytes;
}

// Takes raw bytes, not samples, and does not check for whole words, so a caller can pass half a
// sample.
wave_layout mono16(const std::string& data)
{
    wave_layout layout;
    layout.bits_per_sample = 16;
    layout.data = data;
    return layout;
}

wave_layout block_align_of_two()
{
    wave_layout layout = mono8("\x40\x41\x42\x43\x44\x45\x46\x47\x48\x49\x4a\x4b\x4c\x4d\x4e\x4f");
    layout.block_align = 2;
    return layout;
}

std::vector<refusal> refusals()
{
    wave_layout stereo = mono16(words_of({1, 2, 3, 4}));
    stereo.channels = 2;
    // Copied after channels is set, so it differs from stereo only in having no data.
    wave_layout stereo_empty = stereo;
    stereo_empty.data = "";
    wave_layout pcm_float = mono16(words_of({1, 2}));
    pcm_float.audio_format = 3;
    wave_layout extensible = pcm_float;
    extensible.audio_format = 0xFFFE;
    wave_layout list = mono8("abcd");
    list.before_data = chunk("LIST", "INFOISFT");
    wave_layout no_block = mono8("abcd");
    no_block.block_align = 0;
    wave_layout one_short = mono16("x");  // one byte where the frame declared needs two
    // The header promises one full frame, so only the bytes really present can show that it is
    // missing.
    one_short.data_size = 2;
    wave_layout huge_data = mono8("");
    huge_data.data_size = 0xFFFFFFFF;
    wave_layout lower = mono8("abcd");
    // The patches below rely on fixed offsets in this file: the format chunk's size is at 16, the
    // data tag at 36 (12 + 8 + 16) and the data size at 40.
    const std::string good = wave_bytes(mono8("abcd"));
    std::string lower_file = wave_bytes(lower);
    lower_file.replace(36, 4, "DATA");
    std::string rifx = good;
    rifx.replace(0, 4, "RIFX");
    std::string small_format = good;
    // Changes only the low byte of the little-endian size, 16 to 14; the chunk's 16 bytes stay in
    // place.
    small_format[16] = 14;
    std::string huge_format = good.substr(0, 40);
    huge_format.replace(16, 4, le32(0xFFFFFFFF));
    std::string first_not_format = "RIFF" + le32(100) + "WAVE" + chunk("fact", "1234") +
                                   good.substr(12);
    const std::string header_to_fact = good.substr(0, 36);
    // Only stereo with samples gets not_single; stereo with empty data expects not_normal, so that
    // failure takes precedence over the channel count.
    return {
        {"empty file", "", not_normal},
        {"three bytes", "RIF", not_normal},
        {"random bytes", "\x13\x37\xde\xad\xbe\xef random bytes that are no wave file at all", not_normal},
        {"riff only", "RIFF" + le32(0xFFFFFFFF), not_normal},
        {"cut in the format", good.substr(0, 30), not_normal},
        {"cut before the data size", good.substr(0, 40), not_normal},
        {"RIFX", rifx, not_normal},
        {"lower-case data tag", lower_file, not_normal},
        {"first chunk not fmt", first_not_format, not_normal},
        {"float format", wave_bytes(pcm_float), not_normal},
        {"extensible format", wave_bytes(extensible), not_normal},
        {"LIST before data", wave_bytes(list), not_normal},
        {"format chunk below 16", small_format, not_normal},
        {"format chunk larger than the file", huge_format, not_normal},
        {"block_align 0", wave_bytes(no_block), not_normal},
        {"fact as the last chunk", header_to_fact + "fact", not_normal},
        {"fact larger than the file", header_to_fact + "fact" + le32(0xFFFFFFF0) + "abc", not_normal},
        {"empty data chunk", wave_bytes(mono8("")), not_normal},
        {"stereo, empty data", wave_bytes(stereo_empty), not_normal},
        {"stereo", wave_bytes(stereo), not_single},
        {"huge data size, no sample", wave_bytes(huge_data), not_normal},
        {"less than one whole sample", wave_bytes(one_short), not_normal},
    };
}

std::vector<conversion> conversions()
{
    std::vector<uint8_t> sixteen, seventeen;
    std::string sixteen_bytes, seventeen_bytes;
    for (int i = 0; i < 17; ++i) {
        // The comma keeps both appends under the if. At i = 15 the value is 241; a further step
        // would give 257, which no byte holds.
        if (i < 16) sixteen.push_back(uint8_t(i * 16 + 1)), sixteen_bytes += char(i * 16 + 1);
        seventeen.push_back(uint8_t(255 - i)), seventeen_bytes += char(255 - i);
    }
    wave_layout declared_more = mono8(bytes_of({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    declared_more.data_size = 12;
    wave_layout piped = mono8(bytes_of({0x10, 0x20, 0x30}));
    // Same declared size as huge_data in refusals, but three samples follow, so the values end
    // where the bytes do.
    piped.data_size = 0xFFFFFFFF;
    // Three bytes where four are declared: 0x1234 gives 0x12 + 0x80 = 0x92, and the lone 0x56
    // yields no value.
    wave_layout odd_tail = mono16(words_of({0x1234}) + "\x56");
    odd_tail.data_size = 4;
    wave_layout walk = mono8(bytes_of({0x42}));
    walk.format_extra = le16(0);
    walk.before_data = chunk("fact", le32(1)) + chunk("fact", "");
    // Twelve bits still take two bytes, and the top one decides: 0x7FF0 gives 0xFF, and -16
    // (0xFFF0) gives 0x7F.
    wave_layout width12 = mono16(words_of({0x7FF0, -16}));
    width12.bits_per_sample = 12;
    // mono8 only carries the bytes here, as the width is replaced next. They are 0x123456 and
    // 0x800000, whose top bytes plus 0x80, modulo 256, give 0x92 and 0x00.
    wave_layout width24 = mono8(bytes_of({0x56, 0x34, 0x12, 0x00, 0x00, 0x80}));
    width24.bits_per_sample = 24;
    wave_layout width32 = mono8(bytes_of({0, 0, 0xFF, 0x7F, 0xFF, 0xFF, 0xFF, 0xFF}));
    width32.bits_per_sample = 32;
    wave_layout trailing = mono8(bytes_of({0x01}));
    // Added after the sizes are written, so the data size still says 1 and these four bytes must
    // not become values.
    std::string trailing_file = wave_bytes(trailing) + "LIST";
    return {
        {"8-bit mapping", wave_bytes(mono8(bytes_of({0x00, 0x7F, 0x80, 0xFF}))), {0x00, 0x7F, 0x80, 0xFF}},
        {"16-bit mapping", wave_bytes(mono16(words_of({-32768, -1, 0, 255, 256, 32767}))),
         {0x00, 0x7F, 0x80, 0x80, 0x81, 0xFF}},
        {"one frame", wave_bytes(mono8(bytes_of({0x80}))), {0x80}},
        {"sixteen frames", wave_bytes(mono8(sixteen_bytes)), sixteen},
        {"seventeen frames", wave_bytes(mono8(seventeen_bytes)), seventeen},
        {"data cut short", wave_bytes(declared_more), {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {"data size of a pipe", wave_bytes(piped), {0x10, 0x20, 0x30}},
        {"half a 16-bit sample at the end", wave_bytes(odd_tail), {0x92}},
        {"format extra and fact chunks", wave_bytes(walk), {0x42}},
        {"12 bits as 16-bit words", wave_bytes(width12), {0xFF, 0x7F}},
        {"24 bits", wave_bytes(width24), {0x92, 0x00}},
        {"32 bits", wave_bytes(width32), {0xFF, 0x7F}},
        {"bytes after the data chunk", trailing_file, {0x01}},
    };
}

}  // namespace support
