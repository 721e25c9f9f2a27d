// Files the wave writer writes, read back by programs nobody here wrote: Python's
// wave module and sox find the shape and the sample bytes written.
#include <gtest/gtest.h>
#include <romtone/wave.h>

#include "interop.h"
#include "support.h"

using interop::hex;
using interop::tool;

namespace {

struct written_file {
    const char* name;
    uint16_t bits;
    uint16_t channels;
    uint32_t sample_rate;
    uint32_t declared_frames = 1000;  // given to wave_open_write; 1000 are written
};

const written_file written_files[] = {
    {"8 bits mono", 8, 1, 8000},
    {"16 bits mono", 16, 1, 22050},
    {"24 bits mono", 24, 1, 44100},
    {"32 bits mono", 32, 1, 48000},
    {"16 bits stereo", 16, 2, 11025},
    {"fewer frames than declared", 16, 2, 8000, 1500},
    {"more frames than declared", 8, 1, 8000, 10},
};

void PrintTo(const written_file& f, std::ostream* os) { *os << f.name; }

const uint32_t written_frames = 1000;

// The extremes and the byte borders first, then pseudo-random samples.
std::vector<int16_t> samples_to_write(size_t count)
{
    std::vector<int16_t> samples = {-32768, -32767, -257, -256, -255, -129, -128, -1, 0, 1, 127, 128, 255, 256, 32767};
    for (uint32_t x = 12345; samples.size() < count;) {
        x = x * 1103515245u + 12345u;
        samples.push_back(int16_t(x >> 16));
    }
    samples.resize(count);
    return samples;
}

// The sample bytes a reader should find: 8 bits unsigned from the high byte; wider
// little-endian, the 16-bit sample in the two most significant bytes, zeros below.
std::string bytes_in_file(const std::vector<int16_t>& samples, uint16_t bits)
{
    std::string bytes;
    for (int16_t sample : samples) {
        const auto u = uint16_t(sample);
        if (bits == 8) {
            bytes += char((u >> 8 & 0xFF) ^ 0x80);
        } else {
            bytes.append(bits / 8 - 2u, '\0');
            bytes += {char(u & 0xFF), char(u >> 8)};
        }
    }
    return bytes;
}

class WrittenFile : public testing::TestWithParam<written_file> {
protected:
    void SetUp() override
    {
        const auto& f = GetParam();
        samples = samples_to_write(written_frames * f.channels);
        ASSERT_EQ(wave_open_write(path.c_str(), {f.sample_rate, f.bits, f.declared_frames, f.channels}), 1);
        wave_write_samples(samples.data(), int(samples.size()));
        ASSERT_EQ(wave_close_write(), 1);
    }
    support::scratch dir;
    const std::string path = dir.path("out.wav");
    std::vector<int16_t> samples;
};

TEST_P(WrittenFile, ReadByPythonWave)
{
    const auto& f = GetParam();
    const auto python = tool({"python3", "-c",
                              "import sys, wave\n"
                              "w = wave.open(sys.argv[1], 'rb')\n"
                              "print(w.getframerate(), w.getnchannels(), w.getsampwidth(), w.getnframes())\n"
                              "print(w.readframes(w.getnframes()).hex())\n",
                              path});
    ASSERT_EQ(python.status, 0) << python.err;
    const std::string shape = std::to_string(f.sample_rate) + " " + std::to_string(f.channels) + " " +
                              std::to_string(f.bits / 8) + " " + std::to_string(written_frames) + "\n";
    EXPECT_EQ(python.out, shape + hex(bytes_in_file(samples, f.bits)) + "\n");
}

TEST_P(WrittenFile, ReadBySox)
{
    REQUIRE_TOOL("sox");
    const auto& f = GetParam();
    const std::pair<const char*, std::string> facts[] = {
        {"-r", std::to_string(f.sample_rate)},
        {"-c", std::to_string(f.channels)},
        {"-b", std::to_string(f.bits)},
        {"-p", std::to_string(f.bits)},
        {"-s", std::to_string(written_frames)},
        {"-e", f.bits == 8 ? "Unsigned Integer PCM" : "Signed Integer PCM"},
    };
    for (const auto& [option, value] : facts) {
        const auto info = tool({"sox", "--i", option, path});
        EXPECT_EQ(info.out, value + "\n") << option;
        EXPECT_EQ(info.err, "") << option;
    }
    // sox keeps the file's encoding for raw output and warns about a header that disagrees with the data.
    const auto raw = tool({"sox", path, "-t", "raw", "-"});
    EXPECT_EQ(raw.status, 0);
    EXPECT_EQ(raw.err, "");
    EXPECT_EQ(hex(raw.out), hex(bytes_in_file(samples, f.bits)));
}

INSTANTIATE_TEST_SUITE_P(Writer, WrittenFile, testing::ValuesIn(written_files), support::case_name());

}  // namespace
