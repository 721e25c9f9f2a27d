// The sox command romtone-info gives for a file romtone refuses, run by sox as it
// stands: the copy it makes is one romtone converts, of the bytes the line told, and
// where sox cannot read the file either, no command is given.
#include <gtest/gtest.h>

#include "interop.h"
#include "support.h"

using interop::shell_in;
using support::lines_of;

namespace {

// Files that romtone refuses, as sox and ffmpeg make them: romtone-info names the
// cause and a sox command, which run as it stands makes a copy that romtone converts.
struct refused_file {
    const char* name;
    const char* tool;
    const char* command;  // makes the file in the current folder
    const char* file;
    const char* cause;
};

const refused_file refused_files[] = {
    {"ffmpeg LIST chunk", "ffmpeg",
     "ffmpeg -nostdin -loglevel error -f lavfi -i sine=frequency=440:duration=0.05 -ar 8000 -ac 1 -c:a pcm_u8 in.wav",
     "in.wav", "a LIST chunk (26 bytes at byte 36) stands before the data chunk; only fact chunks may"},
    {"sox float", "sox", "sox -n -r 8000 -e floating-point -b 32 -c 1 in.wav synth 0.05 sine 440", "in.wav",
     "format 3 (IEEE float); romtone reads integer PCM (format 1) only"},
    {"sox 24-bit extensible", "sox", "sox -n -r 8000 -b 24 -c 1 in.wav synth 0.05 sine 440", "in.wav",
     "format 65534 (extensible); romtone reads integer PCM (format 1) only"},
    {"sox u-law", "sox", "sox -n -r 8000 -e u-law -c 1 in.wav synth 0.05 sine 440", "in.wav",
     "format 7 (u-law); romtone reads integer PCM (format 1) only"},
    {"sox A-law", "sox", "sox -n -r 8000 -e a-law -c 1 in.wav synth 0.05 sine 440", "in.wav",
     "format 6 (A-law); romtone reads integer PCM (format 1) only"},
    {"sox MS ADPCM", "sox", "sox -n -r 8000 -e ms-adpcm -c 1 in.wav synth 0.05 sine 440", "in.wav",
     "format 2 (Microsoft ADPCM); romtone reads integer PCM (format 1) only"},
    {"sox IMA ADPCM", "sox", "sox -n -r 8000 -e ima-adpcm -c 1 in.wav synth 0.05 sine 440", "in.wav",
     "format 17 (IMA ADPCM); romtone reads integer PCM (format 1) only"},
    {"sox stereo, a name to quote", "sox", "sox -n -r 8000 -b 16 -c 2 \"it's a tone.wav\" synth 0.05 sine 440",
     "it's a tone.wav", "2 channels; romtone converts mono files only"},
    {"sox RIFX", "sox", "sox -n -r 8000 -b 16 -B -c 1 in.wav synth 0.05 sine 440", "in.wav",
     "begins with RIFX, not RIFF"},
    {"sox stereo at 44100 Hz", "sox", "sox -n -r 44100 -b 16 -c 2 in.wav synth 0.5 sine 440", "in.wav",
     "2 channels; romtone converts mono files only"},
};

void PrintTo(const refused_file& f, std::ostream* os) { *os << f.name; }

// The number after "(" in "... (N byte" of a line, where a copy's bytes are told.
std::string bytes_told(const std::string& line, const std::string& after)
{
    const size_t at = line.find(after);
    if (at == std::string::npos) return "";
    const size_t start = at + after.size();
    return line.substr(start, line.find(' ', start) - start);
}

class Mending : public testing::TestWithParam<refused_file> {};

// Each command is run as it stands; each copy is one that romtone converts, of the
// bytes the first line says.
TEST_P(Mending, TheSuggestedCommandMakesACopyRomtoneConverts)
{
    REQUIRE_TOOL(GetParam().tool);
    REQUIRE_TOOL("sox");
    support::scratch dir;
    ASSERT_EQ(shell_in(dir, GetParam().command).status, 0);
    const std::string input = dir.path(GetParam().file);
    const auto info = support::run_romtone_info({input});
    EXPECT_EQ(info.status, 1);
    const auto lines = lines_of(info.out);
    ASSERT_GE(lines.size(), 2u) << info.out;
    EXPECT_TRUE(lines[0].starts_with(input + ": " + GetParam().cause + "; sox makes a copy that romtone converts"))
        << lines[0];
    const std::string stem = input.substr(0, input.size() - 4);
    long copy_values = -1;
    for (size_t i = 1; i < lines.size(); ++i) {
        SCOPED_TRACE(lines[i]);
        // romtone-sounds' command after each sox command writes an array of the copy's values.
        if (lines[i].starts_with("  romtone-sounds ")) {
            ASSERT_EQ(shell_in(dir, interop::with_sounds_under_test(lines[i])).status, 0);
            EXPECT_EQ(interop::values_written(dir.dir), copy_values);
            continue;
        }
        ASSERT_TRUE(lines[i].starts_with("  sox "));
        const bool lower_rate = lines[i].find(" -r 8000 ") != std::string::npos;
        const std::string copy = stem + (lower_rate ? "-8000hz.wav" : "-pcm.wav");
        const auto mended = support::shell(lines[i]);
        ASSERT_EQ(mended.status, 0) << mended.err;
        EXPECT_EQ(support::run_romtone({copy}).status, 0) << copy;
        copy_values = interop::values_in(support::read_file(copy + ".txt"));
        const auto copied = support::run_romtone_info({copy});
        EXPECT_EQ(copied.status, 0) << copy;
        EXPECT_NE(copied.out.find(" 8 bits, "), std::string::npos) << copied.out;
        // The bytes of ROM told for the copy are those romtone writes of it.
        const std::string told = bytes_told(lines[0], lower_rate ? "at 8000 Hz (" : "converts (");
        if (!told.empty()) {
            EXPECT_NE(copied.out.find(", " + told + " bytes of ROM"), std::string::npos) << copied.out;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Tools, Mending, testing::ValuesIn(refused_files), support::case_name());

// A copy at 8000 Hz of a sound romtone converts at 44100 Hz takes the bytes it says.
TEST(Mending, ACopyAt8000HzTakesTheBytesItSays)
{
    REQUIRE_TOOL("sox");
    support::scratch dir;
    ASSERT_EQ(shell_in(dir, "sox -n -r 44100 -b 16 -c 1 in.wav synth 0.37 sine 440").status, 0);
    const auto info = support::run_romtone_info({dir.path("in.wav")});
    EXPECT_EQ(info.status, 0);
    const auto lines = lines_of(info.out);
    ASSERT_EQ(lines.size(), 3u) << info.out;
    EXPECT_NE(lines[0].find(": romtone writes 16317 values, 16317 bytes of ROM; a copy at 8000 Hz (2960 bytes)" +
                            support::for_the_shell_and_sounds),
              std::string::npos)
        << lines[0];
    ASSERT_EQ(support::shell(lines[1]).status, 0) << lines[1];
    ASSERT_EQ(shell_in(dir, interop::with_sounds_under_test(lines[2])).status, 0) << lines[2];
    EXPECT_EQ(interop::values_written(dir.dir), 2960);
    const auto copied = support::run_romtone_info({dir.path("in-8000hz.wav")});
    EXPECT_NE(copied.out.find(" 8000 Hz, 8 bits, 2960 frames (0.370 s): romtone writes 2960 values, 2960 bytes of ROM"),
              std::string::npos)
        << copied.out;
}

// Files that sox cannot read either get no command, and sox indeed refuses them.
TEST(Mending, NoCommandWhereSoxCannotMakeTheCopy)
{
    REQUIRE_TOOL("sox");
    const auto layout = [](uint16_t format, uint16_t channels, uint16_t bits) {
        support::wave_layout l = support::mono8("abcd");
        l.audio_format = format;
        l.channels = channels;
        l.bits_per_sample = bits;
        l.block_align = 1;
        return support::wave_bytes(l);
    };
    const struct {
        const char* name;
        std::string file;
    } files[] = {{"no channel", layout(1, 0, 8)},
                 {"MP3", layout(0x55, 1, 0)},
                 {"format 80", layout(80, 1, 8)},
                 {"float of 8 bits", layout(3, 1, 8)},
                 {"extensible without its extension", layout(0xFFFE, 1, 8)}};
    for (const auto& f : files) {
        SCOPED_TRACE(f.name);
        support::scratch dir;
        support::write_file(dir.path("in.wav"), f.file);
        const auto info = support::run_romtone_info({dir.path("in.wav")});
        EXPECT_EQ(info.status, 1);
        EXPECT_EQ(lines_of(info.out).size(), 1u) << info.out;
        EXPECT_NE(shell_in(dir, "sox in.wav -b 8 out.wav 2>/dev/null").status, 0);
    }
}

}  // namespace
