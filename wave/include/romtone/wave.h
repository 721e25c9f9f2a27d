// The wave file unit: reads and writes PCM RIFF/WAVE files, one of each at a time.
//
// Reading:
//     wave_info info = wave_open_read("in.wav");
//     if (info.frame_count == 0) { /* not a usable PCM wave file; nothing is open;
//                                     wave_open_refusal() says why */ }
//     int16_t first = wave_read_sample();
//     wave_close_read();
//
// Writing:
//     wave_info info = {8000, 8, 100, 1};  // rate, bits, frames, channels
//     if (!wave_open_write("out.wav", info)) { /* cannot create it; nothing is open */ }
//     for (int i = 0; i < 100; ++i) wave_write_sample(0);
//     if (!wave_close_write()) { /* some byte did not reach the file */ }
//
// Samples cross this interface as signed 16-bit values. An 8-bit sample byte u
// is (u - 128) * 256; a 16-bit sample is itself; a wider one is its two most
// significant bytes. The state is module-level: not reentrant, not thread-safe.
// Calls made with nothing open are harmless: reads give 0, writes write nothing.
//
// A path is given to the system as it is on POSIX systems, where names are bytes. On
// Windows it is UTF-8, opened through the wide API (_wfopen), so that any name the file
// system holds can be given; a path that is not valid UTF-8 cannot be opened there.
#pragma once

#include <cstdint>
#include <cstdio>

// The shape of a file. A frame_count of 0 means the file cannot be used.
struct wave_info {
    uint32_t sample_rate;
    uint16_t bits_per_sample;
    uint32_t frame_count;
    uint16_t channels;
};

struct stereo_sample {
    int16_t left;
    int16_t right;
};

// Opens and parses a file, closing any file the reader still has open. Returns
// frame_count 0 (and leaves nothing open) when the file cannot be opened, is not a
// PCM wave file, or holds less than one frame. Otherwise the stream stays open at
// the first sample byte.
wave_info wave_open_read(const char* path);
// The next sample; 0 once the file has ended. The end of the data chunk is not a
// limit: the caller decides how many samples to read.
int16_t wave_read_sample();
// Fills samples[0..count) as wave_read_sample would. Returns how many of them were
// whole in the file; the rest are 0.
int wave_read_samples(int16_t* samples, int count);
// Passes over up to count samples, as reading them would, and returns how many were
// whole in the file. Where the file can seek (a regular file) this takes its size and
// seeks, reading nothing; elsewhere (a pipe) it reads them. wave_read_failed tells
// whether reading failed.
uint32_t wave_skip_samples(uint32_t count);
void wave_read_stereo(stereo_sample& sample);
void wave_read_stereo_samples(stereo_sample* samples, int count);
// -1 once a read has met the end of the file (or nothing is open), else 0.
int wave_at_end();
// 1 if reading the file failed (an I/O error, not its end), else 0. Samples that
// could not be read are given as 0, like those past the end.
int wave_read_failed();
// Closes the input; does nothing when nothing is open.
void wave_close_read();

// The format codes a format chunk may declare (audio_format, subformat, a refusal's
// format), named as Microsoft's mmreg.h names them. The reader takes PCM alone.
enum wave_format_code : uint16_t {
    wave_format_pcm = 1,
    wave_format_adpcm = 2,  // Microsoft ADPCM
    wave_format_ieee_float = 3,
    wave_format_alaw = 6,
    wave_format_mulaw = 7,
    wave_format_ima_adpcm = 0x11,
    wave_format_mpeg_layer3 = 0x55,
    wave_format_extensible = 0xFFFE,  // its real format is the subformat
};

// Why the last wave_open_read gave frame_count 0, found by the walk that refused the
// file; with the facts of each cause in the fields its comment names.
enum wave_refusal_cause {
    wave_accepted,            // the file was not refused
    wave_cannot_open,         // error: the system's errno (EISDIR for a folder)
    wave_not_riff,            // found: the first four bytes
    wave_not_wave,            // found: the form type, bytes 8 to 11
    wave_format_not_first,    // found: the first chunk's tag
    wave_format_too_short,    // size: the format chunk's, below 16
    wave_not_pcm,             // format: the format code
    wave_chunk_before_data,   // found, size, offset: a chunk other than "fact" before "data"
    wave_header_cut,          // offset: where the file ended, inside its header (in a
                              // pipe, which cannot tell, the end of the field it cut)
    wave_block_align_zero,    // the format chunk's block_align is 0
    wave_less_than_a_frame,   // size: the data chunk's, smaller than block_align (0: empty)
    wave_header_unreadable,   // error: reading the header failed (an I/O error)
};
struct wave_refusal {
    wave_refusal_cause cause;
    char found[4];
    uint32_t size;
    uint64_t offset;
    uint16_t format;
    int error;
};
// The refusal of the last wave_open_read; cause wave_accepted before any.
wave_refusal wave_open_refusal();

// What the header of the file last given to wave_open_read declares, as far as its
// walk read: 0 in each field it did not reach. The format fields are read whole even
// when the format code is refused, so that a caller can tell what the file holds.
struct wave_format {
    uint16_t audio_format;
    uint16_t subformat;      // wave_format_extensible's own format code
    uint32_t format_size;    // the format chunk's declared size
    uint16_t channels;
    uint32_t sample_rate;
    uint16_t block_align;
    uint16_t bits_per_sample;
    uint64_t data_offset;    // where the samples start
    uint32_t data_size;      // as declared
    uint32_t partial_frame;  // the data chunk's bytes past its last whole frame
};
wave_format wave_open_format();
// The bytes a sample of this width takes in a file, as the reader reads it and the
// writer writes it: 1 at 8 bits, 2 at any other width up to 16, and whole bytes
// enough for a wider one. A frame is channels of them, which block_align, the
// reader's frame, need not say.
unsigned wave_sample_bytes(uint16_t bits_per_sample);

// Creates or truncates path and writes the 44-byte header for info, first closing
// (as wave_close_write does) any file the writer still has open. Returns 0, creating
// nothing, when the file cannot be opened, when info has no channel or no bits (a
// file the reader would refuse), when a frame would take more than 65535 bytes, or
// when the data or the bytes a second would not fit the header's 32-bit fields; 1
// otherwise.
int wave_open_write(const char* path, const wave_info& info);
// The same on a stream of the caller's, open for writing at its start (one that a
// safe output gives, say), which wave_close_write flushes and leaves open for the
// caller to close. Returns 0, writing nothing, for the same infos, or a null stream.
int wave_open_write_stream(FILE* stream, const wave_info& info);
void wave_write_sample(int16_t sample);
void wave_write_samples(const int16_t* samples, int count);
void wave_write_stereo(const stereo_sample& sample);
void wave_write_stereo_samples(const stereo_sample* samples, int count);
// Closes the file, first putting into the header the size of the samples really
// written if that differs from what wave_open_write declared. Returns 1 when the
// header, every sample and the close itself succeeded; 0 otherwise, when nothing is
// open, or when the sizes differ and the file cannot seek back to its header.
int wave_close_write();
