// Helpers of the IMA ADPCM tests against sox and ffmpeg: the sounds they make, raw
// samples, the WAV file of format 0x11 around an encoding, and its decoding by both.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "support.h"

namespace ima_test {

struct made_sound {
    const char* name;
    const char* tool;     // beside sox and ffmpeg
    const char* command;  // makes in.wav, 16-bit mono, in the current folder
};
extern const std::vector<made_sound> made_sounds;
inline void PrintTo(const made_sound& sound, std::ostream* os) { *os << sound.name; }

support::run_result shell_in(const support::scratch& dir, const std::string& command);
// Little-endian 16-bit samples, as sox and ffmpeg write them raw.
std::vector<int16_t> read_samples(const std::string& path);

// Makes dir/in.wav with sound's command, giving its rate and its 16-bit samples.
void make_sound(const support::scratch& dir, const made_sound& sound, uint32_t& rate, std::vector<int16_t>& samples);

// A WAV file of IMA ADPCM blocks: format 0x11, block align 256, 4 bits a sample, and
// cbSize 2 for the 505 samples a block; the fact chunk counts the samples.
std::string ima_wave(const std::vector<uint8_t>& blocks, size_t samples, uint32_t rate);
// The samples a decoder gives for count samples: a last block's nibbles come in
// groups of 8, so it gives those of the padding too.
size_t decoded_count(size_t count);

// The samples of blocks, count of them, as decoded here, having checked that sox
// decodes the blocks behind ima_wave's header to exactly these and ffmpeg within its
// rounding (64 apart at most).
std::vector<int16_t> expect_decoded_alike(const support::scratch& dir, const std::vector<uint8_t>& blocks,
                                          size_t count, uint32_t rate);

// The SNR in dB of the first source.size() samples of decoded against source.
double snr(const std::vector<int16_t>& source, const std::vector<int16_t>& decoded);

// An encoder of programs nobody here wrote, and the SNR of its encoding.
struct peer_snr {
    const char* name;
    double snr;
};
// The SNRs of ffmpeg's encoder (plain and with -trellis 8) and sox's on dir/in.wav,
// whose samples are source, each decoded by its own decoder.
void peer_snrs(const support::scratch& dir, const std::vector<int16_t>& source, std::vector<peer_snr>& peers);

}  // namespace ima_test
