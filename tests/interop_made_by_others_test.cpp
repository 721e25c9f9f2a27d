// Files made by programs nobody here wrote, sox, espeak-ng, ffmpeg and Python's wave
// module: romtone writes the values Python reads, and romtone-info counts them; the
// file ffmpeg makes with its LIST chunk is refused, and romtone-info says why.
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "interop.h"
#include "support.h"

using interop::shell_in;
using interop::tool;
using support::expected_text;
using support::read_file;

namespace {

// The bytes of hexadecimal text, as the package tests' Python helper prints them.
std::vector<uint8_t> from_hex(const std::string& text)
{
    std::vector<uint8_t> bytes;
    for (size_t i = 0; i + 1 < text.size(); i += 2) bytes.push_back(uint8_t(std::stoi(text.substr(i, 2), nullptr, 16)));
    return bytes;
}

// The values romtone should print, as the package tests' Python helper reads them with
// Python's wave module.
const std::string wave_util = WAVE_UTIL;

// A mono file of 301 random frames of the given width in bytes, written by Python's wave module.
const char* const python_make = R"(
import random, sys, wave
width = int(sys.argv[2])
w = wave.open(sys.argv[1], 'wb')
w.setnchannels(1)
w.setsampwidth(width)
w.setframerate(8000)
w.writeframes(random.Random(width).randbytes(301 * width))
w.close()
)";

struct made_file {
    const char* name;
    const char* tool;     // what a fresh machine may lack; nullptr: python3 only
    const char* command;  // makes in.wav in the current folder
};

const made_file made_files[] = {
    {"sox 8-bit unsigned", "sox", "sox -n -r 8000 -b 8 -e unsigned -c 1 in.wav synth 0.05 sine 440"},
    {"sox 16-bit signed", "sox", "sox -n -r 8000 -b 16 -e signed -c 1 in.wav synth 0.05 sine 440"},
    {"espeak-ng to a file", "espeak-ng", "espeak-ng -w in.wav 'sound in read-only memory'"},
    {"espeak-ng to a pipe", "espeak-ng", "espeak-ng --stdout 'sound in read-only memory' > in.wav"},
    {"ffmpeg 8-bit bitexact", "ffmpeg",
     "ffmpeg -nostdin -loglevel error -f lavfi -i sine=frequency=440:duration=0.05 -ar 8000 -ac 1 "
     "-c:a pcm_u8 -map_metadata -1 -fflags +bitexact in.wav"},
    {"ffmpeg 16-bit bitexact to a pipe", "ffmpeg",
     "ffmpeg -nostdin -loglevel error -f lavfi -i sine=frequency=440:duration=0.05 -ar 8000 -ac 1 "
     "-c:a pcm_s16le -map_metadata -1 -fflags +bitexact -f wav - > in.wav"},
    {"python wave 8 bits", nullptr, "python3 make.py in.wav 1"},
    {"python wave 16 bits", nullptr, "python3 make.py in.wav 2"},
    {"python wave 24 bits", nullptr, "python3 make.py in.wav 3"},
    {"python wave 32 bits", nullptr, "python3 make.py in.wav 4"},
};

void PrintTo(const made_file& f, std::ostream* os) { *os << f.name; }

class MadeByOthers : public testing::TestWithParam<made_file> {};

TEST_P(MadeByOthers, ConvertsToTheValuesPythonReads)
{
    if (GetParam().tool) {
        REQUIRE_TOOL(GetParam().tool);
    }
    support::scratch dir;
    support::write_file(dir.path("make.py"), python_make);
    const auto made = shell_in(dir, GetParam().command);
    ASSERT_EQ(made.status, 0) << made.out << made.err;

    const auto python = tool({"python3", wave_util, "values", dir.path("in.wav")});
    ASSERT_EQ(python.status, 0) << python.err;
    const std::vector<uint8_t> values = from_hex(python.out);
    ASSERT_GT(values.size(), 100u);

    const auto result = support::run_romtone({dir.path("in.wav")});
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(read_file(dir.path("in.wav.txt")), expected_text(values));

    // romtone-info agrees, and counts the values romtone wrote.
    const auto info = support::run_romtone_info({dir.path("in.wav")});
    EXPECT_EQ(info.status, 0) << info.out;
    const std::string count = std::to_string(values.size());
    EXPECT_NE(info.out.find(": romtone writes " + count + " values, " + count + " bytes of ROM"), std::string::npos)
        << info.out;
}

INSTANTIATE_TEST_SUITE_P(Tools, MadeByOthers, testing::ValuesIn(made_files), support::case_name());

// A FLAC file, which romtone refuses and romtone-sounds reads where its libsndfile
// does (as its --version says; not the Windows build's): romtone-info says so, with
// romtone-sounds' command.
TEST(MadeByOthersRefused, SoxsFlacNamesRomtoneSounds)
{
    REQUIRE_TOOL("sox");
    support::scratch dir;
    const auto made = shell_in(dir, "sox -n -r 8000 -c 1 -b 16 x.flac synth 0.05 sine 440");
    ASSERT_EQ(made.status, 0) << made.err;
    const auto info = support::run_romtone_info({dir.path("x.flac")});
    EXPECT_EQ(info.status, 1);
    const std::string refused = dir.path("x.flac") + ": begins with fLaC, not RIFF";
    const bool reads_flac = support::run_romtone_sounds({"--version"}).out.find("(.flac)") != std::string::npos;
    if (!reads_flac) {
        EXPECT_EQ(support::lines_of(info.out), std::vector<std::string>{refused});
        return;
    }
    EXPECT_EQ(support::lines_of(info.out),
              (std::vector<std::string>{refused + info_sounds_reads + support::for_the_shell,
                                        "  romtone-sounds sounds " + dir.path("x.flac")}));
}

// Without the two flags ffmpeg puts a LIST chunk before the data, which romtone refuses.
TEST(MadeByOthersRefused, FfmpegWithItsListChunk)
{
    REQUIRE_TOOL("ffmpeg");
    support::scratch dir;
    const auto made = shell_in(dir, "ffmpeg -nostdin -loglevel error -f lavfi -i sine=frequency=440:duration=0.05 "
                                    "-ar 8000 -ac 1 -c:a pcm_u8 in.wav");
    ASSERT_EQ(made.status, 0) << made.err;
    ASSERT_NE(read_file(dir.path("in.wav")).find("LIST"), std::string::npos);
    const auto result = support::run_romtone({dir.path("in.wav")});
    EXPECT_EQ(result.out, support::not_normal);
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"in.wav"});
    const auto info = support::run_romtone_info({dir.path("in.wav")});
    EXPECT_EQ(info.status, 1);
    EXPECT_TRUE(info.out.starts_with(dir.path("in.wav") + ": a LIST chunk (")) << info.out;
    EXPECT_NE(info.out.find(" bytes at byte 36) stands before the data chunk; only fact chunks may"), std::string::npos)
        << info.out;
}

}  // namespace
