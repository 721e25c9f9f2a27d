/*
 * Gives the test programs their common tools: files and folders under UTF-8 names, wave files
 * built byte by byte, runs of the programs under test, and comparisons that report long texts
 * briefly. Wave files grow from the inside out: little-endian numbers make up chunks, and a
 * layout's fields decide what the header claims, true or not. Runs go through one helper that puts
 * an emulator in front where the build names one. A listener registered while the program starts,
 * before main, notes why tests were skipped.
 */
#include "support.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "c_array.h"
#include "folder_lock.h"

namespace support {

namespace {

// Adds why a test was skipped, under its name, to the file ROMTONE_SKIPPED names
// (tests/CMakeLists.txt), which ctest shows at the end of its output.
class skipped_reasons : public testing::EmptyTestEventListener {
    // Does nothing unless the test was skipped and the variable is set, so a program run by hand
    // writes no file.
    void OnTestEnd(const testing::TestInfo& test) override
    {
        const char* reasons = std::getenv("ROMTONE_SKIPPED");
        const testing::TestResult& result = *test.result();
        if (!result.Skipped() || reasons == nullptr) return;
        std::string reason;
        // A test can have several results, and only the skips among them tell the reason; a
        // failure's message is left out.
        for (int i = 0; i < result.total_part_count(); ++i) {
            if (result.GetTestPartResult(i).skipped()) reason += result.GetTestPartResult(i).message();
        }
        // Keeps each test to one line of the file, however long its reason.
        std::replace(reason.begin(), reason.end(), '\n', ' ');
        // Opened to append, and anew for each test, so that several test programs can add to the
        // same file. A file that can't be opened doesn't fail the test.
        if (FILE* file = std::fopen(reasons, "a")) {
            std::fprintf(file, "%s.%s: %s\n", test.test_suite_name(), test.name(), reason.c_str());
            std::fclose(file);
        }
    }
};

// Every test program links this file, and so listens before its tests run.
[[maybe_unused]] const bool listening = (testing::UnitTest::GetInstance()->listeners().Append(new skipped_reasons), true);

}  // namespace

// text must have bare "\n" ends: a "\r\n" already in it would come out as "\r\r\n" where line_end
// is "\r\n".
std::string with_line_end(const std::string& text, const std::string& line_end)
{
    std::string result;
    for (char c : text) {
        if (c == '\n') {
            result += line_end;
        } else {
            result += c;
        }
    }
    return result;
}

// A path made from a u8string is taken as UTF-8 on every system; from a plain string, Windows
// would read it in its own code page.
std::filesystem::path fs_path(const std::string& path) { return std::u8string(path.begin(), path.end()); }

scratch::~scratch()
{
    std::error_code ignored;
    // The overload with an error code is used because an exception leaving a destructor would end
    // the program. A folder that can't be removed just stays.
    std::filesystem::remove_all(fs_path(dir), ignored);
}

std::vector<std::string> scratch::entries() const { return entries_of(dir); }

// Names only what is directly in the folder, not in folders below it. The lock file is left out,
// so tests can list the files they expect without it.
std::vector<std::string> entries_of(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(fs_path(folder))) {
        const std::u8string name = entry.path().filename().u8string();
        if (is_folder_lock(std::string(name.begin(), name.end()))) continue;
        names.emplace_back(name.begin(), name.end());
    }
    // The iterator gives entries in no set order, so they are sorted for comparison.
    std::sort(names.begin(), names.end());
    return names;
}

bool is_folder_lock(const std::string& relative)
{
    // Where there is no separator, npos + 1 wraps round to 0 and the whole string is compared; in
    // "sub/x" the name starts at 3 + 1 = 4.
    const size_t name = relative.find_last_of("/\\") + 1;
    return relative.compare(name, std::string::npos, folder_lock_name) == 0;
}

void write_file(const std::string& path, const std::string& bytes)
{
    // Binary, as read_file is, so that Windows doesn't change line ends on the way and tests see
    // the very bytes.
    std::ofstream(fs_path(path), std::ios::binary) << bytes;
}

// A file that can't be opened reads as an empty string, just like an empty one; exists() tells
// them apart.
std::string read_file(const std::string& path)
{
    std::ifstream in(fs_path(path), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool exists(const std::string& path) { return std::filesystem::exists(fs_path(path)); }

// Low byte first: 0x1234 gives 34 12. The braces list characters, so a value of 0 still gives two
// zero bytes and not an empty string.
std::string le16(uint16_t value) { return {char(value & 0xFF), char(value >> 8)}; }

std::string le32(uint32_t value)
{
    return {char(value & 0xFF), char(value >> 8 & 0xFF), char(value >> 16 & 0xFF), char(value >> 24)};
}

// The size counts the payload alone, not the 8 bytes before it. No pad byte follows an odd
// payload.
std::string chunk(const std::string& tag, const std::string& payload)
{
    return tag + le32(static_cast<uint32_t>(payload.size())) + payload;
}

wave_layout mono8(const std::string& data)
{
    wave_layout layout;
    layout.data = data;
    return layout;
}

// A negative block_align or data_size means that the true value is worked out here; any other is
// written as it stands, so a test can make a header that contradicts its samples.
std::string wave_bytes(const wave_layout& layout)
{
    // Whole bytes for each sample: 12 bits take 2, and 20 or 24 bits take 3, as (20 + 7) / 8 = 3.
    // With 16-bit stereo the block is then 2 * 2 = 4 bytes.
    const unsigned width = layout.bits_per_sample == 8 ? 1 : layout.bits_per_sample <= 16 ? 2 : (layout.bits_per_sample + 7) / 8;
    const uint16_t block = layout.block_align >= 0 ? uint16_t(layout.block_align) : uint16_t(width * layout.channels);
    const std::string format = le16(layout.audio_format) + le16(layout.channels) + le32(layout.sample_rate) +
                               le32(layout.sample_rate * block) + le16(block) + le16(layout.bits_per_sample) +
                               layout.format_extra;
    const uint32_t data_size = layout.data_size >= 0 ? uint32_t(layout.data_size) : uint32_t(layout.data.size());
    // The data chunk isn't made by chunk(), which would always write the true size. The RIFF size
    // below does count what is really there: for 4000 bytes of samples and no extras, 4 + 24 + 8 +
    // 4000 = 4036.
    const std::string body =
        "WAVE" + chunk("fmt ", format) + layout.before_data + "data" + le32(data_size) + layout.data;
    return "RIFF" + le32(static_cast<uint32_t>(body.size())) + body;
}

// Writes 24 MiB of samples and, beside them, an older output for the caller to find kept or
// replaced; its text is returned for that comparison.
std::string write_large_input(const std::string& input)
{
    wave_layout layout;
    layout.data.resize(24 << 20);
    for (size_t i = 0; i < layout.data.size(); ++i) layout.data[i] = char(i * 7);
    write_file(input, wave_bytes(layout));
    const std::string old_text = "an older conversion\n";
    write_file(input + ".txt", old_text);
    return old_text;
}

namespace {

// program as the tests run it: through the emulator, where the build names one.
std::vector<std::string> command_under_test(const std::string& program)
{
    const std::string emulator = ROMTONE_UNDER_TEST_EMULATOR;
    if (emulator.empty()) return {program};
    return {emulator, program};
}

run_result run_under_test(const std::string& program, const std::vector<std::string>& args, long file_size_limit = -1)
{
    std::vector<std::string> command = command_under_test(program);
    command.insert(command.end(), args.begin(), args.end());
    // With an emulator, that is the program started and the one under test becomes its first
    // argument.
    return run(command[0], {command.begin() + 1, command.end()}, file_size_limit);
}

}  // namespace

// Text after the last line end gets a mark, so a missing end shows up in a comparison: "a\nb"
// gives "a" and "b<no line end>" where lines end in "\n". Empty output gives no lines at all.
std::vector<std::string> lines_of(const std::string& out)
{
    std::vector<std::string> lines;
    const std::string end = support::text_line_end;
    for (size_t start = 0; start < out.size();) {
        const size_t found = out.find(end, start);
        if (found == std::string::npos) {
            lines.push_back(out.substr(start) + "<no line end>");
            break;
        }
        lines.push_back(out.substr(start, found - start));
        start = found + end.size();
    }
    return lines;
}

std::vector<std::string> romtone_command() { return command_under_test(ROMTONE_UNDER_TEST); }
std::vector<std::string> romtone_info_command() { return command_under_test(ROMTONE_INFO_UNDER_TEST); }
std::vector<std::string> romtone_sounds_command() { return command_under_test(ROMTONE_SOUNDS_UNDER_TEST); }

run_result run_romtone(const std::vector<std::string>& args, long file_size_limit)
{
    return run_under_test(ROMTONE_UNDER_TEST, args, file_size_limit);
}

run_result run_romtone_info(const std::vector<std::string>& args)
{
    return run_under_test(ROMTONE_INFO_UNDER_TEST, args);
}

run_result run_romtone_sounds(const std::vector<std::string>& args)
{
    return run_under_test(ROMTONE_SOUNDS_UNDER_TEST, args);
}

std::string test_name(const std::string& name)
{
    std::string identifier;
    // The cast is needed because isalnum is undefined for negative values, which bytes past 0x7F
    // can be as plain char. Different names can come out alike, as "a.b" and "a b" do, and
    // GoogleTest refuses such twins within one suite.
    for (char c : name) identifier += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return identifier;
}

std::string expected_text(const std::vector<uint8_t>& values, const std::string& line_end)
{
    // The comment's bytes are escapes, so the encoding of this source can't alter them. The
    // literal must break before "const": its "c" is a hex digit and would be read as part of the
    // escape before it.
    std::string text = "/*\x89\xb9\x8b\xbf\x90\x4d\x8d\x86\x82\xcc\x94\x7a\x97\xf1\x81\x40"
                       "const\x90\xe9\x8c\xbe\x82\xc9\x82\xc8\x82\xc1\x82\xc4\x82\xa2\x82\xe9\x82\xcc\x82\xc5"
                       "ROM\x8f\xe3\x82\xc9\x92\xe8\x90\x94\x82\xc6\x82\xb5\x82\xc4\x92\x75\x82\xa9\x82\xea\x82\xe9*/\n"
                       "const char " +
                       std::string(c_array_name) + "[]={\n";
    for (size_t i = 0; i < values.size(); ++i) {
        char value[8];
        std::snprintf(value, sizeof value, " 0x%02x", values[i]);
        // The separator goes before each value, so none trails the last. Values 0 and 16 start a
        // line, and 16 first closes the line above with a comma.
        text += (i == 0 ? "\t" : i % 16 == 0 ? ",\n\t" : ",");
        text += value;
    }
    return with_line_end(text + "\n};\n", line_end);
}

namespace {

// Where text first parts from expected, with a few bytes of each from there.
std::string parting(const std::string& text, const std::string& expected)
{
    // mismatch reads as much of the second text as the first range is long, so that range is cut
    // to the shorter of the two. If one text merely goes on after the other, at is the shorter
    // one's length, where substr still gives an empty string.
    const size_t at = size_t(std::mismatch(text.begin(), text.begin() + std::min(text.size(), expected.size()),
                                           expected.begin()).first - text.begin());
    const auto from = [at](const std::string& s) { return testing::PrintToString(s.substr(at, 40)); };
    return std::to_string(text.size()) + " bytes against " + std::to_string(expected.size()) + ", parting at byte " +
           std::to_string(at) + ": " + from(text) + " against " + from(expected);
}

}  // namespace

// Has the form EXPECT_PRED_FORMAT2 calls for: the expressions as written, then their values.
// Unlike EXPECT_EQ, it doesn't print both texts whole when they differ.
testing::AssertionResult same_text(const char* text_expression, const char* expected_expression,
                                   const std::string& text, const std::string& expected)
{
    if (text == expected) return testing::AssertionSuccess();
    return testing::AssertionFailure() << text_expression << " is not " << expected_expression << ": "
                                       << parting(text, expected);
}

testing::AssertionResult same_text_as_either(const char* text_expression, const char* first_expression,
                                             const char* second_expression, const std::string& text,
                                             const std::string& first, const std::string& second)
{
    if (text == first || text == second) return testing::AssertionSuccess();
    return testing::AssertionFailure() << text_expression << " is neither " << first_expression << " ("
                                       << parting(text, first) << ") nor " << second_expression << " ("
                                       << parting(text, second) << ")";
}

}  // namespace support
