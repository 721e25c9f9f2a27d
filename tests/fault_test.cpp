// The command under faults: killed halfway through, and headers that declare far
// more than the file holds.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "support.h"

using support::expected_text;
using support::read_file;
using support::run;
using support::wave_bytes;
using support::not_normal;
using support::wave_layout;

namespace {

const std::string romtone = ROMTONE_BIN;

// The size of the first temporary text file in dir, or -1 while there is none.
long temporary_size(const support::scratch& dir)
{
    for (const auto& name : dir.entries()) {
        struct stat info;
        if (name.rfind(".romtone-", 0) == 0 && stat(dir.path(name).c_str(), &info) == 0) return long(info.st_size);
    }
    return -1;
}

TEST(Fault, AConversionKilledHalfwayLeavesTheOldOutputUnchanged)
{
    support::scratch dir;
    const std::string input = dir.path("big.wav");
    std::string samples(24 << 20, '\0');
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = char(i * 7);
    wave_layout layout;
    layout.data = std::move(samples);
    support::write_file(input, wave_bytes(layout));
    const std::string old_text = "an older conversion\n";
    support::write_file(input + ".txt", old_text);

    const pid_t child = fork();
    if (child == 0) {
        const int null_fd = open("/dev/null", O_RDWR);
        dup2(null_fd, 0), dup2(null_fd, 1), dup2(null_fd, 2);
        execl(romtone.c_str(), romtone.c_str(), input.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    // Kill it once a megabyte of the text (about 150 MB in all) is in the temporary file.
    int status = 0;
    bool exited = false;
    while (temporary_size(dir) < (1 << 20)) {
        if (waitpid(child, &status, WNOHANG) == child) {
            exited = true;
            break;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    ASSERT_FALSE(exited) << "romtone ended (status " << status << ") before it could be killed";
    kill(child, SIGKILL);
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    EXPECT_EQ(read_file(input + ".txt"), old_text);
}

// Headers that declare gigabytes on a file of a few dozen bytes.
struct huge_size {
    const char* name;
    std::string file;
    std::string message;          // empty: the conversion succeeds
    std::vector<uint8_t> values;  // the text it writes
};

std::vector<huge_size> huge_sizes()
{
    wave_layout three;
    three.data = "\x10\x20\x30";
    const std::string good = wave_bytes(three);
    std::string riff = good;
    riff.replace(4, 4, support::le32(0xFFFFFFFF));
    std::string format = good;
    format.replace(16, 4, support::le32(0xFFFFFFFF));
    wave_layout fact = three;
    fact.before_data = "fact" + support::le32(0xFFFFFFFF) + "1234";
    wave_layout data = three;
    data.data_size = 0xFFFFFFFF;
    // What sox and ffmpeg write to a pipe: neither size can be known in advance.
    std::string piped = wave_bytes(data);
    piped.replace(4, 4, support::le32(0xFFFFFFFF));
    wave_layout wide = three;
    wide.bits_per_sample = 0xFFFF;  // 8 KiB samples
    wide.block_align = 1;
    wide.data_size = 0xFFFFFFFF;
    wide.data = std::string(9000, '\x7f');
    return {
        {"riff_size", riff, "", {0x10, 0x20, 0x30}},
        {"format chunk size", format, not_normal, {}},
        {"fact size", wave_bytes(fact), not_normal, {}},
        {"data_size", wave_bytes(data), "", {0x10, 0x20, 0x30}},
        {"riff_size and data_size", piped, "", {0x10, 0x20, 0x30}},
        {"data_size of 65535-bit samples", wave_bytes(wide), "", {0xff}},
    };
}

void PrintTo(const huge_size& h, std::ostream* os) { *os << h.name; }

class HugeSize : public testing::TestWithParam<huge_size> {};

// Memory is compared with a run on a file that declares only what it holds, under
// the same test process; an allocation sized by the header would show as gigabytes.
TEST_P(HugeSize, GivesWhatTheFileHoldsInMemoryThatDoesNotGrow)
{
    support::scratch dir;
    wave_layout plain;
    plain.data = "\x10\x20\x30";
    support::write_file(dir.path("plain.wav"), wave_bytes(plain));
    const auto baseline = run(romtone, {dir.path("plain.wav")});
    ASSERT_EQ(baseline.status, 0) << baseline.out << baseline.err;

    const std::string input = dir.path("huge.wav");
    support::write_file(input, GetParam().file);
    const auto result = run(romtone, {input});
    EXPECT_EQ(result.err, "");
    if (GetParam().message.empty()) {
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.status, 0);
        EXPECT_EQ(read_file(input + ".txt"), expected_text(GetParam().values));
    } else {
        EXPECT_EQ(result.out, GetParam().message);
        EXPECT_EQ(result.status, 1);
        EXPECT_FALSE(support::exists(input + ".txt"));
    }
    EXPECT_LT(result.peak_rss_kb, baseline.peak_rss_kb + 32 * 1024)
        << "baseline " << baseline.peak_rss_kb << " KiB";
}

INSTANTIATE_TEST_SUITE_P(Headers, HugeSize, testing::ValuesIn(huge_sizes()), support::case_name());

}  // namespace
