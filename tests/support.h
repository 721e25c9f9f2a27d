// Helpers shared by the tests: scratch folders, files, wave bytes and running the command.
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "info_messages.h"
#include "messages.h"

namespace support {

// The line end that the romtone under test writes in text mode for "\n": CR LF where
// it runs on Windows (ROMTONE_TEST_CRLF, set by the build), LF on POSIX systems.
#ifdef ROMTONE_TEST_CRLF
inline constexpr char text_line_end[] = "\r\n";
#else
inline constexpr char text_line_end[] = "\n";
#endif
// How romtone-info's line before a suggested command ends: naming the shells that
// the command is quoted for where the commands run (cmd and PowerShell on Windows).
inline const std::string for_the_shell = std::string(text_line_end) == "\r\n" ? ", in cmd or PowerShell:" : ", in sh:";
// The same where romtone-sounds' commands follow the sox commands.
inline const std::string for_the_shell_and_sounds = for_the_shell.substr(0, for_the_shell.size() - 1) + info_sounds_too + ":";
// text with each "\n" as line_end.
std::string with_line_end(const std::string& text, const std::string& line_end = text_line_end);

// The command's failure lines, as the command defines them and as its standard
// output shows them, in text mode.
inline const std::string usage = with_line_end(message_usage);
inline const std::string not_normal = with_line_end(message_not_normal);
inline const std::string not_single = with_line_end(message_not_single);
inline const std::string cannot_open = with_line_end(message_cannot_open);
inline const std::string cannot_read = with_line_end(message_cannot_read);
inline const std::string cannot_write = with_line_end(message_cannot_write);

// Paths are UTF-8 strings in the tests, on every system; this is how the system is given one.
std::filesystem::path fs_path(const std::string& path);

// A new empty folder for one test, removed with everything in it when the object goes.
struct scratch {
    scratch();
    ~scratch();
    scratch(const scratch&) = delete;
    scratch& operator=(const scratch&) = delete;
    std::string path(const std::string& name) const { return dir + "/" + name; }
    // The names of the entries in the folder, sorted.
    std::vector<std::string> entries() const;
    std::string dir;
};

// The names of the entries in a folder, sorted.
// The names in folder, sorted, but romtone-sounds' lock (folder_lock.h): the folder's
// own once a run has written there, and no output.
std::vector<std::string> entries_of(const std::string& folder);
// Whether the path names romtone-sounds' lock.
bool is_folder_lock(const std::string& relative);
void write_file(const std::string& path, const std::string& bytes);
std::string read_file(const std::string& path);
bool exists(const std::string& path);

std::string le16(uint16_t value);
std::string le32(uint32_t value);

// The parts of a wave file; wave_bytes puts them together in file order.
struct wave_layout {
    uint16_t audio_format = 1;
    uint16_t channels = 1;
    uint32_t sample_rate = 8000;
    uint16_t bits_per_sample = 8;
    int block_align = -1;           // -1: channels * bytes per sample
    std::string format_extra;       // bytes after bits_per_sample; the chunk size counts them
    std::string before_data;        // whole chunks between the format and the data chunk
    int64_t data_size = -1;         // -1: the length of data
    std::string data;
};
std::string wave_bytes(const wave_layout& layout);
// The layout of an 8-bit mono file of these sample bytes.
wave_layout mono8(const std::string& data);
// A 24 MiB 8-bit sound at input, whose text is about 150 MB, and an earlier output
// beside it, whose text is returned: for runs that are cut short.
std::string write_large_input(const std::string& input);
std::string chunk(const std::string& tag, const std::string& payload);

// What differs between systems is in support_posix.cpp and support_win32.cpp.

struct run_result {
    int status;  // exit status, or 128 + signal on POSIX systems
    std::string out;
    std::string err;
    long peak_rss_kb = 0;  // peak resident KiB; never below what the forked test held (POSIX)
};
// Runs program with args, standard input empty. On POSIX systems a file-size limit >= 0
// is set with SIGXFSZ ignored, so that a write past it fails instead of killing the
// program; Windows has no such limit, and a run that asks for one fails.
run_result run(const std::string& program, const std::vector<std::string>& args, long file_size_limit = -1);
// The romtone under test: the one built here, or one built for another system with
// the emulator that runs it (romtone.exe under wine), as the build says.
std::vector<std::string> romtone_command();
std::vector<std::string> romtone_info_command();
std::vector<std::string> romtone_sounds_command();
// Runs the romtone under test with args, and a file-size limit as run sets one. Every
// test of the command runs romtone this way, except the few in fault_test that fork it
// or limit it through a shell, which need the native binary (ROMTONE_NATIVE_BIN).
run_result run_romtone(const std::vector<std::string>& args, long file_size_limit = -1);
// Runs the romtone-info under test, the one beside that romtone, with args.
run_result run_romtone_info(const std::vector<std::string>& args);
// Runs the romtone-sounds under test, the one beside that romtone, with args.
run_result run_romtone_sounds(const std::vector<std::string>& args);
// The lines of a command's standard output, without their text-mode line ends; a last
// line without one is marked "<no line end>".
std::vector<std::string> lines_of(const std::string& out);
// POSIX systems: runs a shell command line; its status and standard output.
run_result shell(const std::string& command);
// POSIX systems: whether a program is on PATH.
bool have_tool(const std::string& name);

// How many files (descriptors, handles) the process has open.
int open_files();
// Makes every further read from stream fail, as an I/O error would.
bool make_reads_fail(FILE* stream);
// A stream on which every write fails, as on a full disk.
FILE* full_stream();

// A test name made of a case's name: its letters and digits, the rest as '_'.
std::string test_name(const std::string& name);
// Names the tests of a parameterised suite after their cases' name field.
struct case_name {
    template <class Info>
    std::string operator()(const Info& info) const
    {
        return test_name(info.param.name);
    }
};

// For EXPECT_PRED_FORMAT2 on texts too long for EXPECT_EQ to print: text is expected,
// or the failure gives both sizes and the bytes of each where they first part.
testing::AssertionResult same_text(const char* text_expression, const char* expected_expression,
                                   const std::string& text, const std::string& expected);
// For EXPECT_PRED_FORMAT3: text is one of the two, or the failure says where it parts from each.
testing::AssertionResult same_text_as_either(const char* text_expression, const char* first_expression,
                                             const char* second_expression, const std::string& text,
                                             const std::string& first, const std::string& second);

// The text the command should write for these 8-bit values, built independently,
// with the line end of text mode, or the one given.
std::string expected_text(const std::vector<uint8_t>& values, const std::string& line_end = text_line_end);

}  // namespace support

// Skips the test when a tool that a fresh machine lacks is missing.
#define REQUIRE_TOOL(name) \
    if (!support::have_tool(name)) GTEST_SKIP() << name << " is not installed"
