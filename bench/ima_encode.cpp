// Encodes a raw file of 16-bit little-endian mono samples as IMA ADPCM blocks, with
// romtone-sounds' encoder, for bench/run.sh to time beside ffmpeg's; writes the blocks
// to OUT and prints the SNR in dB of their decoding against the samples.
//
//   ima_encode IN.raw OUT
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include "ima_adpcm.h"

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: ima_encode IN.raw OUT\n");
        return 2;
    }
    FILE* in = std::fopen(argv[1], "rb");
    if (!in) {
        std::fprintf(stderr, "ima_encode: cannot open %s\n", argv[1]);
        return 1;
    }
    std::vector<int16_t> samples;
    unsigned char pair[2];
    while (std::fread(pair, 1, 2, in) == 2) samples.push_back(int16_t(pair[0] | pair[1] << 8));
    std::fclose(in);

    std::vector<uint8_t> blocks(ima_encoded_size(samples.size()));
    auto search = std::make_unique<ima_search>();
    ima_encode(samples.data(), samples.size(), blocks.data(), *search);
    FILE* out = std::fopen(argv[2], "wb");
    if (!out || std::fwrite(blocks.data(), 1, blocks.size(), out) != blocks.size() || std::fclose(out) != 0) {
        std::fprintf(stderr, "ima_encode: cannot write %s\n", argv[2]);
        return 1;
    }

    std::vector<int16_t> decoded(samples.size());
    ima_decode(blocks.data(), samples.size(), decoded.data());
    double signal = 0, noise = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        signal += double(samples[i]) * samples[i];
        noise += (double(samples[i]) - decoded[i]) * (double(samples[i]) - decoded[i]);
    }
    std::printf("%.2f\n", 10 * std::log10(signal / noise));
    return 0;
}
