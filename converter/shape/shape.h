// A sound of any kind brought to romtone's form: its channels mixed into one by their
// mean, a gain, a new rate (libsoxr's high quality), and the values romtone's arrays
// hold: unsigned 8-bit, 0x80 for silence. A 16-bit form, before the 8-bit step, is for
// a codec that takes 16-bit samples.
//
//     sound_input* sound = sound_open(stream, error);
//     shape_options options;
//     options.rate = 8000;
//     value_store values;
//     shape_report report;
//     if (!shape_8bit(sound, options, values, report, error)) { /* error says why */ }
//     puts(shape_summary(report).c_str());
//
// The input is read a block at a time and the output kept in a scratch file: memory
// does not grow with the sound. The same
// input and options give the same values on every run: dither comes from a fixed seed,
// restarted for each sound.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "sound_input.h"
#include "value_store.h"

// The largest gain, up or down, in dB: --gain's limit, and normalize's.
inline constexpr unsigned shape_largest_gain_db = 100;
// A sound whose peak is no more than this many steps of its own levels holds only
// dither (sox's "silence" is one step of it): normalize leaves it as it is.
inline constexpr double shape_dither_steps = 2;

// A sound whose peak is below -shape_quiet_db dBFS, and above dither, plays quiet on a
// board's small speaker: its line suggests normalize.
inline constexpr unsigned shape_quiet_db = 20;

struct shape_options {
    uint32_t rate = 0;       // the output's rate; 0 keeps the sound's own
    double gain_db = 0;      // not applied where normalize is
    // The peak to full scale after resampling and dither, clipping nothing, raising by
    // no more than shape_largest_gain_db; a sound of dither alone is left as it is.
    bool normalize = false;
    bool dither = true;      // TPDF dither where the sound has finer values than the output; else rounding
    // The frames of the sound as sound_count_frames gave them (to a fit, say): the output
    // is cut or padded to shaped_frames of them. -1: counted here.
    int64_t frames = -1;
};

// What was done, for the line that says so.
struct shape_report {
    std::string format;   // as sound_source::format
    uint32_t channels;    // mixed into one
    uint32_t from_rate;
    uint32_t to_rate;
    int bits;             // of the output: 8 or 16
    double gain_db;       // applied: normalize's, or the option's
    bool normalized;
    bool dithered;        // else rounded
    bool as_is;           // its values, levels of the output already, kept as they are
    uint64_t clipped;     // values past full scale, clipped
    uint64_t frames;      // of the output
    bool dither_only;     // normalize left it as it is: its peak is dither
    int peak_bits;        // the width its peak is judged at: its own levels', or 16
    double peak_steps;    // its peak in steps of that width
    double peak_db;       // its peak in dB of full scale, before any gain; -infinity for silence
};

// The most frames a shaped sound has: what a wave file's and romtone's 32-bit counts hold.
inline constexpr uint64_t shape_max_frames = UINT32_MAX;

// The frames that a sound of frames frames at from_rate has at to_rate, which is what
// the shaping gives: the nearest whole number to frames * to_rate / from_rate (half up),
// and at least 1 where frames is not 0.
uint64_t shaped_frames(uint64_t frames, uint32_t from_rate, uint32_t to_rate);

// The sound from its first frame, shaped into shaped_frames(frames) values, opened in
// values and read from the first. False, with error saying why, where reading or
// resampling fails, libsoxr cannot be loaded, the output would pass shape_max_frames,
// or no scratch file takes it; values are then not to be used.
bool shape_8bit(sound_input* sound, const shape_options& options, value_store& values, shape_report& report,
                std::string& error);
bool shape_16bit(sound_input* sound, const shape_options& options, value_store& samples, shape_report& report,
                 std::string& error);

// One line, without a line end, saying what was done: "WAV (Microsoft), Signed 24 bit
// PCM: 2 channels mixed into one, 44100 Hz resampled to 8000 Hz, gain +3.0 dB,
// dithered to 8 bits, 12 values clipped".
std::string shape_summary(const shape_report& report);
// Whether the sound, left at its level, peaks below -shape_quiet_db dBFS and above
// dither alone (which normalize would leave as it is).
bool shape_quiet(const shape_report& report);
