// Sound files of every kind libsndfile reads (WAV of any encoding, W64, AIFF, FLAC,
// Ogg Vorbis and Opus, MP3), as frames of floats at full scale 1.0. libsndfile is
// loaded at the first open, and no other unit sees its types.
//
//     std::string error;
//     sound_input* sound = sound_open(stream, error);   // the caller's FILE*
//     if (sound == nullptr) { /* error says why */ }
//     std::vector<float> frames(1024 * sound_described(sound).channels);
//     int64_t got;
//     while ((got = sound_read(sound, frames.data(), 1024, error)) > 0) { ... }
//     if (got < 0) { /* a read error: error says it */ }
//     sound_close(sound);
#pragma once

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

struct sound_input;

struct sound_source {
    uint32_t sample_rate;
    uint32_t channels;
    // As the file declares them; where frames_estimated, only a guess (MP3's, Ogg's, a
    // codec's header), which sound_count_frames replaces with the frames decoded.
    int64_t frames;
    bool frames_estimated;
    // The width of the integer levels every decoded value lies on: 8 or 16 for PCM
    // (and A-law, µ-law and ADPCM, which decode to 16-bit levels), 0 where they are
    // finer (24 and 32 bits, floats, lossy codecs).
    int level_bits;
    std::string format;  // libsndfile's names: "WAV (Microsoft), Signed 24 bit PCM"
};

// libsndfile, and the decoders it loads, have looped for ever on broken files. Its open
// and reads of one sound share a time: sound_base_time, and sound_time_per_mib for
// each MiB of the file (5 s for 1 MiB), where decoding takes well under a second. Past
// it, the watchdog (watchdog.h) ends the process with the caller's words (watchdog_say)
// and sound_overrun.
inline constexpr std::chrono::seconds sound_base_time{2};
inline constexpr std::chrono::seconds sound_time_per_mib{3};
std::chrono::nanoseconds sound_time_allowed(int64_t bytes);
// The rest of the watchdog's line: the seconds allowed and the file's bytes.
inline constexpr char sound_overrun[] =
    "libsndfile was still reading it after %.1f s, the most a file of %lld bytes may take: the file is broken\n";

// Opens the sound that starts at stream's position; the stream stays the caller's, to
// close after sound_close. A stream that cannot seek (a pipe) is first copied to a
// scratch file, since libsndfile seeks in every file. Returns null, with error saying
// why, when libsndfile cannot be loaded, the copy fails, or the file is not a sound
// libsndfile reads (its own words).
sound_input* sound_open(FILE* stream, std::string& error);
const sound_source& sound_described(const sound_input* sound);
// Reads up to count frames, their channels interleaved, into samples. Returns the
// frames read, 0 at the end, or -1 with error set where libsndfile or the stream
// reports a read error: a sound is never given short as if it had ended.
int64_t sound_read(sound_input* sound, float* samples, int64_t count, std::string& error);
// Back to the first frame; false with error set when the file cannot be opened again.
bool sound_rewind(sound_input* sound, std::string& error);
// The frames the sound holds: as declared, or where that is an estimate, decoded from
// the first and counted (the sound is then at its first frame again). -1 with error on
// a read error.
int64_t sound_count_frames(sound_input* sound, std::string& error);
void sound_close(sound_input* sound);

// The decoders under libsndfile print their own lines on standard error ("Note: Trying
// to resync..."), which its calls here keep from the terminal. Where sound_open,
// sound_read, sound_rewind or sound_count_frames fails, these are the last lines (at
// most sound_said_lines, trimmed) printed during the call into libsndfile that failed;
// empty where it printed none or the failure was not libsndfile's. The lines of a call
// that succeeds are dropped.
inline constexpr size_t sound_said_lines = 3;
const std::vector<std::string>& sound_said();

// The kinds of file this libsndfile reads, one name each ("WAV (Microsoft)", "FLAC
// (Free Lossless Audio Codec)"), with their usual extension; empty, with error set,
// when it cannot be loaded.
struct sound_format_name {
    std::string name;
    std::string extension;
};
std::vector<sound_format_name> sound_formats(std::string& error);
