// romtone-sounds --codec ima against programs nobody here wrote: its C files compiled
// by the host's compilers, beside a library of romtone's values in one program, whose
// IMA array behind a WAV header of format 0x11 sox decodes to exactly the samples of
// the decoder here (ffmpeg within its rounding), as near the source as the encodings
// of sox and ffmpeg are, and whose preview's values are those at the pin of sox's
// decoding (ima_values.py); and a sketch that hands an IMA array to romtone_play does
// not compile.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ima_wave.h"
#include "support.h"

namespace {

using support::read_file;
using support::run;
using support::run_romtone_sounds;

// Two libraries of the same sound, pcm/ (romtone's values, pcm.h) and ima/ (IMA
// ADPCM, ima.h), the sound named pcm_in and ima_in in each.
void make_libraries(const support::scratch& dir, const std::string& sound)
{
    const auto pcm = run_romtone_sounds({"--header", "pcm.h", dir.path("pcm"), "pcm_in=" + sound});
    ASSERT_EQ(pcm.status, 0) << pcm.out;
    const auto ima = run_romtone_sounds({"--codec", "ima", "--header", "ima.h", dir.path("ima"), "ima_in=" + sound});
    ASSERT_EQ(ima.status, 0) << ima.out;
}

// Writes each table's one sound's bytes to pcm.bin and ima.bin, and prints its codec,
// samples, bytes and rate as the record gives them.
const char two_libraries_program[] = R"(#include <stdio.h>
#include "pcm.h"
#include "ima.h"

static int dump(const struct romtone_sound* sound, const char* path)
{
    FILE* out = fopen(path, "wb");
    if (out == NULL) return 1;
    fwrite(sound->values, 1, *sound->length, out);
    printf("%u %lu %u %lu\n", (unsigned)*sound->codec, *sound->samples, *sound->length, *sound->rate);
    return fclose(out) != 0;
}

int main(void)
{
    if (pcm_count != 1 || ima_count != 1) return 2;
    if (*pcm[0].codec != ROMTONE_CODEC_PCM || *ima[0].codec != ROMTONE_CODEC_IMA) return 3;
    return dump(&pcm[0], "pcm.bin") | dump(&ima[0], "ima.bin");
}
)";

class ImaSounds : public testing::TestWithParam<ima_test::made_sound> {};

TEST_P(ImaSounds, TwoLibrariesOfEachCodecInOneProgramHoldTheValuesAndTheBlocksSoxDecodes)
{
    REQUIRE_TOOL("sox");
    REQUIRE_TOOL("ffmpeg");
    REQUIRE_TOOL("python3");
    REQUIRE_TOOL(GetParam().tool);
    support::scratch dir;
    uint32_t rate = 0;
    std::vector<int16_t> source;
    ASSERT_NO_FATAL_FAILURE(ima_test::make_sound(dir, GetParam(), rate, source));
    ASSERT_NO_FATAL_FAILURE(make_libraries(dir, dir.path("in.wav")));
    // --header-only reads no sound, and declares the same.
    const auto header_only = run_romtone_sounds(
        {"--codec", "ima", "--header-only", "--header", "ima.h", dir.path("ima_header"), "ima_in=" + dir.path("in.wav")});
    ASSERT_EQ(header_only.status, 0) << header_only.out;
    EXPECT_EQ(read_file(dir.path("ima_header/ima.h")), read_file(dir.path("ima/ima.h")));
    EXPECT_EQ(read_file(dir.path("ima_header/ima.c")), read_file(dir.path("ima/ima.c")));

    support::write_file(dir.path("main.c"), two_libraries_program);
    const auto compiled = run(C_COMPILER, {"-std=c99", "-Wall", "-Wextra", "-Werror", "-I", dir.path("pcm"), "-I",
                                           dir.path("ima"), "-o", dir.path("two"), dir.path("main.c"),
                                           dir.path("pcm/pcm.c"), dir.path("pcm/pcm_in.c"), dir.path("ima/ima.c"),
                                           dir.path("ima/ima_in.c")});
    ASSERT_EQ(compiled.status, 0) << compiled.out << compiled.err;
    EXPECT_EQ(compiled.err, "");
    const auto ran = ima_test::shell_in(dir, "./two");
    ASSERT_EQ(ran.status, 0) << ran.err;
    const size_t count = source.size();
    // The IMA array's length is the one whose blocks sox decodes to count samples, below.
    const std::string written = read_file(dir.path("ima.bin"));
    const std::string rate_text = std::to_string(rate);
    EXPECT_EQ(ran.out, "0 " + std::to_string(count) + " " + std::to_string(count) + " " + rate_text + "\n1 " +
                           std::to_string(count) + " " + std::to_string(written.size()) + " " + rate_text + "\n");

    // Romtone's values: each sample's high byte, offset by 128.
    std::string values;
    for (const int16_t sample : source) values += char((uint16_t(sample) >> 8) ^ 0x80);
    EXPECT_PRED_FORMAT2(support::same_text, read_file(dir.path("pcm.bin")), values);
    // The 16-bit samples go straight to the encoder, with no dither: sox's decoding is
    // as near the source as the peers' own encodings (8 bits first would fall behind
    // ffmpeg's trellis on speech).
    const std::vector<int16_t> decoded =
        ima_test::expect_decoded_alike(dir, std::vector<uint8_t>(written.begin(), written.end()), count, rate);
    std::vector<ima_test::peer_snr> peers;
    ASSERT_NO_FATAL_FAILURE(ima_test::peer_snrs(dir, source, peers));
    for (const auto& peer : peers) EXPECT_GE(ima_test::snr(source, decoded), peer.snr) << peer.name;

    // A preview holds the values at the pin of what sox decodes from the same run's array.
    const auto previewed = run_romtone_sounds({"--codec", "ima", "--preview", dir.path("preview"),
                                               dir.path("ima_preview"), "ima_in=" + dir.path("in.wav")});
    ASSERT_EQ(previewed.status, 0) << previewed.out;
    const auto at_pin = ima_test::shell_in(dir, "python3 '" IMA_VALUES "' ima_preview/ima_in.c at_pin.wav && "
                                                "python3 '" WAVE_UTIL "' values at_pin.wav");
    ASSERT_EQ(at_pin.status, 0) << at_pin.err;
    const auto preview = ima_test::shell_in(dir, "python3 '" WAVE_UTIL "' values preview/ima_in.wav");
    ASSERT_EQ(preview.status, 0) << preview.err;
    EXPECT_PRED_FORMAT2(support::same_text, preview.out, at_pin.out);
}

INSTANTIATE_TEST_SUITE_P(Sounds, ImaSounds, testing::ValuesIn(ima_test::made_sounds), support::case_name());

// A sketch of the Arduino IDE, C++ with its -fpermissive, calling the library's
// players on either library's sound.
struct sketch_case {
    const char* name;
    const char* call;
    bool compiles;
};

void PrintTo(const sketch_case& sketch, std::ostream* os) { *os << sketch.name; }

class ImaSketch : public testing::TestWithParam<sketch_case> {};

TEST_P(ImaSketch, CompilesOnlyWhereThePlayerTakesTheArray)
{
    support::scratch dir;
    std::string data;
    for (int i = 0; i < 2000; ++i) data += char(128 + (i % 40 < 20 ? 60 : -60));
    support::write_file(dir.path("in.wav"), support::wave_bytes(support::mono8(data)));
    ASSERT_NO_FATAL_FAILURE(make_libraries(dir, dir.path("in.wav")));
    support::write_file(dir.path("sketch.cpp"), "#include <Romtone.h>\n#include \"pcm.h\"\n#include \"ima.h\"\n\n"
                                                "void setup() {}\nvoid loop() { " +
                                                    std::string(GetParam().call) + " }\n");
    const auto compiled = run(CXX_COMPILER, {"-std=gnu++11", "-fpermissive", "-fsyntax-only", "-Wall", "-Wextra",
                                             "-I", ROMTONE_ARDUINO_SOURCE, "-I", ROMTONE_CONTRACT_SOURCE, "-I",
                                             dir.path("pcm"), "-I", dir.path("ima"), dir.path("sketch.cpp")});
    if (GetParam().compiles) {
        EXPECT_EQ(compiled.status, 0) << compiled.err;
        EXPECT_EQ(compiled.err, "");
    } else {
        EXPECT_NE(compiled.status, 0);
        EXPECT_NE(compiled.err.find("deleted function"), std::string::npos) << compiled.err;
    }
}

const sketch_case sketch_cases[] = {
    {"romtone_play on romtone's values", "romtone_play(pcm_in, pcm_in_len, pcm_in_rate);", true},
    {"romtone_play on IMA ADPCM", "romtone_play(ima_in, ima_in_len, ima_in_rate);", false},
    {"romtone_play_sound on either", "romtone_play_sound(&pcm[0]); romtone_play_sound(&ima[0]);", true},
};

INSTANTIATE_TEST_SUITE_P(Calls, ImaSketch, testing::ValuesIn(sketch_cases), support::case_name());

}  // namespace
