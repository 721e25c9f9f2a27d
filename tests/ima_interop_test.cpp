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
#include "ima_wave.h"
#include "support.h"

namespace {

using ima_test::made_sound;
using ima_test::snr;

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
    uint32_t rate = 0;
    std::vector<int16_t> source;
    ASSERT_NO_FATAL_FAILURE(ima_test::make_sound(dir, GetParam(), rate, source));

    std::vector<uint8_t> blocks(ima_encoded_size(source.size()));
    auto search = std::make_unique<ima_search>();
    ima_encode(source.data(), source.size(), blocks.data(), *search);
    const std::vector<int16_t> ours = ima_test::expect_decoded_alike(dir, blocks, source.size(), rate);

    // The peers, each decoded by its own decoder.
    std::vector<ima_test::peer_snr> peers;
    ASSERT_NO_FATAL_FAILURE(ima_test::peer_snrs(dir, source, peers));
    const double romtone = snr(source, ours);
    std::string row = "SNR, " + std::string(GetParam().name) + ": romtone " + decibels(romtone);
    double best_peer = -INFINITY;
    for (const auto& peer : peers) {
        best_peer = std::max(best_peer, peer.snr);
        row += ", " + std::string(peer.name) + " " + decibels(peer.snr);
    }
    // Beside them, what reaches the pin: romtone's 8-bit values (each sample's high
    // byte) and the 8-bit values of the decoded samples.
    std::vector<int16_t> pcm_pin(source.size()), ima_pin(source.size());
    for (size_t i = 0; i < source.size(); ++i) {
        pcm_pin[i] = int16_t(uint16_t(source[i]) & 0xFF00);
        ima_pin[i] = int16_t((ima_pin_value(ours[i]) - 128) * 256);
    }
    row += "; at the pin, 8-bit values " + decibels(snr(source, pcm_pin)) + ", romtone's IMA " +
           decibels(snr(source, ima_pin));
    std::printf("%s dB\n", row.c_str());
    EXPECT_GE(romtone, best_peer) << row;
}

INSTANTIATE_TEST_SUITE_P(Sounds, ImaInterop, testing::ValuesIn(ima_test::made_sounds), support::case_name());

}  // namespace
