// The wave unit with what POSIX systems give: pipes made by mkfifo, and file-size limits.
#include <romtone/wave.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <thread>

#include <gtest/gtest.h>

#include "support.h"

using support::wave_bytes;
using support::wave_layout;

namespace {

// A chunk is passed over by seeking where the input can seek, and by reading where
// it cannot; either way the samples start right after it.
TEST(Reader, ChunksArePassedOverInFilesAndPipes)
{
    wave_layout layout;
    layout.data = "\x01\x02";
    layout.before_data = support::chunk("fact", std::string(200001, 'f'));
    layout.format_extra = std::string(70000, 'e');
    const std::string bytes = wave_bytes(layout);
    support::scratch dir;
    const std::string path = dir.path("in.wav");
    support::write_file(path, bytes);
    ASSERT_EQ(wave_open_read(path.c_str()).frame_count, 2u);
    EXPECT_EQ(wave_read_sample(), static_cast<int16_t>(0x81 << 8));
    wave_close_read();

    const std::string fifo = dir.path("pipe");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // Another thread feeds the pipe; opening it waits for the reader to open it too.
    std::thread writer([&] {
        std::FILE* feed = std::fopen(fifo.c_str(), "wb");
        std::fwrite(bytes.data(), 1, bytes.size(), feed);
        std::fclose(feed);
    });
    const wave_info info = wave_open_read(fifo.c_str());
    const int16_t first = wave_read_sample(), second = wave_read_sample();
    wave_close_read();
    writer.join();
    EXPECT_EQ(info.frame_count, 2u);
    EXPECT_EQ(first, static_cast<int16_t>(0x81 << 8));
    EXPECT_EQ(second, static_cast<int16_t>(0x82 << 8));
}

// Writes past a file-size limit fail; the close says so. In a child process, which
// exits with what wave_close_write returned.
TEST(Writer, ClosingReportsSamplesThatDidNotFit)
{
    support::scratch dir;
    const std::string path = dir.path("out.wav");
    const auto write_past_a_limit = [&] {
        signal(SIGXFSZ, SIG_IGN);
        const rlimit limit = {1000, 1000};
        setrlimit(RLIMIT_FSIZE, &limit);
        if (wave_open_write(path.c_str(), {8000, 16, 100000, 1}) != 1) std::_Exit(2);
        const std::vector<int16_t> samples(100000, 5);
        wave_write_samples(samples.data(), 100000);
        std::_Exit(wave_close_write());
    };
    EXPECT_EXIT(write_past_a_limit(), testing::ExitedWithCode(0), "") << "wave_close_write did not report the failed writes";
}

// Where the stream cannot seek back to the header, a count that differs is a failure.
TEST(Writer, APipeCannotBeGivenTheRightSizesLater)
{
    support::scratch dir;
    const std::string fifo = dir.path("pipe");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const int drain = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(drain, 0);
    for (const uint32_t written : {4u, 3u}) {
        ASSERT_EQ(wave_open_write(fifo.c_str(), {8000, 8, 4, 1}), 1);
        const int16_t samples[4] = {};
        wave_write_samples(samples, static_cast<int>(written));
        EXPECT_EQ(wave_close_write(), written == 4 ? 1 : 0) << written << " of 4 frames";
        char bytes[64];
        EXPECT_EQ(read(drain, bytes, sizeof bytes), 44 + static_cast<ssize_t>(written));
    }
    close(drain);
}

}  // namespace
