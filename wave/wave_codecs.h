// The byte codecs of the header, on the unit's streams, and the sample codecs.
#pragma once

#include <cstdint>

namespace romtone {

// Reads 4 bytes of in_stream into tag; a short read leaves the unread bytes as they were.
void read_tag(char* tag);
// Little-endian reads on in_stream; bytes missing at the end of the file count as 0.
uint16_t read_u16le();
uint32_t read_u32le();
// 1 if the first 4 bytes of a and b differ (case-sensitive), else 0.
int tag_differs(const char* a, const char* b);

// Writes on out_stream.
void write_tag(const char* tag);
void write_u16le(uint16_t value);
void write_u32le(uint32_t value);

// The signed 16-bit sample stored in the wave_sample_bytes(bits) bytes at p.
int16_t decode_sample(const unsigned char* p, uint16_t bits_per_sample);
// Stores sample in the wave_sample_bytes(bits) bytes at p.
void encode_sample(unsigned char* p, int16_t sample, uint16_t bits_per_sample);

}  // namespace romtone
