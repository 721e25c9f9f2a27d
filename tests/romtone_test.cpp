// The romtone command through the real binary: messages, statuses, the text and its file.
#include <cstring>
#include <filesystem>

#include <gtest/gtest.h>

#include "support.h"
#include "wave_cases.h"

using support::expected_text;
using support::read_file;
using support::run_romtone;
using support::wave_bytes;
using support::mono8;
using support::wave_layout;
using support::cannot_open;
using support::not_normal;
using support::not_single;
using support::usage;
using support::refusal;
using support::conversion;
using support::refusals;
using support::conversions;

namespace {

// Each case pairs the bytes of an input file with the one message expected for it.
class Refusal : public testing::TestWithParam<refusal> {};

TEST_P(Refusal, PrintsItsMessageAndCreatesNothing)
{
    support::scratch dir;
    const std::string input = dir.path("in.wav");
    support::write_file(input, GetParam().file);
    const auto result = run_romtone({input});
    // The refusal goes to standard output and leaves standard error empty, so a message sent to
    // the wrong stream fails here.
    EXPECT_EQ(result.out, GetParam().message);
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.status, 1);
    // The whole folder is compared, so a leftover temporary file fails the case just as an output
    // would.
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"in.wav"});
}

INSTANTIATE_TEST_SUITE_P(Inputs, Refusal, testing::ValuesIn(refusals()), support::case_name());

TEST(Command, WrongArgumentCountsPrintUsage)
{
    support::scratch dir;
    const std::string input = dir.path("in.wav");
    support::write_file(input, wave_bytes(mono8("abcd")));
    // No argument at all, then the same good file twice: the file is of a kind that converts
    // elsewhere in these tests, so only the count can be the reason for the refusal.
    for (const auto& args : std::vector<std::vector<std::string>>{{}, {input, input}}) {
        const auto result = run_romtone(args);
        EXPECT_EQ(result.out, usage);
        EXPECT_EQ(result.status, 1);
    }
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"in.wav"});
}

TEST(Command, MissingFileAndDirectoryAreNotNormalWaveFiles)
{
    support::scratch dir;
    std::filesystem::create_directory(dir.path("folder.wav"));
    // The directory exists and has a .wav name, yet must get the same message as a path where
    // nothing exists.
    for (const auto& input : {dir.path("missing.wav"), dir.path("folder.wav")}) {
        const auto result = run_romtone({input});
        EXPECT_EQ(result.out, not_normal) << input;
        EXPECT_EQ(result.status, 1);
    }
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"folder.wav"});
}

class Conversion : public testing::TestWithParam<conversion> {};

TEST_P(Conversion, WritesTheArrayTextBesideTheInput)
{
    support::scratch dir;
    const std::string input = dir.path("sound.wav");
    support::write_file(input, GetParam().file);
    const auto result = run_romtone({input});
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.status, 0);
    // The output's name is the whole input name with .txt added, so sound.wav gives sound.wav.txt
    // and not sound.txt.
    EXPECT_EQ(read_file(input + ".txt"), expected_text(GetParam().values));
    // The parentheses around the vector keep the macro from splitting its arguments at the comma
    // inside the braces.
    EXPECT_EQ(dir.entries(), (std::vector<std::string>{"sound.wav", "sound.wav.txt"}));
}

INSTANTIATE_TEST_SUITE_P(Inputs, Conversion, testing::ValuesIn(conversions()), support::case_name());

// The layout spelled out once by hand, so that the reference text itself is checked.
TEST(Command, SeventeenValuesBreakAfterSixteen)
{
    support::scratch dir;
    const std::string input = dir.path("s.wav");
    // Sixteen equal samples fill one row and the seventeenth, 0xff, has to open the next.
    support::write_file(input, wave_bytes(mono8(std::string(16, '\x0a') + "\xff")));
    ASSERT_EQ(run_romtone({input}).status, 0);
    const std::string text = read_file(input + ".txt");
    // The comment line is 71 bytes with a line end of LF, 72 with CR LF.
    const size_t comment_line = 70 + std::strlen(support::text_line_end);
    EXPECT_EQ(text.find(support::text_line_end), 70u);
    // The comparison runs to the end of the text, so anything after the closing brace line also
    // fails.
    EXPECT_EQ(text.substr(comment_line),
              support::with_line_end(
                  "const char samplewave[]={\n"
                  "\t 0x0a, 0x0a, 0x0a, 0x0a, 0x0a, 0x0a, 0x0a, 0x0a, 0x0a, 0x0a, 0x0a, 0x0a, 0x0a, 0x0a, 0x0a, 0x0a,\n"
                  "\t 0xff\n"
                  "};\n"));
}

TEST(Command, ASecondRunReplacesTheFirstAndLeavesNoTemporaryFile)
{
    support::scratch dir;
    const std::string input = dir.path("s.wav");
    support::write_file(input, wave_bytes(mono8("\x01\x02")));
    ASSERT_EQ(run_romtone({input}).status, 0);
    // The second input has one sample where the first had two, so text left over from the longer
    // first run would show.
    support::write_file(input, wave_bytes(mono8("\x03")));
    const auto second = run_romtone({input});
    EXPECT_EQ(second.out, "");
    EXPECT_EQ(second.status, 0);
    EXPECT_EQ(read_file(input + ".txt"), expected_text({3}));
    EXPECT_EQ(dir.entries(), (std::vector<std::string>{"s.wav", "s.wav.txt"}));
}

TEST(Command, AnOutputThatCannotBeWrittenIsRefusedBeforeAnyText)
{
    support::scratch dir;
    const std::string input = dir.path("s.wav");
    support::write_file(input, wave_bytes(mono8("\x01")));
    // A directory holding the output's name cannot be opened as a file, whatever rights the test
    // runs with.
    std::filesystem::create_directory(input + ".txt");
    const auto result = run_romtone({input});
    EXPECT_EQ(result.out, cannot_open);
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(dir.entries(), (std::vector<std::string>{"s.wav", "s.wav.txt"}));
}

}  // namespace

namespace {

// Long enough to cross the reader's and the text's block boundaries, with the file
// cut in the middle of a sample where a sample is wider than a byte.
TEST(Command, LongInputsCrossEveryBlockBoundary)
{
    for (const uint16_t bits : {8, 16, 24}) {
        // 300007 is 16 * 18750 + 7, so the last row is a short one of seven values.
        const uint32_t frames = 300007;
        const unsigned width = bits / 8;
        std::string data;
        std::vector<uint8_t> values;
        // The seed is fixed and the unsigned arithmetic wraps at 32 bits, so every run of the test
        // builds the same samples.
        uint32_t noise = 12345;
        for (uint32_t i = 0; i < frames; ++i) {
            for (unsigned b = 0; b < width; ++b) {
                noise = noise * 1103515245 + 12345;
                // The top byte is taken because the low bits of such a generator repeat after
                // short periods.
                data += char(noise >> 24);
            }
            // Samples are little-endian, so the last byte written is the most significant one, and
            // the expected value keeps only that. Wider samples are signed, and flipping the top
            // bit moves them to the unsigned range: 16-bit 0x12FF gives 0x92, and 0xFF00 gives
            // 0x7F. 8-bit samples are unsigned already and stay as they are.
            values.push_back(uint8_t(uint8_t(data.back()) ^ (bits == 8 ? 0 : 0x80)));
        }
        // Adds an incomplete last sample of 0, 1 or 2 bytes for 8, 16 or 24 bits. It has no entry
        // in values, so the command must drop it.
        wave_layout layout = mono8(data + std::string(width - 1, '\x01'));
        layout.bits_per_sample = bits;
        // The header claims far more data than the file holds, so the conversion has to stop at
        // the end of the file and still succeed.
        layout.data_size = 0x7FFFF000;
        support::scratch dir;
        const std::string input = dir.path("long.wav");
        support::write_file(input, wave_bytes(layout));
        // A failure here ends the whole test, and the wider formats after it are not tried.
        ASSERT_EQ(run_romtone({input}).status, 0);
        EXPECT_PRED_FORMAT2(support::same_text, read_file(input + ".txt"), expected_text(values)) << bits << " bits";
    }
}

}  // namespace
