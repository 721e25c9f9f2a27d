/*
 * Turns header fields and samples into little-endian bytes and back. The tag and integer calls
 * need their stream open and report no error; callers look at the stream's end and error
 * indicators afterwards. The sample codecs touch only the caller's buffer.
 */
#include "wave_codecs.h"

#include <romtone/wave.h>

#include <cstdio>
#include <cstring>

#include "wave_state.h"

namespace romtone {

void read_tag(char* tag) { std::fread(tag, 1, 4, in_stream); }

// Integers are put together byte by byte, so the host's byte order never matters.
uint16_t read_u16le()
{
    unsigned char b[2] = {0, 0};
    std::fread(b, 1, 2, in_stream);
    return static_cast<uint16_t>(b[0] | b[1] << 8);
}

uint32_t read_u32le()
{
    unsigned char b[4] = {0, 0, 0, 0};
    std::fread(b, 1, 4, in_stream);
    // The top byte is widened first, since shifting it as an int could reach the sign bit.
    return b[0] | b[1] << 8 | b[2] << 16 | static_cast<uint32_t>(b[3]) << 24;
}

int tag_differs(const char* a, const char* b) { return std::memcmp(a, b, 4) != 0 ? 1 : 0; }

void write_tag(const char* tag) { std::fwrite(tag, 1, 4, out_stream); }

void write_u16le(uint16_t value)
{
    const unsigned char b[2] = {static_cast<unsigned char>(value & 0xFF), static_cast<unsigned char>(value >> 8)};
    std::fwrite(b, 1, 2, out_stream);
}

void write_u32le(uint32_t value)
{
    const unsigned char b[4] = {static_cast<unsigned char>(value & 0xFF), static_cast<unsigned char>(value >> 8 & 0xFF),
                                static_cast<unsigned char>(value >> 16 & 0xFF), static_cast<unsigned char>(value >> 24)};
    std::fwrite(b, 1, 4, out_stream);
}

// An 8-bit sample is unsigned with silence at 128; wider ones are signed
// little-endian, and only their two most significant bytes fit in 16 bits.
int16_t decode_sample(const unsigned char* p, uint16_t bits_per_sample)
{
    // Flipping the top bit subtracts 128: byte 0 gives -32768, 128 gives 0, 255 gives 32512.
    if (bits_per_sample == 8) return static_cast<int16_t>((p[0] ^ 0x80) << 8);
    // At 24 bits the width is 3, so top is 1 and p[0] is dropped.
    const unsigned top = wave_sample_bytes(bits_per_sample) - 2;
    return static_cast<int16_t>(p[top] | p[top + 1] << 8);
}

void encode_sample(unsigned char* p, int16_t sample, uint16_t bits_per_sample)
{
    const auto bits = static_cast<uint16_t>(sample);
    if (bits_per_sample == 8) {
        // The sample's low byte is lost here.
        p[0] = static_cast<unsigned char>((bits >> 8) ^ 0x80);
        return;
    }
    const unsigned top = wave_sample_bytes(bits_per_sample) - 2;
    std::memset(p, 0, top);
    p[top] = static_cast<unsigned char>(bits & 0xFF);
    p[top + 1] = static_cast<unsigned char>(bits >> 8);
}

}  // namespace romtone

unsigned wave_sample_bytes(uint16_t bits_per_sample)
{
    if (bits_per_sample == 8) return 1;
    // At least 2 bytes, so that top in the codecs cannot wrap below 0.
    if (bits_per_sample <= 16) return 2;
    // Rounds up: 20 bits take 3 bytes.
    return (bits_per_sample + 7u) / 8u;
}
