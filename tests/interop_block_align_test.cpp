// A header whose block align is not what its channel and sample width take: sox,
// ffmpeg and Python's wave count the data's values by the width, romtone counts its
// frames by the block align, and romtone-info gives both numbers.
#include <gtest/gtest.h>

#include "support.h"
#include "wave_cases.h"

namespace {

// The number a shell command prints, or -1.
long printed_number(const std::string& command)
{
    const auto result = support::shell(command);
    return result.status == 0 && !result.out.empty() ? std::stol(result.out) : -1;
}

TEST(BlockAlign, RomtoneInfoCountsTheDataAsOtherReadersDo)
{
    REQUIRE_TOOL("sox");
    REQUIRE_TOOL("ffmpeg");
    REQUIRE_TOOL("python3");
    support::scratch dir;
    const std::string input = dir.path("odd.wav");
    support::write_file(input, support::wave_bytes(support::block_align_of_two()));

    const long by_sox = printed_number("sox --i -s '" + input + "'");
    const long by_python =
        printed_number("python3 -c 'import sys, wave; print(wave.open(sys.argv[1]).getnframes())' '" + input + "'");
    const long by_ffmpeg = printed_number("ffmpeg -v error -i '" + input + "' -f u8 -c:a pcm_u8 - | wc -c");
    EXPECT_EQ(by_sox, 16);
    EXPECT_EQ(by_python, 16);
    EXPECT_EQ(by_ffmpeg, 16);

    const auto info = support::run_romtone_info({input});
    EXPECT_EQ(info.status, 0);
    EXPECT_NE(info.out.find(": romtone writes the first 8 of the data's " + std::to_string(by_sox) + " values"),
              std::string::npos)
        << info.out;
    ASSERT_EQ(support::run_romtone({input}).status, 0);
    EXPECT_EQ(support::read_file(input + ".txt"), support::expected_text({0x40, 0x41, 0x42, 0x43, 0x44, 0x45, 0x46, 0x47}));
}

}  // namespace
