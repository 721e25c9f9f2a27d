// The writer: header bytes, sample bytes, the round trip through the reader, failures.
#include <romtone/wave.h>

#include <gtest/gtest.h>

#include "support.h"

using support::le16;
using support::le32;
using support::read_file;
using namespace std::string_literals;

namespace {

// Builds the 44 header bytes from numbers the caller works out by hand, so the expected values do
// not repeat the writer's arithmetic. In the cases below riff is 36 plus data: the 44 bytes less
// the 8 of the RIFF tag and size.
std::string header(uint32_t riff, uint16_t channels, uint32_t rate, uint32_t byte_rate, uint16_t block,
                   uint16_t bits, uint32_t data)
{
    return "RIFF" + le32(riff) + "WAVEfmt " + le32(16) + le16(1) + le16(channels) + le32(rate) + le32(byte_rate) +
           le16(block) + le16(bits) + "data" + le32(data);
}

// The file written for info: the samples given, or else as many silent ones as it declares.
std::string written(const wave_info& info, std::vector<int16_t> samples = {})
{
    support::scratch dir;
    const std::string path = dir.path("out.wav");
    // The cast makes the product size_t, so on a 64-bit build a large frame count times the
    // channels does not wrap at 32 bits. A count of 0 leaves the vector empty.
    if (samples.empty()) samples.assign(size_t{info.frame_count} * info.channels, 0);
    EXPECT_EQ(wave_open_write(path.c_str(), info), 1);
    wave_write_samples(samples.data(), static_cast<int>(samples.size()));
    // Has to come before read_file, since samples may still be buffered and the header's sizes
    // settle at the close.
    EXPECT_EQ(wave_close_write(), 1);
    return read_file(path);
}

TEST(Writer, TheEightBitHeaderByteForByte)
{
    // The length is needed because the bytes include nulls. 0x88 is 136, or 36 + 100 data bytes,
    // and 0x1F40 is 8000, both the sample rate and the byte rate at one byte a frame.
    const std::string expected("\x52\x49\x46\x46\x88\x00\x00\x00\x57\x41\x56\x45\x66\x6D\x74\x20"
                               "\x10\x00\x00\x00\x01\x00\x01\x00\x40\x1F\x00\x00\x40\x1F\x00\x00"
                               "\x01\x00\x08\x00\x64\x61\x74\x61\x64\x00\x00\x00",
                               44);
    EXPECT_EQ(written({8000, 8, 100, 1}).substr(0, 44), expected);
}

TEST(Writer, HeaderFieldsFollowTheSampleWidth)
{
    // Widths round up to whole bytes. At 20 bits a sample takes 3 bytes, so one mono frame gives
    // block 3, byte rate 8000 * 3 = 24000, data 3 and riff 36 + 3 = 39, with no pad byte counted
    // for the odd length.
    const struct {
        wave_info info;
        std::string header;
    } cases[] = {
        {{44100, 16, 10, 2}, header(76, 2, 44100, 176400, 4, 16, 40)},
        {{8000, 8, 0, 1}, header(36, 1, 8000, 8000, 1, 8, 0)},
        {{8000, 12, 5, 1}, header(46, 1, 8000, 16000, 2, 12, 10)},  // 12 bits take a 16-bit word
        {{48000, 24, 2, 2}, header(48, 2, 48000, 288000, 6, 24, 12)},
        {{8000, 20, 1, 1}, header(39, 1, 8000, 24000, 3, 20, 3)},
    };
    for (const auto& c : cases) EXPECT_EQ(written(c.info).substr(0, 44), c.header) << c.info.bits_per_sample;
}

TEST(Writer, SamplesTakeTheFileWidth)
{
    // Eight-bit files store the high byte with its top bit flipped: -32768 gives 00, -1 gives 7F,
    // 0 gives 80 and 32767 gives FF. The s suffix keeps the leading null byte in the expected
    // string.
    EXPECT_EQ(written({8000, 8, 4, 1}, {-32768, -1, 0, 32767}).substr(44), "\x00\x7F\x80\xFF"s);
    EXPECT_EQ(written({8000, 16, 1, 1}, {-2}).substr(44), "\xFE\xFF");
    // In wider files the 16 bits go to the top of the sample and the bytes below are zero, so the
    // scale stays the same. Little-endian order puts the zeros first.
    EXPECT_EQ(written({8000, 24, 1, 1}, {0x1234}).substr(44), "\x00\x34\x12"s);
    EXPECT_EQ(written({8000, 32, 1, 1}, {-2}).substr(44), "\x00\x00\xFE\xFF"s);
}

TEST(Writer, SingleAndStereoWritesInterleave)
{
    support::scratch dir;
    const std::string path = dir.path("out.wav");
    ASSERT_EQ(wave_open_write(path.c_str(), {8000, 16, 3, 2}), 1);
    wave_write_sample(1);
    wave_write_sample(2);
    wave_write_stereo({3, 4});
    const stereo_sample rest[] = {{5, 6}};
    wave_write_stereo_samples(rest, 1);
    // A null pointer with a count of 0 is accepted and adds nothing, as the six samples compared
    // below confirm.
    wave_write_samples(nullptr, 0);
    ASSERT_EQ(wave_close_write(), 1);
    EXPECT_EQ(read_file(path).substr(44), le16(1) + le16(2) + le16(3) + le16(4) + le16(5) + le16(6));
}

struct round_trip {
    uint16_t bits;
    uint16_t channels;
    uint32_t frames;
};

void PrintTo(const round_trip& c, std::ostream* os) { *os << c.bits << " bits " << c.channels << "x" << c.frames; }

class RoundTrip : public testing::TestWithParam<round_trip> {};

TEST_P(RoundTrip, TheReaderGetsBackWhatWasWritten)
{
    const auto [bits, channels, frames] = GetParam();
    const int count = static_cast<int>(frames * channels);
    std::vector<int16_t> samples(count);
    // The cast wraps the product into 16 bits, which spreads the values over both signs: i = 7
    // gives 35433, stored as -30103.
    for (int i = 0; i < count; ++i) samples[i] = static_cast<int16_t>(i * 7919 - 20000);
    support::scratch dir;
    const std::string path = dir.path("out.wav");
    ASSERT_EQ(wave_open_write(path.c_str(), {11025, bits, frames, channels}), 1);
    wave_write_samples(samples.data(), count);
    ASSERT_EQ(wave_close_write(), 1);

    const wave_info info = wave_open_read(path.c_str());
    EXPECT_EQ(info.sample_rate, 11025u);
    EXPECT_EQ(info.bits_per_sample, bits);
    EXPECT_EQ(info.channels, channels);
    EXPECT_EQ(info.frame_count, frames);
    // Returning here is not a leak: a file with 0 frames is not left open by the reader.
    if (frames == 0) return;  // nothing to read, and the reader has closed the file
    std::vector<int16_t> back(count);
    EXPECT_EQ(wave_read_samples(back.data(), count), count);
    // One read past the last sample is needed before wave_at_end can report the end. Had extra
    // data been written, this read would not run short.
    EXPECT_EQ(wave_read_sample(), 0);
    EXPECT_EQ(wave_at_end(), -1);  // exactly the declared frames were written
    wave_close_read();
    for (int i = 0; i < count; ++i) {
        // Eight bits keep just the high byte, so -20000 (0xB1E0) comes back as 0xB100, or -20224.
        // The 12-bit files lose nothing, because the whole 16-bit word is stored.
        const int16_t expected = bits == 8 ? static_cast<int16_t>(samples[i] & 0xFF00) : samples[i];
        ASSERT_EQ(back[i], expected) << "sample " << i;
    }
}

std::vector<round_trip> round_trips()
{
    std::vector<round_trip> cases;
    // Five widths, two channel counts and three lengths make 30 cases, with the empty file and the
    // single frame among them.
    for (uint16_t bits : {8, 12, 16, 24, 32})
        for (uint16_t channels : {1, 2})
            for (uint32_t frames : {0u, 1u, 4099u}) cases.push_back({bits, channels, frames});
    return cases;
}

// GoogleTest wants unique names made of letters, digits and underscores, so the shape is spelled
// out, as in 8bits_1ch_0.
INSTANTIATE_TEST_SUITE_P(Shapes, RoundTrip, testing::ValuesIn(round_trips()), [](const auto& info) {
    return std::to_string(info.param.bits) + "bits_" + std::to_string(info.param.channels) + "ch_" +
           std::to_string(info.param.frames);
});

// A name is the file's name as it is given: bytes on POSIX systems, UTF-8 on Windows.
TEST(Writer, AJapaneseNameIsTheFileName)
{
    support::scratch dir;
    // Spelled as UTF-8 bytes, so the name does not depend on the encoding the compiler assumes for
    // this source.
    const std::string name = "\xe3\x83\x93\xe3\x83\xbc\xe3\x83\x97 \xe9\x9f\xb3.wav";  // "ビープ 音.wav"
    ASSERT_EQ(wave_open_write(dir.path(name).c_str(), {8000, 8, 1, 1}), 1);
    // The low byte is 0, so the value survives the 8-bit file unchanged and can be compared
    // exactly below.
    wave_write_sample(0x1200);
    ASSERT_EQ(wave_close_write(), 1);
    EXPECT_EQ(dir.entries(), std::vector<std::string>{name});
    ASSERT_EQ(wave_open_read(dir.path(name).c_str()).frame_count, 1u);
    EXPECT_EQ(wave_read_sample(), 0x1200);
    wave_close_read();
}

TEST(Writer, APathThatCannotBeOpenedGivesZeroAndCreatesNothing)
{
    support::scratch dir;
    EXPECT_EQ(wave_open_write(dir.path("no/such/folder.wav").c_str(), {8000, 8, 1, 1}), 0);
    // The path is the scratch directory itself, which exists but cannot be opened as a file.
    EXPECT_EQ(wave_open_write(dir.dir.c_str(), {8000, 8, 1, 1}), 0);
    EXPECT_TRUE(dir.entries().empty());
}

TEST(Writer, CallsWithNothingOpenAreHarmless)
{
    const int16_t samples[2] = {1, 2};
    const stereo_sample pair = {1, 2};
    for (const char* when : {"never opened", "after the close"}) {
        SCOPED_TRACE(when);
        wave_write_sample(1);
        wave_write_samples(samples, 2);
        wave_write_stereo(pair);
        wave_write_stereo_samples(&pair, 1);
        EXPECT_EQ(wave_close_write(), 0);
        // Opening and closing a file here sets up the second round, where the same calls run after
        // a close.
        support::scratch dir;
        ASSERT_EQ(wave_open_write(dir.path("out.wav").c_str(), {8000, 8, 0, 1}), 1);
        ASSERT_EQ(wave_close_write(), 1);
    }
}

// Opening a second file finishes the first: its buffered samples reach it.
TEST(Writer, OpeningAgainFinishesTheFileStillOpen)
{
    support::scratch dir;
    const std::string first = dir.path("first.wav"), second = dir.path("second.wav");
    ASSERT_EQ(wave_open_write(first.c_str(), {8000, 16, 2, 1}), 1);
    wave_write_sample(0x0102);
    wave_write_sample(0x0304);
    // There is no close before this open. The first file's result is not returned anywhere, so its
    // bytes are checked below, including the sizes in its header.
    ASSERT_EQ(wave_open_write(second.c_str(), {8000, 8, 1, 1}), 1);
    wave_write_sample(0);
    ASSERT_EQ(wave_close_write(), 1);
    EXPECT_EQ(read_file(first), header(40, 1, 8000, 16000, 2, 16, 4) + le16(0x0102) + le16(0x0304));
    EXPECT_EQ(read_file(second), header(37, 1, 8000, 8000, 1, 8, 1) + "\x80");
}

// The header gives the size of what was written, whatever was declared.
TEST(Writer, TheHeaderCountsTheFramesReallyWritten)
{
    // The middle case declares 3 stereo frames, or 6 samples, and writes 10. The header must then
    // say 10 data bytes and riff 46, and the reader must find 5 frames.
    const struct {
        const char* name;
        wave_info info;
        size_t samples;
        std::string header;
    } cases[] = {
        {"fewer", {8000, 16, 10, 1}, 4, header(44, 1, 8000, 16000, 2, 16, 8)},
        {"more", {8000, 8, 3, 2}, 10, header(46, 2, 8000, 16000, 2, 8, 10)},
        {"none", {8000, 8, 5, 1}, 0, header(36, 1, 8000, 8000, 1, 8, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        support::scratch dir;
        const std::string path = dir.path("out.wav");
        ASSERT_EQ(wave_open_write(path.c_str(), c.info), 1);
        const std::vector<int16_t> samples(c.samples, 0x4000);
        wave_write_samples(samples.data(), static_cast<int>(samples.size()));
        EXPECT_EQ(wave_close_write(), 1);
        const std::string bytes = read_file(path);
        EXPECT_EQ(bytes.substr(0, 44), c.header);
        // Dividing the bits by 8 is exact here because the cases use 8 and 16 bits. The size check
        // also rules out padding up to the declared length.
        EXPECT_EQ(bytes.size(), 44 + c.samples * (c.info.bits_per_sample / 8));
        const wave_info back = wave_open_read(path.c_str());
        EXPECT_EQ(back.frame_count, c.samples / c.info.channels);
        wave_close_read();
    }
}

// Sizes that the header's fields cannot hold are refused before anything is created.
TEST(Writer, AHeaderThatCannotHoldTheSizesOrThatItsReaderRefusesIsRefused)
{
    // Pairs on both sides of a field's limit. Riff is 36 plus the data, so UINT32_MAX - 36 bytes
    // fit and one more does not; 0x80000000 frames of 2 bytes make 2^32, which is 0 in 32 bits.
    // Opening writes no samples, so the huge counts cost no disk space.
    const struct {
        wave_info info;
        int opens;
    } cases[] = {
        {{8000, 16, 1, 32767}, 1},            // 65534 bytes a frame
        {{8000, 16, 1, 32768}, 0},            // 65536
        {{8000, 65535, 1, 8}, 0},             // 8192 bytes a sample
        {{8000, 8, UINT32_MAX - 36, 1}, 1},   // riff_size just fits
        {{8000, 8, UINT32_MAX - 35, 1}, 0},
        {{8000, 16, 0x80000000u, 1}, 0},      // data_size would wrap to 0
        {{8000, 8, 10, 0}, 0},                // no channel: block_align 0
        {{8000, 0, 10, 1}, 0},                // no bits
        {{UINT32_MAX / 2, 16, 1, 1}, 1},      // byte_rate UINT32_MAX - 1
        {{UINT32_MAX / 2 + 1, 16, 1, 1}, 0},  // byte_rate would wrap
        {{UINT32_MAX, 8, 1, 1}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.info.sample_rate << " Hz, " << c.info.bits_per_sample << " bits, " << c.info.channels << " channels, "
                                        << c.info.frame_count << " frames");
        support::scratch dir;
        EXPECT_EQ(wave_open_write(dir.path("out.wav").c_str(), c.info), c.opens);
        if (c.opens == 0) {
            EXPECT_TRUE(dir.entries().empty());
        }
        // Runs for refused cases too, where it returns 0. It comes before dir goes out of scope,
        // so the file is no longer open by then.
        wave_close_write();
    }
}

}  // namespace
