// The inputs in fuzz/findings, each of which once made a command hang, crash or fail a
// check, through the three commands that read sounds: each answers within the time it
// allows libsndfile on a file of that size, with status 0 or 1, nothing on standard error but
// a refusal's own lines, and a refusal leaves nothing behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "sound_input.h"
#include "support.h"

namespace {

namespace fs = std::filesystem;

struct finding {
    std::string name;
};

std::vector<finding> findings()
{
    std::vector<finding> found;
    for (const auto& entry : fs::directory_iterator(ROMTONE_FINDINGS)) found.push_back({entry.path().filename().string()});
    std::sort(found.begin(), found.end(), [](const finding& a, const finding& b) { return a.name < b.name; });
    return found;
}

// What the process may take beyond libsndfile's time: its start (wine's included).
constexpr auto start_allowance = std::chrono::seconds(5);

void PrintTo(const finding& input, std::ostream* out) { *out << input.name; }

class Finding : public testing::TestWithParam<finding> {};

}  // namespace

TEST_P(Finding, EachCommandAnswersInTimeAndARefusalLeavesNothing)
{
    const std::string input = std::string(ROMTONE_FINDINGS) + "/" + GetParam().name;
    const auto bound = sound_time_allowed(static_cast<int64_t>(fs::file_size(input))) + start_allowance;
    // A file that made libsndfile loop is refused before libsndfile sees it.
    const bool hung = GetParam().name.rfind("hangs-", 0) == 0;
    const struct {
        const char* what;
        bool info;
        std::vector<std::string> options;
    } commands[] = {{"romtone-info", true, {}}, {"romtone-sounds", false, {}}, {"romtone-sounds --text", false, {"--text"}}};
    for (const auto& command : commands) {
        SCOPED_TRACE(command.what);
        const support::scratch dir;
        std::vector<std::string> args = command.options;
        if (command.info) {
            args.push_back(input);
        } else {
            args.push_back(dir.path("out"));
            args.push_back("s=" + input);
        }
        const auto start = std::chrono::steady_clock::now();
        const support::run_result run = command.info ? support::run_romtone_info(args) : support::run_romtone_sounds(args);
        EXPECT_LE(std::chrono::steady_clock::now() - start, bound);
        EXPECT_GE(run.status, 0) << run.out << run.err;
        EXPECT_LE(run.status, 1) << run.out << run.err;
        // What libsndfile's decoders print stays off the terminal: standard error holds
        // only a refusal's lines, each naming the sound but romtone's own line and the
        // commands romtone-info suggests.
        if (command.info || run.status == 0) {
            EXPECT_EQ(run.err, "");
        }
        for (const std::string& line : support::lines_of(run.err))
            EXPECT_TRUE(line.find(input) != std::string::npos || line.starts_with("  ") ||
                        support::with_line_end(line + "\n") == support::not_normal ||
                        support::with_line_end(line + "\n") == support::not_single ||
                        support::with_line_end(line + "\n") == support::cannot_read)
                << line;
        if (run.status == 1 && !command.info) {
            EXPECT_EQ(dir.entries(), std::vector<std::string>{});
        }
        if (hung) {
            EXPECT_EQ(run.status, 1) << run.out;
            // romtone-info suggests no romtone-sounds command for it.
            EXPECT_EQ(run.out.find("\n  romtone-sounds "), std::string::npos) << run.out;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Inputs, Finding, testing::ValuesIn(findings()), support::case_name());
