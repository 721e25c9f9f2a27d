// The IMA ADPCM codec against programs nobody here wrote: sounds made by espeak-ng and
// sox; their encoding, behind a WAV header of format 0x11, decoded by sox to exactly
// the samples of the decoder here and by ffmpeg within its rounding; and its SNR beside
// those of ffmpeg's encoder (plain and with -trellis 8) and sox's, each decoded by its
// own decoder. Each test prints its row of the SNR table.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ima_adpcm.h"
#include "support.h"

namespace {

struct made_sound {
    const char* name;
    const char* tool;     // beside sox and ffmpeg
    const char* command;  // makes in.wav, 16-bit mono, in the current folder
};

// No dither (-D): the samples are the same on every run.
const made_sound made_sounds[] = {
    {"speech", "espeak-ng",
     "espeak-ng -w voice.wav 'Sound in read-only memory: romtone turns a short wave file into C source text.' && "
     "sox -D voice.wav -r 8000 -b 16 -c 1 in.wav"},
    {"chord with fades", "sox",
     "sox -D -n -r 8000 -b 16 -c 1 in.wav synth 2 sine 261.63 synth 2 sine mix 329.63 synth 2 sine mix 392 "
     "fade 0.3 2 0.8 gain -n -1"},
    {"chirp", "sox", "sox -D -n -r 8000 -b 16 -c 1 in.wav synth 2 sine 100-3600 gain -n -1"},
    {"music at 22050 Hz", "sox",
     "sox -D -n -r 22050 -b 16 -c 1 in.wav synth 3 pluck C3 synth 3 pluck mix E4 synth 3 square mix G4 "
     "synth 3 triangle mix C5 tremolo 5 40 fade 0.05 3 1 gain -n -1"},
};

void PrintTo(const made_sound& sound, std::ostream* os) { *os << sound.name; }

support::run_result shell_in(const support::scratch& dir, const std::string& command)
{
    return support::shell("cd '" + dir.dir + "' && " + command);
}

std::vector<int16_t> read_samples(const std::string& path)
{
    const std::string bytes = support::read_file(path);
    std::vector<int16_t> samples(bytes.size() / 2);
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = int16_t(uint8_t(bytes[2 * i]) | uint8_t(bytes[2 * i + 1]) << 8);
    return samples;
}

// A WAV file of IMA ADPCM blocks: format 0x11, block align 256, 4 bits a sample, and
// cbSize 2 for the 505 samples a block; the fact chunk counts the samples.
std::string ima_wave(const std::vector<uint8_t>& blocks, size_t samples, uint32_t rate)
{
    const std::string format = support::le16(0x11) + support::le16(1) + support::le32(rate) +
                               support::le32(uint32_t(uint64_t(rate) * ima_block_bytes / ima_block_samples)) +
                               support::le16(uint16_t(ima_block_bytes)) + support::le16(4) + support::le16(2) +
                               support::le16(uint16_t(ima_block_samples));
    const std::string data(blocks.begin(), blocks.end());
    const std::string body = "WAVE" + support::chunk("fmt ", format) + support::chunk("fact", support::le32(uint32_t(samples))) +
                             support::chunk("data", data);
    return "RIFF" + support::le32(uint32_t(body.size())) + body;
}

// The samples a decoder gives for count samples: a last block's nibbles come in
// groups of 8, so it gives those of the padding too.
size_t decoded_count(size_t count)
{
    const size_t rest = count % ima_block_samples;
    return rest ? count - rest + 1 + (rest - 1 + 7) / 8 * 8 : count;
}

// The SNR in dB of the first source.size() samples of decoded against source.
double snr(const std::vector<int16_t>& source, const std::vector<int16_t>& decoded)
{
    double signal = 0, noise = 0;
    for (size_t i = 0; i < source.size(); ++i) {
        const double error = double(source[i]) - decoded[i];
        signal += double(source[i]) * source[i];
        noise += error * error;
    }
    return 10 * std::log10(signal / noise);
}

std::string decibels(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

class ImaInterop : public testing::TestWithParam<made_sound> {};

TEST_P(ImaInterop, SoxDecodesItExactlyAndItsSnrIsAtLeastThePeers)
{
    REQUIRE_TOOL("sox");
    REQUIRE_TOOL("ffmpeg");
    REQUIRE_TOOL(GetParam().tool);
    support::scratch dir;
    const auto made = shell_in(dir, GetParam().command);
    ASSERT_EQ(made.status, 0) << made.out << made.err;
    const auto rate_text = shell_in(dir, "soxi -r in.wav");
    ASSERT_EQ(rate_text.status, 0) << rate_text.err;
    const uint32_t rate = uint32_t(std::stoul(rate_text.out));
    ASSERT_EQ(shell_in(dir, "sox in.wav -t raw -e signed -b 16 -L source.raw").status, 0);
    const std::vector<int16_t> source = read_samples(dir.path("source.raw"));
    ASSERT_GT(source.size(), 8000u);

    std::vector<uint8_t> blocks(ima_encoded_size(source.size()));
    auto search = std::make_unique<ima_search>();
    ima_encode(source.data(), source.size(), blocks.data(), *search);
    std::vector<int16_t> ours(decoded_count(source.size()));
    ima_decode(blocks.data(), ours.size(), ours.data());
    support::write_file(dir.path("ours.wav"), ima_wave(blocks, source.size(), rate));

    const auto by_sox = shell_in(dir, "sox ours.wav -t raw -e signed -b 16 -L sox.raw");
    ASSERT_EQ(by_sox.status, 0) << by_sox.err;
    EXPECT_EQ(read_samples(dir.path("sox.raw")), ours);

    const auto by_ffmpeg = shell_in(dir, "ffmpeg -nostdin -loglevel error -i ours.wav -f s16le ffmpeg.raw");
    ASSERT_EQ(by_ffmpeg.status, 0) << by_ffmpeg.err;
    const std::vector<int16_t> ffmpeg = read_samples(dir.path("ffmpeg.raw"));
    ASSERT_GE(ffmpeg.size(), source.size());
    int most_apart = 0;
    for (size_t i = 0; i < source.size(); ++i) most_apart = std::max(most_apart, std::abs(ffmpeg[i] - ours[i]));
    EXPECT_LE(most_apart, 64);

    // The peers, each decoded by its own decoder.
    const struct {
        const char* name;
        const char* command;
    } peers[] = {
        {"ffmpeg", "ffmpeg -nostdin -loglevel error -i in.wav -c:a adpcm_ima_wav peer.wav && "
                   "ffmpeg -nostdin -loglevel error -i peer.wav -f s16le peer.raw"},
        {"ffmpeg -trellis 8", "ffmpeg -nostdin -loglevel error -i in.wav -c:a adpcm_ima_wav -trellis 8 peer.wav && "
                              "ffmpeg -nostdin -loglevel error -i peer.wav -f s16le peer.raw"},
        {"sox", "sox -D in.wav -e ima-adpcm peer.wav && sox peer.wav -t raw -e signed -b 16 -L peer.raw"},
    };
    const double romtone = snr(source, ours);
    std::string row = "SNR, " + std::string(GetParam().name) + ": romtone " + decibels(romtone);
    double best_peer = -INFINITY;
    for (const auto& peer : peers) {
        const auto run = shell_in(dir, "rm -f peer.wav peer.raw && " + std::string(peer.command));
        ASSERT_EQ(run.status, 0) << peer.name << ": " << run.err;
        const std::vector<int16_t> decoded = read_samples(dir.path("peer.raw"));
        ASSERT_GE(decoded.size(), source.size()) << peer.name;
        const double value = snr(source, decoded);
        best_peer = std::max(best_peer, value);
        row += ", " + std::string(peer.name) + " " + decibels(value);
    }
    std::printf("%s dB\n", row.c_str());
    EXPECT_GE(romtone, best_peer) << row;
}

INSTANTIATE_TEST_SUITE_P(Sounds, ImaInterop, testing::ValuesIn(made_sounds), support::case_name());

}  // namespace
