// The suggested sox line for files whose names are chosen against the user who
// pastes it: run by dash, it makes the copy of that file alone.
#include <algorithm>
#include <filesystem>

#include <gtest/gtest.h>

#include "interop.h"
#include "support.h"

using interop::shell_in;
using support::lines_of;
using support::read_file;
using support::run;

namespace {

// Names chosen against the user who pastes the suggested line, each of a stereo
// file given from the folder it is in: run by dash (Debian's sh), the line makes the
// copy of that very file, beside it, and touches nothing else. Names with control
// characters get no command.
struct hostile_name {
    const char* name;
    std::string file;
    std::vector<std::string> others;  // files that the name could be taken for
    std::string copy;                 // empty: no command is printed
};

void PrintTo(const hostile_name& h, std::ostream* os) { *os << h.name; }

const hostile_name hostile_names[] = {
    {"an option", "-n.wav", {}, "-n-pcm.wav"},
    {"the sound card", "-d.wav", {}, "-d-pcm.wav"},
    {"standard input", "-", {}, "--pcm.wav"},
    {"a command", "|touch pwned;cat st.wav", {"st.wav"}, "|touch pwned;cat st-pcm.wav"},
    {"a glob", "[ab].wav", {"a.wav", "b.wav"}, "[ab]-pcm.wav"},
    {"a URL", "http:/127.0.0.1:9/x.wav", {}, "http:/127.0.0.1:9/x-pcm.wav"},
    {"command substitution", "$(touch pwned).wav", {}, "$(touch pwned)-pcm.wav"},
    {"backticks and quotes", "`touch pwned`'\"'.wav", {}, "`touch pwned`'\"'-pcm.wav"},
    {"a variable", "%PATH%$HOME.wav", {}, "%PATH%$HOME-pcm.wav"},
    {"not UTF-8", "\xff\xfe.wav", {}, "\xff\xfe-pcm.wav"},
    {"a copy that exists", "st.wav", {"st-pcm.wav"}, "st-pcm-2.wav"},
    {"a newline", "two\nlines.wav", {}, ""},
    {"an escape", "\x1b[2K\rok.wav", {}, ""},
};

class HostileName : public testing::TestWithParam<hostile_name> {};

TEST_P(HostileName, ThePastedLineMakesTheCopyOfThatFileAlone)
{
    REQUIRE_TOOL("sox");
    support::scratch dir;
    const hostile_name& h = GetParam();
    ASSERT_EQ(shell_in(dir, "sox -n -r 8000 -b 16 -c 2 made.wav synth 0.05 sine 440").status, 0);
    const std::string made = read_file(dir.path("made.wav"));
    std::filesystem::remove(dir.path("made.wav"));
    const size_t slash = h.file.rfind('/');
    if (slash != std::string::npos) std::filesystem::create_directories(dir.path(h.file.substr(0, slash)));
    support::write_file(dir.path(h.file), made);
    for (const auto& other : h.others) support::write_file(dir.path(other), "another file\n");
    const auto before = support::entries_of(dir.dir);

    std::vector<std::string> from_folder = {"-c", "cd \"$1\" && shift && exec \"$@\"", "sh", dir.dir};
    for (const auto& word : support::romtone_info_command()) from_folder.push_back(word);
    from_folder.push_back(h.file);
    const auto info = run("/bin/sh", from_folder);
    EXPECT_EQ(info.status, 1);
    const auto lines = lines_of(info.out);
    ASSERT_EQ(lines.size(), h.copy.empty() ? 2u : 3u) << info.out;
    if (h.copy.empty()) {
        EXPECT_EQ(lines[1], "  no command: its name holds a control character");
        return;
    }
    const auto pasted = run("/bin/sh", {"-c", "cd \"$1\" && " + lines[1], "sh", dir.dir});
    ASSERT_EQ(pasted.status, 0) << lines[1] << pasted.err;
    auto after = before;
    if (slash == std::string::npos) after.push_back(h.copy);
    std::sort(after.begin(), after.end());
    EXPECT_EQ(support::entries_of(dir.dir), after) << lines[1];
    EXPECT_EQ(read_file(dir.path(h.file)), made);
    for (const auto& other : h.others) EXPECT_EQ(read_file(dir.path(other)), "another file\n") << other;
    EXPECT_EQ(support::run_romtone({dir.path(h.copy)}).status, 0) << h.copy;
    // romtone-sounds' line, pasted too, writes the sound's C file alone, of the copy's values.
    const auto written = run("/bin/sh", {"-c", "cd \"$1\" && " + interop::with_sounds_under_test(lines[2]), "sh", dir.dir});
    ASSERT_EQ(written.status, 0) << lines[2] << written.out;
    EXPECT_EQ(interop::values_written(dir.dir), interop::values_in(read_file(dir.path(h.copy) + ".txt"))) << lines[2];
    EXPECT_EQ(read_file(dir.path(h.file)), made);
}

INSTANTIATE_TEST_SUITE_P(Names, HostileName, testing::ValuesIn(hostile_names), support::case_name());

}  // namespace
