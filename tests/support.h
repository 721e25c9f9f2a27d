// Helpers shared by the tests: scratch folders, files, wave bytes and running the command.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "messages.h"

namespace support {

// The command's failure lines, as the command defines them.
inline const std::string usage = message_usage;
inline const std::string not_normal = message_not_normal;
inline const std::string not_single = message_not_single;
inline const std::string cannot_open = message_cannot_open;
inline const std::string cannot_read = message_cannot_read;
inline const std::string cannot_write = message_cannot_write;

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
std::string chunk(const std::string& tag, const std::string& payload);

struct run_result {
    int status;  // exit status, or 128 + signal
    std::string out;
    std::string err;
    long peak_rss_kb = 0;  // peak resident KiB; never below what the forked test held
};
// Runs program with args, standard input closed; a file-size limit >= 0 is set with
// SIGXFSZ ignored, so that a write past it fails instead of killing the program.
run_result run(const std::string& program, const std::vector<std::string>& args, long file_size_limit = -1);
// Runs a shell command line; its status and standard output.
run_result shell(const std::string& command);
bool have_tool(const std::string& name);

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

// The text the command should write for these 8-bit values, built independently.
std::string expected_text(const std::vector<uint8_t>& values);

}  // namespace support

// Skips the test when a tool that a fresh machine lacks is missing.
#define REQUIRE_TOOL(name) \
    if (!support::have_tool(name)) GTEST_SKIP() << name << " is not installed"
