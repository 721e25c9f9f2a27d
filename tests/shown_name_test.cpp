// Shown names in-process: every byte that could steer a terminal comes out escaped as
// C writes it, the rest as it is, and the answer says whether anything was escaped.
#include "shown_name.h"

#include <clocale>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "support.h"

#ifndef _WIN32
#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>
#endif

namespace {

struct shown {
    std::string name, as_shown;
    bool as_is;
};

// What put_name writes to out, read back through in, and its answer.
std::string put_and_read(FILE* out, const std::string& name, bool& as_is, const std::function<std::string()>& read_back)
{
    as_is = put_name(out, name.c_str());
    std::fflush(out);
    return read_back();
}

// Where the output is no terminal, only control characters are escaped: the other bytes
// go as they are, for the program that reads them.
TEST(ShownName, OffATerminalControlCharactersAreEscapedAsCWritesThem)
{
    const shown names[] = {
        {"beep.wav", "beep.wav", true},
        {"\x1b[2K\rok.wav", "\\033[2K\\rok.wav", false},
        {"two\nlines.wav", "two\\nlines.wav", false},
        {"\x1b]52;c;cm0gLXJmIH4=\x07x.wav", "\\033]52;c;cm0gLXJmIH4=\\ax.wav", false},
        {"tab\tdel\x7f\x01.wav", "tab\\tdel\\177\\001.wav", false},
        {"\b\v\f.wav", "\\b\\v\\f.wav", false},
        {"caf\xc3\xa9 \xff.wav", "caf\xc3\xa9 \xff.wav", true},
    };
    support::scratch dir;
    for (const auto& n : names) {
        SCOPED_TRACE(n.as_shown);
        const std::string path = dir.path("shown");
        FILE* const out = std::fopen(path.c_str(), "wb");
        ASSERT_NE(out, nullptr);
        bool as_is = false;
        const std::string written = put_and_read(out, n.name, as_is, [&] { return support::read_file(path); });
        std::fclose(out);
        EXPECT_EQ(written, n.as_shown);
        EXPECT_EQ(as_is, n.as_is);
        EXPECT_EQ(has_control(n.name.c_str()), !n.as_is);
    }
}

#ifndef _WIN32

// On a terminal, in a UTF-8 locale, the locale's characters show as themselves, but a
// C1 control character and bytes of no character are escaped too, each as "\ooo".
TEST(ShownName, OnATerminalBytesOfNoCharacterAndC1ControlsAreEscaped)
{
    const shown names[] = {
        {"caf\xc3\xa9.wav", "caf\xc3\xa9.wav", true},
        {"\xe9\x9f\xb3.wav", "\xe9\x9f\xb3.wav", true},
        {"bad\xff.wav", "bad\\377.wav", false},
        {"cut\xc3.wav", "cut\\303.wav", false},
        {"csi\xc2\x9b" "2J.wav", "csi\\302\\2332J.wav", false},
        {"\x1b[2J\xc3\xa9", "\\033[2J\xc3\xa9", false},
    };
    ASSERT_NE(std::setlocale(LC_CTYPE, "C.UTF-8"), nullptr) << "the C library has no C.UTF-8 locale";
    const int terminal = posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(terminal, 0);
    ASSERT_EQ(grantpt(terminal), 0);
    ASSERT_EQ(unlockpt(terminal), 0);
    const int side = open(ptsname(terminal), O_RDWR | O_NOCTTY);
    ASSERT_GE(side, 0);
    termios raw;
    ASSERT_EQ(tcgetattr(side, &raw), 0);
    cfmakeraw(&raw);
    ASSERT_EQ(tcsetattr(side, TCSANOW, &raw), 0);
    FILE* const out = fdopen(side, "w");
    ASSERT_NE(out, nullptr);
    const auto read_terminal = [&] {
        std::string text;
        char buffer[256];
        pollfd ready = {terminal, POLLIN, 0};
        // All of it is there once the first bytes are.
        for (int wait_ms = 1000; poll(&ready, 1, wait_ms) == 1; wait_ms = 10) {
            const ssize_t got = read(terminal, buffer, sizeof buffer);
            if (got <= 0) break;
            text.append(buffer, size_t(got));
        }
        return text;
    };
    for (const auto& n : names) {
        SCOPED_TRACE(n.as_shown);
        bool as_is = false;
        EXPECT_EQ(put_and_read(out, n.name, as_is, read_terminal), n.as_shown);
        EXPECT_EQ(as_is, n.as_is);
    }
    std::fclose(out);
    close(terminal);
    std::setlocale(LC_CTYPE, "C");
}

#endif

}  // namespace
