/*
 * Makes test sounds with command-line tools, wraps IMA blocks in a WAV file for sox and ffmpeg to
 * decode, and measures how near a decoding is to its source. Everything passes through files in
 * one scratch directory: make_sound leaves in.wav there, which peer_snrs encodes again, so it has
 * to run first. Raw samples come back through read_samples as 16-bit little-endian.
 */
#include "ima_wave.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <gtest/gtest.h>

#include "ima_adpcm.h"

namespace ima_test {

// No dither (-D): the samples are the same on every run.
const std::vector<made_sound> made_sounds = {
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

support::run_result shell_in(const support::scratch& dir, const std::string& command)
{
    return support::shell("cd '" + dir.dir + "' && " + command);
}

// Low byte first, whatever the host's order: E8 03 gives 1000. An odd last byte is dropped.
std::vector<int16_t> read_samples(const std::string& path)
{
    const std::string bytes = support::read_file(path);
    std::vector<int16_t> samples(bytes.size() / 2);
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = int16_t(uint8_t(bytes[2 * i]) | uint8_t(bytes[2 * i + 1]) << 8);
    return samples;
}

// A fatal assertion only returns from here, so callers wrap the call in ASSERT_NO_FATAL_FAILURE to
// stop as well.
void make_sound(const support::scratch& dir, const made_sound& sound, uint32_t& rate, std::vector<int16_t>& samples)
{
    const auto made = shell_in(dir, sound.command);
    ASSERT_EQ(made.status, 0) << made.out << made.err;
    const auto rate_text = shell_in(dir, "soxi -r in.wav");
    ASSERT_EQ(rate_text.status, 0) << rate_text.err;
    // stoul stops at the newline that soxi prints after the number.
    rate = uint32_t(std::stoul(rate_text.out));
    ASSERT_EQ(shell_in(dir, "sox in.wav -t raw -e signed -b 16 -L source.raw").status, 0);
    samples = read_samples(dir.path("source.raw"));
    ASSERT_GT(samples.size(), 8000u);
}

std::string ima_wave(const std::vector<uint8_t>& blocks, size_t samples, uint32_t rate)
{
    // Widened to 64 bits because the product passes 32 bits from a rate of 16777216 up. At 8000
    // Hz, 256 bytes for 505 samples give 4055, rounded down.
    const uint32_t bytes_a_second = uint32_t(uint64_t(rate) * ROMTONE_IMA_BLOCK_BYTES / ROMTONE_IMA_BLOCK_SAMPLES);
    const std::string format = support::le16(0x11) + support::le16(1) + support::le32(rate) +
                               support::le32(bytes_a_second) + support::le16(ROMTONE_IMA_BLOCK_BYTES) +
                               support::le16(4) + support::le16(2) + support::le16(ROMTONE_IMA_BLOCK_SAMPLES);
    const std::string data(blocks.begin(), blocks.end());
    // The last block may be partly padding, so the fact chunk carries the true sample count.
    const std::string body = "WAVE" + support::chunk("fmt ", format) + support::chunk("fact", support::le32(uint32_t(samples))) +
                             support::chunk("data", data);
    return "RIFF" + support::le32(uint32_t(body.size())) + body;
}

// Samples that come out when a last block's padding nibbles are decoded too: after the header's
// sample they come in eights. For 507, rest is 2, so 505 + 1 + 8 = 514; for 506 no nibbles follow
// the header and it stays 506.
size_t decoded_count(size_t count)
{
    const size_t rest = count % ROMTONE_IMA_BLOCK_SAMPLES;
    return rest ? count - rest + 1 + (rest - 1 + 7) / 8 * 8 : count;
}

// The result can be longer than count, by the padding's samples. Call it once per directory: with
// -nostdin, ffmpeg refuses to overwrite an existing ffmpeg.raw.
std::vector<int16_t> expect_decoded_alike(const support::scratch& dir, const std::vector<uint8_t>& blocks,
                                          size_t count, uint32_t rate)
{
    std::vector<int16_t> ours(decoded_count(count));
    ima_decode(blocks.data(), ours.size(), ours.data());
    support::write_file(dir.path("ours.wav"), ima_wave(blocks, count, rate));

    const auto by_sox = shell_in(dir, "sox ours.wav -t raw -e signed -b 16 -L sox.raw");
    EXPECT_EQ(by_sox.status, 0) << by_sox.err;
    // Compared whole, so the lengths and the padding's samples must agree too.
    EXPECT_EQ(read_samples(dir.path("sox.raw")), ours);

    const auto by_ffmpeg = shell_in(dir, "ffmpeg -nostdin -loglevel error -i ours.wav -f s16le ffmpeg.raw");
    EXPECT_EQ(by_ffmpeg.status, 0) << by_ffmpeg.err;
    const std::vector<int16_t> ffmpeg = read_samples(dir.path("ffmpeg.raw"));
    EXPECT_GE(ffmpeg.size(), count);
    int most_apart = 0;
    // The size check above doesn't stop the test, so a short output must not be read past its end.
    for (size_t i = 0; i < std::min(count, ffmpeg.size()); ++i)
        most_apart = std::max(most_apart, std::abs(ffmpeg[i] - ours[i]));
    EXPECT_LE(most_apart, 64);
    return ours;
}

// In decibels: an error a tenth of the signal's amplitude gives 20. decoded must be at least as
// long as source, and its extra samples are ignored; an exact copy of a sound that isn't silent
// gives infinity.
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

void peer_snrs(const support::scratch& dir, const std::vector<int16_t>& source, std::vector<peer_snr>& peers)
{
    const struct {
        const char* name;
        const char* command;
    } encoders[] = {
        {"ffmpeg", "ffmpeg -nostdin -loglevel error -i in.wav -c:a adpcm_ima_wav peer.wav && "
                   "ffmpeg -nostdin -loglevel error -i peer.wav -f s16le peer.raw"},
        {"ffmpeg -trellis 8", "ffmpeg -nostdin -loglevel error -i in.wav -c:a adpcm_ima_wav -trellis 8 peer.wav && "
                              "ffmpeg -nostdin -loglevel error -i peer.wav -f s16le peer.raw"},
        {"sox", "sox -D in.wav -e ima-adpcm peer.wav && sox peer.wav -t raw -e signed -b 16 -L peer.raw"},
    };
    for (const auto& encoder : encoders) {
        // The encoders share file names; without the removal ffmpeg would refuse to overwrite the
        // last one's output.
        const auto run = shell_in(dir, "rm -f peer.wav peer.raw && " + std::string(encoder.command));
        ASSERT_EQ(run.status, 0) << encoder.name << ": " << run.err;
        const std::vector<int16_t> decoded = read_samples(dir.path("peer.raw"));
        ASSERT_GE(decoded.size(), source.size()) << encoder.name;
        peers.push_back({encoder.name, snr(source, decoded)});
    }
}

}  // namespace ima_test
