// libsndfile and libsoxr loaded and used on every system (on Windows, the DLLs beside
// the programs): a stereo file written here read back as the mean of its channels, and
// resampled to the frames the count gives.
#include <gtest/gtest.h>

#include "shape.h"
#include "support.h"

namespace {

// 1000 frames of 16-bit stereo at 22050 Hz, each channel a ramp of its own.
std::string stereo_file(const support::scratch& dir)
{
    support::wave_layout layout;
    layout.channels = 2;
    layout.bits_per_sample = 16;
    layout.sample_rate = 22050;
    for (int frame = 0; frame < 1000; ++frame) {
        layout.data += support::le16(uint16_t(frame * 61 - 30000));
        layout.data += support::le16(uint16_t(20000 - frame * 37));
    }
    const std::string path = dir.path("stereo.wav");
    support::write_file(path, support::wave_bytes(layout));
    return path;
}

int left(int frame) { return int16_t(uint16_t(frame * 61 - 30000)); }
int right(int frame) { return int16_t(uint16_t(20000 - frame * 37)); }

}  // namespace

TEST(SoundInput, ReadsAStereoFileAsTheMeanOfItsChannels)
{
    const support::scratch dir;
    FILE* const stream = std::fopen(stereo_file(dir).c_str(), "rb");
    ASSERT_NE(stream, nullptr);
    std::string error;
    sound_input* sound = sound_open(stream, error);
    if (sound == nullptr && error.find("cannot load") == 0) GTEST_SKIP() << error;
    ASSERT_NE(sound, nullptr) << error;
    EXPECT_EQ(sound_described(sound).channels, 2u);
    EXPECT_EQ(sound_count_frames(sound, error), 1000);

    shape_options options;
    options.dither = false;
    std::vector<int16_t> samples;
    std::vector<uint8_t> values;
    shape_report report;
    ASSERT_TRUE(shape_16bit(sound, options, samples, report, error)) << error;
    ASSERT_TRUE(shape_8bit(sound, options, values, report, error)) << error;
    ASSERT_EQ(samples.size(), 1000u);
    ASSERT_EQ(values.size(), 1000u);
    for (int frame = 0; frame < 1000; ++frame) {
        const int sum = left(frame) + right(frame);
        EXPECT_EQ(samples[size_t(frame)], (sum + 1) >> 1) << frame;
        EXPECT_EQ(values[size_t(frame)], ((sum + 256) >> 9) + 128) << frame;
    }

    options.rate = 8000;
    ASSERT_TRUE(shape_8bit(sound, options, values, report, error)) << error;
    EXPECT_EQ(values.size(), shaped_frames(1000, 22050, 8000));
    EXPECT_EQ(report.to_rate, 8000u);
    sound_close(sound);
    std::fclose(stream);
}
