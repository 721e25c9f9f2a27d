// The reader: the header walk, the samples, and its callers' mistakes.
#include <romtone/wave.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "support.h"
#include "wave_state.h"

using support::wave_bytes;
using support::wave_layout;

using namespace romtone;

namespace {

// Writes the given bytes to in.wav in a scratch directory of its own, so a test can hand the
// reader a real path. The members are initialised before the constructor body runs, so path is
// ready when write_file uses it.
struct wave_file {
    explicit wave_file(const std::string& bytes)
    {
        support::write_file(path, bytes);
    }
    support::scratch dir;
    // Must stay below dir: members are initialised in declaration order, and this initialiser
    // calls dir.path.
    std::string path = dir.path("in.wav");
};

// Sets three fields and leaves the rest at wave_layout's defaults. The expected values below count
// on a default rate of 8000 Hz.
wave_layout with(uint16_t bits, uint16_t channels, const std::string& data)
{
    wave_layout layout;
    layout.bits_per_sample = bits;
    layout.channels = channels;
    layout.data = data;
    return layout;
}

struct header_case {
    const char* name;
    std::string file;
    wave_info info;
};

// GoogleTest finds this by argument-dependent lookup, so a failing case prints its name instead of
// the raw bytes of the struct.
void PrintTo(const header_case& c, std::ostream* os) { *os << c.name; }

std::vector<header_case> header_cases()
{
    wave_layout canonical = with(8, 1, std::string(1000, '\x80'));
    // 4000 bytes at 2 channels of 2 bytes are 1000 frames, the same count as the mono case before
    // it, reached with another frame size.
    wave_layout stereo16 = with(16, 2, std::string(4000, '\0'));
    stereo16.sample_rate = 44100;
    // 1001 bytes hold 500 two-byte frames and one byte over, which must not count as a frame.
    wave_layout odd = with(16, 1, std::string(1001, '\0'));
    wave_layout extra = with(8, 1, "ab");
    extra.format_extra = "\x02\x00";
    wave_layout facts = with(8, 1, "abc");
    facts.before_data = support::chunk("fact", support::le32(3)) + support::chunk("fact", "xyz");
    wave_layout odd_fact = with(8, 1, "abc");
    odd_fact.before_data = support::chunk("fact", "x");  // no pad byte follows an odd chunk
    wave_layout short_data = with(16, 2, "abc");           // less than one 4-byte frame
    short_data.sample_rate = 22050;
    wave_layout list = with(8, 1, "abc");
    list.before_data = support::chunk("LIST", "INFO");
    wave_layout junk = with(8, 1, "abc");
    junk.before_data = support::chunk("JUNK", "");
    // Four bytes make one whole 32-bit frame, so the format tag set next is what has to cause the
    // refusal.
    wave_layout float32 = with(32, 1, "abcd");
    float32.audio_format = 3;
    wave_layout no_block = with(8, 1, "abc");
    no_block.block_align = 0;
    // The base for the damaged files below. The RIFF tag is at 0, the format chunk's tag at 12 and
    // its size at 16; that chunk ends at 12 + 8 + 16 = 36, where the next chunk's tag starts.
    const std::string good = wave_bytes(with(8, 1, "abcd"));
    std::string lower = good;
    lower.replace(12, 4, "FMT ");
    std::string rifx = good;
    rifx.replace(0, 4, "RIFX");
    std::string short_format = good;
    // Changes the low byte of a little-endian size. The other three bytes are 0, so the size goes
    // from 16 to 15, one short of the plain format fields.
    short_format[16] = 15;
    const wave_info none = {0, 0, 0, 0};
    // The expected values run sample rate, bits, frame count, channels. The file with less than
    // one frame keeps its rate, width and channels and has a frame count of 0, while a refused
    // file gives four zeros.
    return {
        {"canonical", wave_bytes(canonical), {8000, 8, 1000, 1}},
        {"16-bit stereo", wave_bytes(stereo16), {44100, 16, 1000, 2}},
        {"frame count rounds down", wave_bytes(odd), {8000, 16, 500, 1}},
        {"format chunk of 18", wave_bytes(extra), {8000, 8, 2, 1}},
        {"fact chunks", wave_bytes(facts), {8000, 8, 3, 1}},
        {"odd fact chunk", wave_bytes(odd_fact), {8000, 8, 3, 1}},
        {"less than a frame", wave_bytes(short_data), {22050, 16, 0, 2}},
        {"LIST chunk", wave_bytes(list), none},
        {"JUNK chunk", wave_bytes(junk), none},
        {"float", wave_bytes(float32), none},
        {"block_align 0", wave_bytes(no_block), none},
        {"upper-case fmt", lower, none},
        {"RIFX", rifx, none},
        {"format chunk of 15", short_format, none},
        {"empty", "", none},
        {"cut after the data tag", good.substr(0, 38), none},
        {"fact last", good.substr(0, 36) + "fact", none},
        {"fact beyond the end", good.substr(0, 36) + "fact" + support::le32(1000) + "data", none},
    };
}

class HeaderWalk : public testing::TestWithParam<header_case> {};

TEST_P(HeaderWalk, GivesTheFileShape)
{
    const wave_file file(GetParam().file);
    const wave_info info = wave_open_read(file.path.c_str());
    EXPECT_EQ(info.sample_rate, GetParam().info.sample_rate);
    EXPECT_EQ(info.bits_per_sample, GetParam().info.bits_per_sample);
    EXPECT_EQ(info.frame_count, GetParam().info.frame_count);
    EXPECT_EQ(info.channels, GetParam().info.channels);
    // The frame count alone tells whether a file is open. With 0 frames the reader has already let
    // go of the stream, so there is nothing to close on that branch.
    if (info.frame_count != 0) {
        EXPECT_NE(in_stream, nullptr);
        wave_close_read();
    } else {
        EXPECT_EQ(in_stream, nullptr);  // a refused file is closed again
    }
}

INSTANTIATE_TEST_SUITE_P(Files, HeaderWalk, testing::ValuesIn(header_cases()), support::case_name());

TEST(Reader, MissingFileGivesNothing)
{
    support::scratch dir;
    const wave_info info = wave_open_read(dir.path("missing.wav").c_str());
    // The fields are unsigned, so no negative value can cancel another in the sum.
    EXPECT_EQ(info.sample_rate + info.bits_per_sample + info.frame_count + info.channels, 0u);
}

// The refusal's facts come from the walk that refused the file, and the next open
// that succeeds forgets them.
TEST(Reader, TellsWhyItRefusedTheLastFile)
{
    support::scratch dir;
    EXPECT_EQ(wave_open_read(dir.path("missing.wav").c_str()).frame_count, 0u);
    EXPECT_EQ(wave_open_refusal().cause, wave_cannot_open);
    EXPECT_EQ(wave_open_refusal().error, ENOENT);

    wave_layout list = support::mono8("ab");
    // Two more bytes make the format chunk 18 long, which moves the LIST chunk from 36 to 12 + 8 +
    // 18 = 38, the offset expected below. A fixed offset of 36 would fail here.
    list.format_extra = support::le16(0);
    list.before_data = support::chunk("LIST", "INFOISFT");
    support::write_file(dir.path("list.wav"), wave_bytes(list));
    EXPECT_EQ(wave_open_read(dir.path("list.wav").c_str()).frame_count, 0u);
    const wave_refusal why = wave_open_refusal();
    EXPECT_EQ(why.cause, wave_chunk_before_data);
    // The length is passed explicitly, so the comparison needs no terminating null after the four
    // tag characters.
    EXPECT_EQ(std::string(why.found, 4), "LIST");
    EXPECT_EQ(why.size, 8u);
    EXPECT_EQ(why.offset, 38u);

    wave_layout cut = support::mono8("abcde");
    // Two bytes a frame, although one 8-bit channel needs one. The five data bytes then give 5 / 2
    // = 2 frames with 1 byte left over.
    cut.block_align = 2;
    support::write_file(dir.path("good.wav"), wave_bytes(cut));
    EXPECT_EQ(wave_open_read(dir.path("good.wav").c_str()).frame_count, 2u);
    EXPECT_EQ(wave_open_refusal().cause, wave_accepted);
    EXPECT_EQ(wave_open_format().partial_frame, 1u);  // the fifth byte, of a frame cut short
    EXPECT_EQ(wave_open_format().data_offset, 44u);
    EXPECT_EQ(wave_open_format().block_align, 2u);
    // Asks for more than there is and gets the number really skipped. The byte of the partial
    // frame counts too, since skipping goes by samples and not by frames.
    EXPECT_EQ(wave_skip_samples(9), 5u);  // 8-bit samples: all five bytes
    wave_close_read();
}

TEST(Reader, SamplesStartRightAfterTheSkippedBytes)
{
    // The length is given because the data starts with a null byte, which would end a plain
    // literal at once.
    wave_layout layout = with(8, 1, std::string("\x00\xFF", 2));
    layout.format_extra = std::string("\x02\x00\x99\x99", 4);
    // The format chunk ends at 12 + 8 + 20 = 40, this chunk with its single byte at 49, and the
    // data header at 57. A walk that is one byte off would give other samples below.
    layout.before_data = support::chunk("fact", "\x7F");
    const wave_file file(wave_bytes(layout));
    ASSERT_EQ(wave_open_read(file.path.c_str()).frame_count, 2u);
    // Unsigned 8-bit data has its top bit flipped and moves to the high byte: 0x00 becomes 0x8000,
    // or -32768, and 0xFF becomes 0x7F00, or 32512.
    EXPECT_EQ(wave_read_sample(), -32768);
    EXPECT_EQ(wave_read_sample(), 32512);
    wave_close_read();
}

TEST(Reader, PastTheEndOfTheFileSamplesAreSilentAndTheEndIsReported)
{
    wave_layout layout = with(8, 1, "0123456789");
    // The header declares two bytes more than the file holds. The frame count follows the declared
    // size, so the shortfall shows up only when samples are read.
    layout.data_size = 12;
    const wave_file file(wave_bytes(layout));
    ASSERT_EQ(wave_open_read(file.path.c_str()).frame_count, 12u);
    EXPECT_EQ(wave_at_end(), 0);
    int16_t samples[10];
    EXPECT_EQ(wave_read_samples(samples, 10), 10);
    EXPECT_EQ(samples[9], static_cast<int16_t>(('9' ^ 0x80) << 8));
    // Reading the tenth byte did not run past the end. As with stdio's end-of-file flag, the end
    // is reported after a read has come up short.
    EXPECT_EQ(wave_at_end(), 0);
    EXPECT_EQ(wave_read_sample(), 0);
    EXPECT_EQ(wave_at_end(), -1);
    EXPECT_EQ(wave_read_sample(), 0);
    wave_close_read();
}

TEST(Reader, BlockReadsCountOnlyWholeSamples)
{
    wave_layout layout = with(16, 1, std::string("\x01\x02\x03\x04\x05", 5));
    layout.data_size = 8;
    const wave_file file(wave_bytes(layout));
    ASSERT_EQ(wave_open_read(file.path.c_str()).frame_count, 4u);
    // The nines show that counts of 0 and -3 leave the buffer alone, and later that the unread
    // tail is really overwritten with zeros.
    int16_t samples[4] = {9, 9, 9, 9};
    EXPECT_EQ(wave_read_samples(samples, 0), 0);
    EXPECT_EQ(wave_read_samples(samples, -3), 0);
    EXPECT_EQ(samples[0], 9);
    EXPECT_EQ(wave_read_samples(samples, 4), 2);
    EXPECT_EQ(samples[0], 0x0201);
    EXPECT_EQ(samples[1], 0x0403);
    EXPECT_EQ(samples[2], 0);  // half a sample is no sample
    EXPECT_EQ(samples[3], 0);
    wave_close_read();
}

TEST(Reader, StereoReadsGiveLeftThenRight)
{
    const wave_file file(wave_bytes(with(16, 2, support::le16(1) + support::le16(uint16_t(-2)) + support::le16(3) +
                                                   support::le16(4) + support::le16(5) + support::le16(6))));
    ASSERT_EQ(wave_open_read(file.path.c_str()).frame_count, 3u);
    stereo_sample first;
    wave_read_stereo(first);
    EXPECT_EQ(first.left, 1);
    EXPECT_EQ(first.right, -2);
    stereo_sample rest[2];
    // Goes on from the frame after the one wave_read_stereo took, since both calls move the same
    // read position.
    wave_read_stereo_samples(rest, 2);
    EXPECT_EQ(rest[0].left, 3);
    EXPECT_EQ(rest[0].right, 4);
    EXPECT_EQ(rest[1].left, 5);
    EXPECT_EQ(rest[1].right, 6);
    wave_close_read();
}

TEST(Reader, WideSamplesAreReadWhole)
{
    // Little-endian 24-bit values: 56 34 12 is 0x123456, and the result keeps its upper 16 bits,
    // 0x1234. The length is given because the data contains null bytes.
    const wave_file file(wave_bytes(with(24, 1, std::string("\x56\x34\x12\xFF\xFF\xFF\x00\x00\x80", 9))));
    ASSERT_EQ(wave_open_read(file.path.c_str()).frame_count, 3u);
    int16_t samples[3];
    EXPECT_EQ(wave_read_samples(samples, 3), 3);
    EXPECT_EQ(samples[0], 0x1234);
    EXPECT_EQ(samples[1], -1);
    EXPECT_EQ(samples[2], -32768);
    wave_close_read();
}

// A reader with nothing open: never opened, refused, or already closed.
TEST(Reader, CallsWithNothingOpenAreHarmless)
{
    const wave_file refused("RIFX");
    const auto nothing_is_open = [](const char* when) {
        SCOPED_TRACE(when);
        EXPECT_EQ(wave_read_sample(), 0);
        // Filled with 7 so that a call which returned 0 but left the buffer untouched would fail
        // the next check.
        int16_t samples[3] = {7, 7, 7};
        EXPECT_EQ(wave_read_samples(samples, 3), 0);
        EXPECT_EQ(samples[0] | samples[1] | samples[2], 0);
        stereo_sample pair = {7, 7};
        wave_read_stereo(pair);
        EXPECT_EQ(pair.left | pair.right, 0);
        // Reports the end even though no file is open, so a loop that reads until the end still
        // stops.
        EXPECT_EQ(wave_at_end(), -1);
        EXPECT_EQ(wave_read_failed(), 0);
        wave_close_read();
        wave_close_read();
    };
    nothing_is_open("never opened");
    EXPECT_EQ(wave_open_read(refused.path.c_str()).frame_count, 0u);
    nothing_is_open("after a refused file");
    const wave_file good(wave_bytes(with(8, 1, "abc")));
    ASSERT_EQ(wave_open_read(good.path.c_str()).frame_count, 3u);
    wave_close_read();
    nothing_is_open("after the close");
}

TEST(Reader, OpeningAgainClosesTheFileStillOpen)
{
    const wave_file first(wave_bytes(with(8, 1, "ab")));
    const wave_file second(wave_bytes(with(8, 1, "xyz")));
    const int before = support::open_files();
    // Opens without closing in between. If each open left a handle behind, 20000 rounds would show
    // it, either as a failed open or in the count below.
    for (int i = 0; i < 20000; ++i) ASSERT_EQ(wave_open_read(first.path.c_str()).frame_count, 2u) << "open " << i;
    EXPECT_EQ(support::open_files(), before + 1);
    ASSERT_EQ(wave_open_read(second.path.c_str()).frame_count, 3u);
    EXPECT_EQ(wave_read_sample(), static_cast<int16_t>(('x' ^ 0x80) << 8));
    wave_close_read();
    EXPECT_EQ(support::open_files(), before);
}

// A read that fails is told apart from the end of the file.
TEST(Reader, AReadErrorIsReportedAndItsSamplesAreSilent)
{
    const wave_file file(wave_bytes(with(8, 1, std::string(100000, 'a'))));
    ASSERT_EQ(wave_open_read(file.path.c_str()).frame_count, 100000u);
    EXPECT_EQ(wave_read_failed(), 0);
    ASSERT_TRUE(support::make_reads_fail(in_stream));
    std::vector<int16_t> samples(100000, 7);
    // Less than the full count, not exactly 0, because some data may already sit in the stream's
    // buffer from the header walk.
    EXPECT_LT(wave_read_samples(samples.data(), 100000), 100000);
    EXPECT_EQ(samples.back(), 0);
    EXPECT_EQ(wave_read_failed(), 1);
    EXPECT_EQ(wave_at_end(), 0);  // not the end of the file
    wave_close_read();
    // The failure belongs to the open file, so closing clears it.
    EXPECT_EQ(wave_read_failed(), 0);
}


}  // namespace
