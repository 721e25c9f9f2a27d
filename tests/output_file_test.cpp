// The output file in-process: a complete text replaces the output, anything else
// leaves it as it was, an output that holds the text already is left alone, no close
// leaves a temporary file, and outputs that cannot be written are refused before any
// text.
#include "output_file.h"

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>

#include <gtest/gtest.h>

#include "support.h"

#ifndef _WIN32
#include <unistd.h>
#endif

using support::read_file;
using support::with_line_end;

namespace {

const std::string new_text = "the new text\n";

struct close_case {
    const char* name;
    std::optional<std::string> before;  // the output's bytes before the run; none: no output
    bool complete, keep_same;
    bool replaced;  // output_close then says true and the output holds the new text
};

void PrintTo(const close_case& c, std::ostream* os) { *os << c.name; }

class OutputClose : public testing::TestWithParam<close_case> {};

TEST_P(OutputClose, ReplacesTheOutputOnlyWithACompleteTextAndLeavesNoTemporaryFile)
{
    const close_case& c = GetParam();
    support::scratch dir;
    const std::string output = dir.path("out.txt");
    if (c.before) support::write_file(output, *c.before);
    FILE* const out = output_open(output.c_str());
    ASSERT_NE(out, nullptr);
    // The text is written in text mode: "\n" reaches the file as the system's line end.
    std::fputs(new_text.c_str(), out);
    EXPECT_EQ(output_close(c.complete, c.keep_same), c.replaced);
    if (c.replaced) {
        EXPECT_EQ(read_file(output), with_line_end(new_text));
    } else if (c.before) {
        EXPECT_EQ(read_file(output), *c.before);
    }
    const bool output_left = c.replaced || c.before.has_value();
    EXPECT_EQ(dir.entries(), output_left ? std::vector<std::string>{"out.txt"} : std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    Closes, OutputClose,
    testing::Values(close_case{"a new output", std::nullopt, true, false, true},
                    close_case{"a new output left incomplete", std::nullopt, false, false, false},
                    close_case{"an older output", "an older text\n", true, false, true},
                    close_case{"an older output, the text incomplete", "an older text\n", false, false, false},
                    close_case{"an older output, kept where the same", "an older text\n", true, true, true},
                    close_case{"an older output, kept where the same, the text incomplete", "an older text\n",
                               false, true, false},
                    close_case{"a longer output that begins with the text", with_line_end(new_text) + "and more\n",
                               true, true, true}),
    support::case_name());

// An output that holds these very bytes is left as it is, its time too, so that a build
// tool sees no change; one that differs is replaced.
TEST(OutputFile, AnOutputThatHoldsTheTextAlreadyKeepsItsTime)
{
    support::scratch dir;
    const std::string output = dir.path("out.txt");
    const auto an_hour_ago = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    for (const bool same : {true, false}) {
        SCOPED_TRACE(same ? "the same text" : "another text");
        support::write_file(output, same ? with_line_end(new_text) : "another text\n");
        std::filesystem::last_write_time(support::fs_path(output), an_hour_ago);
        // As the file system keeps it, to its own precision.
        const auto before = std::filesystem::last_write_time(support::fs_path(output));
        FILE* const out = output_open(output.c_str());
        ASSERT_NE(out, nullptr);
        std::fputs(new_text.c_str(), out);
        ASSERT_TRUE(output_close(true, true));
        EXPECT_EQ(read_file(output), with_line_end(new_text));
        EXPECT_EQ(std::filesystem::last_write_time(support::fs_path(output)) == before, same);
        EXPECT_EQ(dir.entries(), std::vector<std::string>{"out.txt"});
    }
}

// A name that cannot be an output is refused by output_open, which then leaves the
// folder as it was.
TEST(OutputFile, AnOutputThatCannotBeWrittenIsRefusedBeforeAnyText)
{
    support::scratch dir;
    std::filesystem::create_directory(support::fs_path(dir.path("folder")));
    for (const std::string& name : {std::string("folder"), std::string("missing/out.txt")}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(output_open(dir.path(name).c_str()), nullptr);
        EXPECT_EQ(dir.entries(), std::vector<std::string>{"folder"});
        EXPECT_TRUE(support::entries_of(dir.path("folder")).empty());
    }
}

#ifndef _WIN32

mode_t mode_of(const std::string& path)
{
    struct stat file;
    return lstat(path.c_str(), &file) == 0 ? file.st_mode : 0;
}

// What each kind of output becomes: a replaced file keeps its permission bits; a new
// output, and a link, whose target is left as it was, get a new file's, and a pipe in
// the output's place is replaced without being read, without waiting for a writer.
TEST(OutputFile, AReplacedFileKeepsItsModeAndAnythingElseGivesANewFile)
{
    support::scratch dir;
    const std::string output = dir.path("out.txt"), target = dir.path("target.txt");
    struct umask_set {
        mode_t before = umask(027);
        ~umask_set() { umask(before); }
    } mask;
    const struct {
        const char* name;
        std::function<void()> make;  // the output before
        mode_t mode;
    } kinds[] = {
        {"no output", [] {}, 0640},
        {"a file",
         [&] {
             support::write_file(output, "older\n");
             chmod(output.c_str(), 0604);
         },
         0604},
        {"a link", [&] { symlink(target.c_str(), output.c_str()); }, 0640},
        {"a pipe", [&] { mkfifo(output.c_str(), 0666); }, 0640},
    };
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.name);
        support::write_file(target, "the target\n");
        ASSERT_EQ(chmod(target.c_str(), 0666), 0);
        std::filesystem::remove(output);
        kind.make();
        FILE* const out = output_open(output.c_str());
        ASSERT_NE(out, nullptr);
        std::fputs(new_text.c_str(), out);
        EXPECT_TRUE(output_close(true, true));
        EXPECT_TRUE(S_ISREG(mode_of(output)));
        EXPECT_EQ(mode_of(output) & 07777, kind.mode);
        EXPECT_EQ(read_file(output), new_text);
        EXPECT_EQ(read_file(target), "the target\n");
        EXPECT_EQ(mode_of(target) & 07777, 0666u);
        EXPECT_EQ(dir.entries(), (std::vector<std::string>{"out.txt", "target.txt"}));
    }
}

#endif

}  // namespace
