// One channel of floats from one sample rate to another, by libsoxr, which is loaded
// when the first resampler is made and reached only here.
//
//     resampler* rate = resampler_open(44100, 8000, error);
//     size_t taken, made;
//     resampler_run(rate, in, count, taken, out, room, made, error);  // again until taken == count
//     resampler_run(rate, nullptr, 0, taken, out, room, made, error); // the end: again until made == 0
//     resampler_close(rate);
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

struct resampler;

// Whether the rates are ones resampler_open takes, as far as can be told before
// loading libsoxr; false, with error saying why, where they are more than 256 times apart.
bool resampler_takes(uint32_t from_rate, uint32_t to_rate, std::string& error);
// Returns null, with error saying why, when libsoxr cannot be loaded or refuses the
// rates, or they are more than 256 times apart.
resampler* resampler_open(uint32_t from_rate, uint32_t to_rate, std::string& error);
// Takes up to count samples of in (taken says how many; in null: the input has ended)
// and gives up to room resampled ones in out (made). The output keeps the input's
// timing: the filter's delay is taken out. False, with error, where libsoxr fails.
bool resampler_run(resampler* rate, const float* in, size_t count, size_t& taken, float* out, size_t room,
                   size_t& made, std::string& error);
void resampler_close(resampler* rate);
