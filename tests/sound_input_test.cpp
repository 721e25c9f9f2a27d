// libsndfile and libsoxr loaded and used on every system (on Windows, the DLLs beside
// the programs): a stereo file written here read back as the mean of its channels, and
// resampled to the frames the count gives; standard error kept from the terminal
// around libsndfile's calls.
#include <chrono>
#include <cstring>
#include <thread>

#include <gtest/gtest.h>

#include "shape.h"
#include "shape_system.h"
#include "support.h"
#include "watchdog.h"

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
    value_store store;
    shape_report report;
    ASSERT_TRUE(shape_16bit(sound, options, store, report, error)) << error;
    const std::vector<uint8_t> bytes = store_bytes(store);
    std::vector<int16_t> samples(bytes.size() / 2);
    std::memcpy(samples.data(), bytes.data(), bytes.size());
    ASSERT_TRUE(shape_8bit(sound, options, store, report, error)) << error;
    std::vector<uint8_t> values = store_bytes(store);
    ASSERT_EQ(samples.size(), 1000u);
    ASSERT_EQ(values.size(), 1000u);
    for (int frame = 0; frame < 1000; ++frame) {
        const int sum = left(frame) + right(frame);
        EXPECT_EQ(samples[size_t(frame)], (sum + 1) >> 1) << frame;
        EXPECT_EQ(values[size_t(frame)], ((sum + 256) >> 9) + 128) << frame;
    }

    options.rate = 8000;
    ASSERT_TRUE(shape_8bit(sound, options, store, report, error)) << error;
    EXPECT_EQ(store.count, shaped_frames(1000, 22050, 8000));
    store_close(store);
    EXPECT_EQ(report.to_rate, 8000u);
    sound_close(sound);
    std::fclose(stream);
}

// A "LIST" chunk whose part declares 4 GiB less 16 bytes, which libsndfile would walk
// for ever where it meets one: as samples of a data chunk it is only samples.
TEST(SoundInput, ALoopingListAmongTheSamplesIsRead)
{
    const support::scratch dir;
    const std::string list = support::chunk("LIST", "INFO" + std::string("ISFT") + support::le32(0xfffffff0u) + "abcd");
    support::wave_layout layout;
    layout.bits_per_sample = 16;
    layout.data = std::string(64, '\0') + list + std::string(64, '\0');
    if (layout.data.size() % 2 != 0) layout.data += '\0';
    const std::string path = dir.path("list_in_samples.wav");
    support::write_file(path, support::wave_bytes(layout));
    FILE* const stream = std::fopen(path.c_str(), "rb");
    ASSERT_NE(stream, nullptr);
    std::string error;
    sound_input* sound = sound_open(stream, error);
    ASSERT_NE(sound, nullptr) << error;
    EXPECT_EQ(sound_count_frames(sound, error), int64_t(layout.data.size() / 2));
    sound_close(sound);
    std::fclose(stream);

    // The same chunk among the header's chunks is refused before libsndfile reads it.
    layout.before_data = list;
    layout.data = std::string(64, '\0');
    support::write_file(path, support::wave_bytes(layout));
    FILE* const again = std::fopen(path.c_str(), "rb");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(sound_open(again, error), nullptr);
    EXPECT_NE(error.find("LIST"), std::string::npos) << error;
    std::fclose(again);
}

// The watchdog ends the process with status 1 and its line once an armed deadline
// passes, and not once it is disarmed.
TEST(SoundInputWatchdog, EndsTheProcessOnlyPastAnArmedDeadline)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            watchdog_say("can't read the sound s.wav: ", stderr);
            watchdog_arm(std::chrono::steady_clock::now() + std::chrono::milliseconds(50), "it took too long\n");
            for (;;) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        },
        testing::ExitedWithCode(1), "^can't read the sound s.wav: it took too long\n$");
    watchdog_arm(std::chrono::steady_clock::now() + std::chrono::milliseconds(50), "it took too long\n");
    watchdog_disarm();
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    SUCCEED();
}

// What is written on standard error goes to the file while it is redirected, and no
// longer once it is restored; no descriptor is left open.
TEST(SoundInputStderr, GoesToTheFileUntilRestored)
{
    const int files = support::open_files();
    FILE* const file = scratch_stream();
    ASSERT_NE(file, nullptr);
    const int saved = stderr_redirect(file);
    ASSERT_GE(saved, 0);
    std::fputs("Note: Trying to resync...\n", stderr);
    stderr_restore(saved);
    std::fputs("(standard error is the test's again)\n", stderr);
    ASSERT_TRUE(stream_seek(file, 0, SEEK_SET));
    std::string printed(64, '\0');
    printed.resize(std::fread(printed.data(), 1, printed.size(), file));
    EXPECT_EQ(printed, "Note: Trying to resync...\n");
    std::fclose(file);
    EXPECT_EQ(support::open_files(), files);
}
