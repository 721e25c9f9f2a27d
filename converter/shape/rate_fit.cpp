// The fit: the bytes only grow with the rate, so the highest rate within the budget is
// found by halving the range between fit_lowest_rate and the highest own rate.
#include "rate_fit.h"

#include <algorithm>

#include "shape.h"

uint64_t pcm8_bytes(uint64_t frames) { return frames; }

uint32_t fitted_rate(const fit_sound& sound, uint32_t rate) { return std::min(sound.rate, rate); }

uint64_t fitted_bytes(const std::vector<fit_sound>& sounds, uint32_t rate, array_bytes bytes)
{
    uint64_t total = 0;
    for (const fit_sound& sound : sounds) {
        const uint64_t frames = shaped_frames(sound.frames, sound.rate, fitted_rate(sound, rate));
        total += std::min(bytes(frames), UINT64_MAX - total);
    }
    return total;
}

fit_result fit_rate(const std::vector<fit_sound>& sounds, uint64_t budget, array_bytes bytes)
{
    uint32_t highest = 0;
    for (const fit_sound& sound : sounds) highest = std::max(highest, sound.rate);
    const uint64_t lowest_bytes = fitted_bytes(sounds, fit_lowest_rate, bytes);
    if (sounds.empty() || lowest_bytes > budget) return {false, fit_lowest_rate, lowest_bytes};
    if (highest <= fit_lowest_rate) return {true, highest, lowest_bytes};
    // They fit at low, and the answer lies in [low, high].
    uint32_t low = fit_lowest_rate;
    uint32_t high = highest;
    while (low < high) {
        const uint32_t middle = low + (high - low + 1) / 2;
        if (fitted_bytes(sounds, middle, bytes) <= budget) low = middle;
        else high = middle - 1;
    }
    return {true, low, fitted_bytes(sounds, low, bytes)};
}
