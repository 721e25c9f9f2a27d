// The fit's search and the frames it counts, and a library that cannot be loaded:
// nothing here needs the sound libraries or another program.
#include <gtest/gtest.h>

#include "rate_fit.h"
#include "shape.h"
#include "shape_system.h"
#include "support.h"

namespace {

// IMA ADPCM's mono blocks: 505 samples in 256 bytes, and a last block of n samples in
// 4 + 4 * ceil((n - 1) / 8).
uint64_t ima_bytes(uint64_t frames)
{
    const uint64_t last = frames % 505;
    return frames / 505 * 256 + (last == 0 ? 0 : 4 + 4 * ((last - 1 + 7) / 8));
}

struct fit_case {
    const char* name;
    std::vector<fit_sound> sounds;
    uint64_t budget;
    array_bytes bytes;
};

void PrintTo(const fit_case& c, std::ostream* os) { *os << c.name; }

class FitRate : public testing::TestWithParam<fit_case> {};

// The rate found is the highest within the budget: one more hertz passes it, unless
// every sound is at its own rate already.
TEST_P(FitRate, IsTheHighestRateWithinTheBudget)
{
    const fit_case& c = GetParam();
    const fit_result fit = fit_rate(c.sounds, c.budget, c.bytes);
    ASSERT_TRUE(fit.fits);
    EXPECT_GE(fit.rate, fit_lowest_rate);
    EXPECT_EQ(fit.bytes, fitted_bytes(c.sounds, fit.rate, c.bytes));
    EXPECT_LE(fit.bytes, c.budget);
    uint32_t highest = 0;
    for (const fit_sound& sound : c.sounds) highest = std::max(highest, sound.rate);
    if (fit.rate < highest) EXPECT_GT(fitted_bytes(c.sounds, fit.rate + 1, c.bytes), c.budget);
    else EXPECT_EQ(fit.rate, highest);
}

// A 2.4 s voice at 22050 Hz and a 1 s chord at 44100 Hz on an Uno's 32 KiB, 8 bits or IMA.
const fit_case fit_cases[] = {
    {"voice and chord, 8 bits", {{53022, 22050}, {44100, 44100}}, 30000, pcm8_bytes},
    {"voice and chord, IMA", {{53022, 22050}, {44100, 44100}}, 30000, ima_bytes},
    {"all at their own rates", {{8000, 8000}, {100, 11025}}, 1000000, pcm8_bytes},
    {"a budget met to the byte", {{8000, 8000}}, 6000, pcm8_bytes},
    {"one sound below the lowest rate", {{3000, 3000}, {44100, 44100}}, 10000, pcm8_bytes},
    {"one frame", {{1, 44100}}, 1, pcm8_bytes},
};

INSTANTIATE_TEST_SUITE_P(Cases, FitRate, testing::ValuesIn(fit_cases), support::case_name());

// Below 4000 Hz speech stops being understood: such a fit is refused, with the bytes
// the sounds take at 4000 Hz.
TEST(FitRate, RefusesBelowTheLowestRate)
{
    const std::vector<fit_sound> sounds = {{441000, 44100}, {3000, 3000}};
    const fit_result fit = fit_rate(sounds, 42999, pcm8_bytes);
    EXPECT_FALSE(fit.fits);
    EXPECT_EQ(fit.rate, 4000u);
    EXPECT_EQ(fit.bytes, 40000u + 3000u);
    EXPECT_TRUE(fit_rate(sounds, 43000, pcm8_bytes).fits);
    EXPECT_FALSE(fit_rate({}, 1000, pcm8_bytes).fits);
}

// The nearest whole number of frames, half up, and at least one for a sound that has one.
TEST(ShapedFrames, AreTheNearestWholeNumberAtTheNewRate)
{
    const struct {
        uint64_t frames;
        uint32_t from, to;
        uint64_t expected;
    } cases[] = {
        {22050, 44100, 8000, 4000}, {5, 2, 3, 8},     {7, 3, 2, 5},    {53022, 22050, 5600, 13466},
        {1, 44100, 8000, 1},        {0, 44100, 8000, 0}, {123, 8000, 8000, 123},
        {UINT64_MAX / 2, 1, 48000, UINT64_MAX},
    };
    for (const auto& c : cases)
        EXPECT_EQ(shaped_frames(c.frames, c.from, c.to), c.expected) << c.frames << " at " << c.from << " to " << c.to;
}

// A library that cannot be loaded is a failure that says which and what to install.
TEST(LibraryLoad, SaysWhichLibraryIsMissingAndWhatToInstall)
{
    const library_names missing = {"libromtone-missing.so.9", "romtone-missing-9.dll", "romtone-missing9"};
    std::string error;
    EXPECT_EQ(library_load(missing, error), nullptr);
    EXPECT_NE(error.find(library_file(missing)), std::string::npos) << error;
}

}  // namespace
