// The fit: the bytes, all together and of each array, only grow with the rate, so the
// highest rate within both limits is found by halving the range between
// fit_lowest_rate and the highest own rate.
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

namespace {

// The largest one array at rate.
uint64_t largest_bytes(const std::vector<fit_sound>& sounds, uint32_t rate, array_bytes bytes)
{
    uint64_t largest = 0;
    for (const fit_sound& sound : sounds)
        largest = std::max(largest, bytes(shaped_frames(sound.frames, sound.rate, fitted_rate(sound, rate))));
    return largest;
}

// The sounds at rate, and whether they keep both limits.
fit_result fit_at(const std::vector<fit_sound>& sounds, uint32_t rate, uint64_t budget, array_bytes bytes,
                  uint64_t largest_object)
{
    const uint64_t total = fitted_bytes(sounds, rate, bytes);
    const uint64_t largest = largest_bytes(sounds, rate, bytes);
    return {total <= budget && largest <= largest_object, rate, total, largest};
}

}  // namespace

fit_result fit_rate(const std::vector<fit_sound>& sounds, uint64_t budget, array_bytes bytes, uint64_t largest_object)
{
    uint32_t highest = 0;
    for (const fit_sound& sound : sounds) highest = std::max(highest, sound.rate);
    const fit_result lowest = fit_at(sounds, fit_lowest_rate, budget, bytes, largest_object);
    if (sounds.empty() || !lowest.fits) return {false, fit_lowest_rate, lowest.bytes, lowest.largest};
    if (highest <= fit_lowest_rate) return {true, highest, lowest.bytes, lowest.largest};
    // They fit at low, and the answer lies in [low, high].
    uint32_t low = fit_lowest_rate;
    uint32_t high = highest;
    while (low < high) {
        const uint32_t middle = low + (high - low + 1) / 2;
        if (fit_at(sounds, middle, budget, bytes, largest_object).fits) low = middle;
        else high = middle - 1;
    }
    return fit_at(sounds, low, budget, bytes, largest_object);
}
