// romtone-sounds turned against its user where only POSIX systems can be: a file
// named with control characters, and a limit to a file's size.
#include <gtest/gtest.h>

#include "support.h"

using support::mono8;
using support::wave_bytes;

namespace {

// A 0 Hz sound named to write "rm -rf ~" to the terminal's clipboard (OSC 52): the
// name is shown escaped.
TEST(HostilePosix, ANameIsShownEscaped)
{
    support::scratch dir;
    support::wave_layout silent = mono8("ab");
    silent.sample_rate = 0;
    const std::string path = dir.path("\x1b]52;c;cm0gLXJmIH4K\x07.wav");
    support::write_file(path, wave_bytes(silent));
    const auto result = support::run_romtone_sounds({dir.path("o"), path});
    EXPECT_EQ(result.err, "the sound " + dir.dir +
                              "/\\033]52;c;cm0gLXJmIH4K\\a.wav has a sample rate of 0 Hz, which no player can play\n");
    EXPECT_FALSE(support::exists(dir.path("o")));
}

// A write that fails says why, as the system words it.
TEST(HostilePosix, AFailedWriteSaysTheSystemsReason)
{
    support::scratch dir;
    support::write_file(dir.path("beep.wav"), wave_bytes(mono8(std::string(1000, 'a'))));
    const std::vector<std::string> command = support::romtone_sounds_command();
    std::vector<std::string> args(command.begin() + 1, command.end());
    args.insert(args.end(), {dir.path("o"), dir.path("beep.wav")});
    const auto result = support::run(command[0], args, 1024);
    EXPECT_EQ(result.err, "can't write the file " + dir.path("o/beep_wav.c") + ": file too large\n");
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(support::entries_of(dir.path("o")), std::vector<std::string>{});
}

}  // namespace
