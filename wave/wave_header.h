// The canonical 44-byte header of a PCM wave file, and the values the format fixes.
#pragma once

#include <cstdint>

namespace romtone {

// The header, field for field.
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

inline constexpr char riff_id[4] = {'R', 'I', 'F', 'F'};
inline constexpr char wave_id[4] = {'W', 'A', 'V', 'E'};
inline constexpr char format_id[4] = {'f', 'm', 't', ' '};
inline constexpr char fact_id[4] = {'f', 'a', 'c', 't'};
inline constexpr char data_id[4] = {'d', 'a', 't', 'a'};
// The format chunk's size in the canonical header, and the least a reader can use.
inline constexpr uint32_t canonical_format_size = 16;
// The extensible format's chunk, which ends in a subformat GUID.
inline constexpr uint32_t extensible_format_size = 40;
// The widest sample a 16-bit bits_per_sample can declare, in bytes.
inline constexpr unsigned max_sample_bytes = (65535 + 7) / 8;

// A header with the tags and the canonical format size filled in, the rest 0.
inline constexpr wave_header blank_header = {
    {riff_id[0], riff_id[1], riff_id[2], riff_id[3]},       0, {wave_id[0], wave_id[1], wave_id[2], wave_id[3]},
    {format_id[0], format_id[1], format_id[2], format_id[3]}, canonical_format_size, 0, 0, 0, 0, 0, 0,
    {data_id[0], data_id[1], data_id[2], data_id[3]},       0};

}  // namespace romtone
