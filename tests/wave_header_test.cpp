// The header image's byte codecs and the 8-bit sample mapping.
#include <cstdio>

#include <gtest/gtest.h>
#include <romtone/wave.h>

#include "support.h"
#include "wave_codecs.h"
#include "wave_state.h"

using namespace romtone;

namespace {

// Points in_stream at a file of these bytes for the codec tests.
struct file_input {
    explicit file_input(const std::string& bytes)
    {
        support::write_file(path, bytes);
        in_stream = std::fopen(path.c_str(), "rb");
    }
    ~file_input()
    {
        // Runs before the members are destroyed, so the file is closed by the time dir removes its
        // folder; Windows would not delete it while open.
        std::fclose(in_stream);
        in_stream = nullptr;
    }
    // Must stay declared before path, whose initialiser calls it.
    support::scratch dir;
    std::string path = dir.path("in");
};

TEST(Codecs, ReadLittleEndianWhateverTheHost)
{
    file_input input("\x34\x12\x78\x56\x34\x12");
    // Both reads share one stream position: this takes 34 12, the next the four bytes after them.
    EXPECT_EQ(read_u16le(), 0x1234);
    EXPECT_EQ(read_u32le(), 0x12345678u);
}

TEST(Codecs, BytesMissingAtTheEndCountAsZero)
{
    file_input input("\xAB\xCD\xEF");
    // The missing fourth byte is the highest, hence 0x00EFCDAB; the next read starts at the end
    // and gets nothing.
    EXPECT_EQ(read_u32le(), 0xEFCDABu);
    EXPECT_EQ(read_u16le(), 0);
}

TEST(Codecs, AShortTagReadKeepsTheUnreadBytes)
{
    file_input input("da");
    char tag[4] = {'x', 'y', 'z', 'w'};
    read_tag(tag);
    EXPECT_EQ(std::string(tag, 4), "dazw");
}

TEST(Codecs, TagsCompareExactly)
{
    EXPECT_EQ(tag_differs("data", "data"), 0);
    EXPECT_EQ(tag_differs("data", "DATA"), 1);
    // The fourth byte counts even when it is zero, so the comparison does not stop as a string's
    // would.
    EXPECT_EQ(tag_differs("fmt ", "fmt\0"), 1);
    EXPECT_EQ(tag_differs("RIFF", "RIFX"), 1);
}

TEST(Codecs, WriteLittleEndian)
{
    support::scratch dir;
    const std::string path = dir.path("out");
    out_stream = std::fopen(path.c_str(), "wb");
    write_u16le(static_cast<uint16_t>(-2));
    write_u32le(36);
    write_tag("fmt ");
    std::fclose(out_stream);
    out_stream = nullptr;
    // The length is explicit because the bytes include zeros, and the literal is split because
    // \x00f would read the f as another hex digit.
    EXPECT_EQ(support::read_file(path), std::string("\xFE\xFF\x24\x00\x00\x00" "fmt ", 10));
}

TEST(SampleMapping, EightBitBytesGoToSixteenBitsAndBack)
{
    // A byte maps to (byte - 0x80) * 256, so 0xFF gives 127 * 256 = 32512.
    const struct {
        unsigned char byte;
        int16_t sample;
    } cases[] = {{0x80, 0}, {0x00, -32768}, {0xFF, 32512}, {0x7F, -256}};
    for (const auto& c : cases) {
        EXPECT_EQ(decode_sample(&c.byte, 8), c.sample);
        unsigned char back = 0;
        encode_sample(&back, c.sample, 8);
        EXPECT_EQ(back, c.byte);
    }
}

TEST(SampleMapping, SixteenBitsToEightTruncate)
{
    // The low byte is dropped, not rounded: 255 stays at 0x80 and 256 is the first to reach 0x81.
    const struct {
        int16_t sample;
        unsigned char byte;
    } cases[] = {{-32768, 0x00}, {-1, 0x7F}, {0, 0x80}, {255, 0x80}, {256, 0x81}, {32767, 0xFF}};
    for (const auto& c : cases) {
        unsigned char byte = 0;
        encode_sample(&byte, c.sample, 8);
        EXPECT_EQ(byte, c.byte) << c.sample;
    }
}

TEST(SampleMapping, WideSamplesKeepTheirTwoTopBytes)
{
    const unsigned char bytes24[] = {0x56, 0x34, 0x12};
    // The top byte 0x82 has the sign bit set, so the expected sample is negative.
    const unsigned char bytes32[] = {0x00, 0x56, 0x34, 0x82};
    const unsigned char bytes12[] = {0xF0, 0x7F};
    EXPECT_EQ(decode_sample(bytes24, 24), 0x1234);
    EXPECT_EQ(decode_sample(bytes32, 32), static_cast<int16_t>(0x8234));
    EXPECT_EQ(decode_sample(bytes12, 12), 0x7FF0);
    // Widths round up to whole bytes: 20 bits need 3.
    EXPECT_EQ(wave_sample_bytes(20), 3u);
}

// A wave file on disk for the reader tests.

}  // namespace
