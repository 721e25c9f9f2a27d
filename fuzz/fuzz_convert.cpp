// libFuzzer target: the whole command on any bytes. Every run must end in status 0
// with the complete text beside the input, or status 1 with nothing left behind;
// and romtone-info must give status 0 exactly where romtone converted the file.
#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "c_array.h"
#include "romtone.h"
#include "info.h"

namespace {

// A folder of this process's own, made once and removed at exit.
std::string work_dir;
std::string input_path;
std::string output_path;

void check(bool ok)
{
    if (!ok) std::abort();
}

void remove_work_dir()
{
    std::error_code ignored;
    std::filesystem::remove_all(work_dir, ignored);
}

bool only_the_input_is_left()
{
    int entries = 0;
    for (const auto& entry : std::filesystem::directory_iterator(work_dir)) {
        ++entries;
        if (entry.path() != input_path) return false;
    }
    return entries == 1;
}

constexpr size_t comment_length = 71;
const std::string declaration = std::string("const char ") + c_array_name + "[]={\n";
// "RIFF", its size, "WAVE", a 16-byte format chunk, "data" and its size.
constexpr size_t shortest_header = 44;

size_t occurrences(const std::string& text, const char* part)
{
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

bool ends_with(const std::string& text, const char* tail)
{
    const size_t length = std::strlen(tail);
    return text.size() >= length && text.compare(text.size() - length, length, tail) == 0;
}

std::string read_output()
{
    std::string text;
    FILE* file = std::fopen(output_path.c_str(), "rb");
    check(file != nullptr);
    char buffer[1 << 14];
    size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, got);
    std::fclose(file);
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    std::string pattern = (std::filesystem::temp_directory_path() / "fuzz_convert-XXXXXX").string();
    check(mkdtemp(pattern.data()) != nullptr);
    work_dir = pattern;
    input_path = work_dir + "/in.wav";
    output_path = input_path + ".txt";
    std::atexit(remove_work_dir);
    // The command's failure lines would drown libFuzzer's own output.
    check(std::freopen("/dev/null", "w", stdout) != nullptr);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FILE* input = std::fopen(input_path.c_str(), "wb");
    check(input != nullptr);
    check(std::fwrite(data, 1, size, input) == size);
    check(std::fclose(input) == 0);

    char program[] = "romtone";
    char* argv[] = {program, input_path.data(), nullptr};
    const int status = romtone_main(2, argv);
    check(status == 0 || status == 1);
    char info_program[] = "romtone-info";
    char* info_argv[] = {info_program, input_path.data(), nullptr};
    check(romtone_info_main(2, info_argv) == status);
    if (status == 1) {
        check(only_the_input_is_left());
        return 0;
    }
    // At least one value, no more than the bytes after the shortest header, and
    // the text exactly as long as that many values make it.
    const std::string text = read_output();
    check(text.size() > comment_length && text[comment_length - 1] == '\n');
    check(text.compare(comment_length, declaration.size(), declaration) == 0);
    check(ends_with(text, "\n};\n"));
    const size_t values = occurrences(text, " 0x");
    check(values >= 1 && values + shortest_header <= size);
    check(text.size() == comment_length + declaration.size() + 1 + 5 * values + (values - 1) +
                             2 * ((values - 1) / 16) + 4);
    check(std::remove(output_path.c_str()) == 0);
    check(only_the_input_is_left());
    return 0;
}
