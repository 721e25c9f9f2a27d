// The rate at which a set of sounds fits a byte budget: the highest rate R at which all
// their arrays together take at most the budget, each sound at the lower of its own
// rate and R, with the frames that the shaping then gives (shaped_frames).
//
//     std::vector<fit_sound> sounds = {{52920, 22050}, {88200, 44100}};
//     fit_result fit = fit_rate(sounds, 30000, pcm8_bytes);
//     if (!fit.fits) { /* fit.bytes: what they need at fit_lowest_rate */ }
#pragma once

#include <cstdint>
#include <vector>

struct fit_sound {
    uint64_t frames;  // as sound_count_frames counts them
    uint32_t rate;
};

// The bytes an array of frames samples takes as written: a parameter, so that a codec's
// blocks can be counted as well as one byte a sample.
using array_bytes = uint64_t (*)(uint64_t frames);
// One byte a sample: romtone's 8-bit arrays.
uint64_t pcm8_bytes(uint64_t frames);

// Below this rate speech stops being understood: no fit goes lower.
inline constexpr uint32_t fit_lowest_rate = 4000;

struct fit_result {
    bool fits;
    uint32_t rate;   // the rate R found, or fit_lowest_rate where they do not fit
    uint64_t bytes;  // all the arrays together at rate
    uint64_t largest;  // the largest one array at rate
};

// The rate a sound is shaped to under the fit's rate.
uint32_t fitted_rate(const fit_sound& sound, uint32_t rate);
// All the arrays together, each sound at fitted_rate(rate).
uint64_t fitted_bytes(const std::vector<fit_sound>& sounds, uint32_t rate, array_bytes bytes);
// The highest rate at which the sounds take at most budget bytes, and no one array more
// than largest_object; at most the highest of their own rates, where they all fit as
// they are. Does not fit (fits false) where even fit_lowest_rate gives more than
// either, or there is no sound.
fit_result fit_rate(const std::vector<fit_sound>& sounds, uint64_t budget, array_bytes bytes,
                    uint64_t largest_object = UINT64_MAX);
