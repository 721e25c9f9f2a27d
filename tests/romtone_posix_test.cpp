// The command through the real binary, with what POSIX systems give: permission bits,
// file-size limits and long paths.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "support.h"

using support::expected_text;
using support::read_file;
using support::run_romtone;
using support::wave_bytes;
using support::mono8;
using support::wave_layout;

namespace {

TEST(Command, ReplacesAnExistingOutputKeepingItsMode)
{
    support::scratch dir;
    const std::string input = dir.path("s.wav");
    support::write_file(input, wave_bytes(mono8("\x01\x02")));
    support::write_file(input + ".txt", std::string(5000, 'x'));
    chmod((input + ".txt").c_str(), 0640);
    ASSERT_EQ(run_romtone({input}).status, 0);
    EXPECT_EQ(read_file(input + ".txt"), expected_text({1, 2}));
    struct stat info;
    ASSERT_EQ(stat((input + ".txt").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
}

TEST(Command, NewOutputGetsTheModeOfAnOrdinaryNewFile)
{
    support::scratch dir;
    const std::string input = dir.path("s.wav");
    support::write_file(input, wave_bytes(mono8("\x01")));
    const mode_t mask = umask(022);
    const auto result = run_romtone({input});
    umask(mask);
    ASSERT_EQ(result.status, 0);
    struct stat info;
    ASSERT_EQ(stat((input + ".txt").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0644u);
}

TEST(Command, AFailedWriteKeepsTheOldOutputAndLeavesNoTemporaryFile)
{
    support::scratch dir;
    const std::string input = dir.path("s.wav");
    support::write_file(input, wave_bytes(mono8(std::string(40000, '\x33'))));
    const std::string old_text = "an older conversion\n";
    support::write_file(input + ".txt", old_text);
    const auto result = run_romtone({input}, 100000);  // room for the input, not for the text
    EXPECT_EQ(result.out, support::cannot_write);
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(read_file(input + ".txt"), old_text);
    EXPECT_EQ(dir.entries(), (std::vector<std::string>{"s.wav", "s.wav.txt"}));
}

TEST(Command, LongPathsWorkAndNamesTheSystemRefusesAreRefused)
{
    support::scratch dir;
    std::string folder = dir.dir;
    for (int depth = 0; depth < 3; ++depth) {
        folder += "/" + std::string(100, 'd');
        mkdir(folder.c_str(), 0755);
    }
    const std::string long_path = folder + "/" + std::string(200, 's') + ".wav";
    ASSERT_GT(long_path.size(), 260u);
    support::write_file(long_path, wave_bytes(mono8("\x05")));
    auto result = run_romtone({long_path});
    EXPECT_EQ(result.status, 0) << result.out;
    EXPECT_EQ(read_file(long_path + ".txt"), expected_text({5}));

    // A name of 252 bytes is a valid input, but with ".txt" it exceeds what a name may be.
    const std::string longest = dir.path(std::string(248, 'n') + ".wav");
    support::write_file(longest, wave_bytes(mono8("\x05")));
    result = run_romtone({longest});
    EXPECT_EQ(result.out, support::cannot_open);
    EXPECT_EQ(result.status, 1);
}

}  // namespace
