// The header image and the byte codecs that the reader and the writer share.
#pragma once

#include <cstdint>
#include <cstdio>

// The canonical 44-byte header, field for field.
struct wave_header {
    char riff_tag[4];
    uint32_t riff_size;
    char wave_tag[4];
    char format_chunk_tag[4];
    uint32_t format_chunk_size;
    uint16_t audio_format;
    uint16_t channels;
    uint32_t sample_rate;
    uint32_t byte_rate;
    uint16_t block_align;
    uint16_t bits_per_sample;
    char data_tag[4];
    uint32_t data_size;
};

constexpr uint32_t canonical_format_size = 16;
constexpr uint16_t pcm_format = 1;
// The widest sample a 16-bit bits_per_sample can declare, in bytes.
constexpr unsigned max_sample_bytes = (65535 + 7) / 8;

// Opens a file by its name as the library's callers give it: bytes on POSIX systems,
// UTF-8 on Windows. One source file per system (wave_file_posix.cpp, wave_file_win32.cpp).
FILE* open_wave_file(const char* path, const char* mode);

extern FILE* in_stream;
extern wave_header in_header;
extern FILE* out_stream;
extern wave_header out_header;

// Reads 4 bytes into tag; a short read leaves the unread bytes as they were.
void read_tag(char* tag);
// Little-endian reads on in_stream; bytes missing at the end of the file count as 0.
uint16_t read_u16le();
uint32_t read_u32le();
// 1 if the first 4 bytes of a and b differ (case-sensitive), else 0.
int tag_differs(const char* a, const char* b);

void write_tag(const char* tag);
void write_u16le(uint16_t value);
void write_u32le(uint32_t value);

// Bytes one sample takes on disk: 1 at 8 bits, 2 at any other width up to 16,
// and whole bytes enough for the width above that.
unsigned sample_bytes(uint16_t bits_per_sample);
// The signed 16-bit sample stored in the sample_bytes(bits) bytes at p.
int16_t decode_sample(const unsigned char* p, uint16_t bits_per_sample);
// Stores sample in the sample_bytes(bits) bytes at p.
void encode_sample(unsigned char* p, int16_t sample, uint16_t bits_per_sample);
