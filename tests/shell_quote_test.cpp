// romtone-info's shell quoting in-process: each name as the suggested command gives it
// on either system, and on POSIX systems what sh itself makes of it: the very name.
#include <gtest/gtest.h>

#include <cstdio>

#include "shell_quote.h"
#include "support.h"

namespace {

struct quoted_name {
    const char* name;
    std::string posix;    // as sh is given it
    std::string windows;  // as cmd and PowerShell are given it, or why not
};

void PrintTo(const quoted_name& q, std::ostream* os) { *os << q.name; }

// Windows' side ends with "!" where no command is given: then it is why not.
const quoted_name quoted_names[] = {
    {"beep.wav", "./beep.wav", "\"./beep.wav\""},
    {"-n.wav", "./-n.wav", "\"./-n.wav\""},
    {"./-n.wav", "./-n.wav", "\"./-n.wav\""},
    {"../up.wav", "../up.wav", "\"../up.wav\""},
    {".hidden.wav", "./.hidden.wav", "\"./.hidden.wav\""},
    {"/abs/b.wav", "/abs/b.wav", "\"/abs/b.wav\""},
    {"|cmd", "'./|cmd'", "\"./|cmd\""},
    {"http://host/x.wav", "./http://host/x.wav", "\"./http://host/x.wav\""},
    {"it's a b.wav", "'./it'\\''s a b.wav'", "\"./it's a b.wav\""},
    {"*.wav", "'./*.wav'", "\"./*.wav\""},
    {"a&b;c.wav", "'./a&b;c.wav'", "\"./a&b;c.wav\""},
    {".\\x.wav", "'./.\\x.wav'", "\".\\x.wav\""},
    {"C:\\x.wav", "'./C:\\x.wav'", "\"C:\\x.wav\""},
    {"%PATH%.wav", "./%PATH%.wav", "cmd expands the % in its name, even in quotes!"},
    {"$(New-Item pwned).wav", "'./$(New-Item pwned).wav'", "PowerShell expands the $ in its name, even in double quotes!"},
    {"a`nb.wav", "'./a`nb.wav'", "PowerShell takes the ` in its name for an escape, even in double quotes!"},
    {"a\xE2\x80\x9C.wav", "'./a\xE2\x80\x9C.wav'",
     "PowerShell takes the curly double quote in its name for a straight one!"},
};

class Quoted : public testing::TestWithParam<quoted_name> {};

std::string quoted(const support::scratch& dir, const char* name)
{
    FILE* const out = std::fopen(dir.path("quoted").c_str(), "w+b");
    EXPECT_NE(out, nullptr);
    if (out == nullptr) return "";
    shell_quote(out, name);
    std::fclose(out);
    return support::read_file(dir.path("quoted"));
}

TEST_P(Quoted, IsGivenToTheShellAsTheVeryName)
{
    support::scratch dir;
    const quoted_name& c = GetParam();
    const bool windows = support::text_line_end == std::string("\r\n");
    const std::string expected = windows ? c.windows : c.posix;
    const char* const refusal = shell_refusal(c.name);
    if (expected.ends_with("!")) {
        EXPECT_EQ(refusal == nullptr ? "" : refusal, expected.substr(0, expected.size() - 1));
        return;
    }
    EXPECT_EQ(refusal, nullptr) << refusal;
    const std::string given = quoted(dir, c.name);
    EXPECT_EQ(given, expected);
    if (windows) return;  // romtone_win32_test has cmd run the whole command
    // sh takes it as one word, which names the file from here as the name does.
    const std::string name = c.name;
    const std::string from_here = name.starts_with('/') || name.starts_with("./") || name.starts_with("../") ? name : "./" + name;
    EXPECT_EQ(support::run("/bin/sh", {"-c", "printf '%s|' " + given}).out, from_here + "|");
}

INSTANTIATE_TEST_SUITE_P(Names, Quoted, testing::ValuesIn(quoted_names),
                         [](const testing::TestParamInfo<quoted_name>& info) { return support::test_name(info.param.name); });

}  // namespace
