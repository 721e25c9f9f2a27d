// The command run in-process through romtone_main: its result, its message, and the
// input closed on every path.
#include "romtone.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "support.h"
#include "wave_state.h"

using support::wave_bytes;
using support::wave_layout;

using namespace romtone;

namespace {

// In-process, standard output is captured into a file that is read back in text mode,
// so the messages are compared as the command defines them, with "\n".
struct run_case {
    const char* name;
    std::string input;         // the file's bytes; empty: no file
    bool output_is_a_folder;
    int status;
    std::string message;
};

void PrintTo(const run_case& c, std::ostream* os) { *os << c.name; }

std::vector<run_case> run_cases()
{
    wave_layout mono;
    mono.data = "\x10\x20";
    wave_layout stereo = mono;
    stereo.channels = 2;
    return {
        {"converted", wave_bytes(mono), false, 0, ""},
        {"no such file", "", false, 1, message_not_normal},
        {"not a wave file", "RIFX", false, 1, message_not_normal},
        {"two channels", wave_bytes(stereo), false, 1, message_not_single},
        {"output is a folder", wave_bytes(mono), true, 1, message_cannot_open},
    };
}

class InProcess : public testing::TestWithParam<run_case> {};

TEST_P(InProcess, ReturnsItsStatusAndClosesTheInput)
{
    const auto& c = GetParam();
    support::scratch dir;
    std::string input = dir.path("in.wav");
    if (!c.input.empty()) support::write_file(input, c.input);
    if (c.output_is_a_folder) std::filesystem::create_directory(input + ".txt");
    char program[] = "romtone";
    char* argv[] = {program, input.data(), nullptr};
    testing::internal::CaptureStdout();
    const int status = romtone_main(2, argv);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), c.message);
    EXPECT_EQ(status, c.status);
    EXPECT_EQ(in_stream, nullptr) << "the input was left open";
}

INSTANTIATE_TEST_SUITE_P(Runs, InProcess, testing::ValuesIn(run_cases()), support::case_name());

TEST(InProcess, ArgumentCountsOtherThanOneGiveTheUsage)
{
    char program[] = "romtone", a[] = "a.wav", b[] = "b.wav";
    char* argv[] = {program, a, b, nullptr};
    for (const int argc : {1, 3}) {
        testing::internal::CaptureStdout();
        EXPECT_EQ(romtone_main(argc, argv), 1);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), message_usage);
    }
}

}  // namespace
