#include "support.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace support {

scratch::scratch()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "romtone-test-XXXXXX").string();
    dir = mkdtemp(pattern.data());
}

scratch::~scratch()
{
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
}

std::vector<std::string> scratch::entries() const
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

void write_file(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string read_file(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool exists(const std::string& path) { return std::filesystem::exists(path); }

std::string le16(uint16_t value) { return {char(value & 0xFF), char(value >> 8)}; }

std::string le32(uint32_t value)
{
    return {char(value & 0xFF), char(value >> 8 & 0xFF), char(value >> 16 & 0xFF), char(value >> 24)};
}

std::string chunk(const std::string& tag, const std::string& payload)
{
    return tag + le32(static_cast<uint32_t>(payload.size())) + payload;
}

std::string wave_bytes(const wave_layout& layout)
{
    const unsigned width = layout.bits_per_sample == 8 ? 1 : layout.bits_per_sample <= 16 ? 2 : (layout.bits_per_sample + 7) / 8;
    const uint16_t block = layout.block_align >= 0 ? uint16_t(layout.block_align) : uint16_t(width * layout.channels);
    const std::string format = le16(layout.audio_format) + le16(layout.channels) + le32(layout.sample_rate) +
                               le32(layout.sample_rate * block) + le16(block) + le16(layout.bits_per_sample) +
                               layout.format_extra;
    const uint32_t data_size = layout.data_size >= 0 ? uint32_t(layout.data_size) : uint32_t(layout.data.size());
    const std::string body =
        "WAVE" + chunk("fmt ", format) + layout.before_data + "data" + le32(data_size) + layout.data;
    return "RIFF" + le32(static_cast<uint32_t>(body.size())) + body;
}

namespace {

std::string drain(int fd)
{
    std::string text;
    char buffer[4096];
    ssize_t got;
    while ((got = read(fd, buffer, sizeof buffer)) > 0) text.append(buffer, size_t(got));
    close(fd);
    return text;
}

}  // namespace

run_result run(const std::string& program, const std::vector<std::string>& args, long file_size_limit)
{
    std::fflush(nullptr);
    int out_pipe[2], err_pipe[2];
    if (pipe(out_pipe) != 0 || pipe(err_pipe) != 0) return {-1, "", "pipe failed"};
    const pid_t child = fork();
    if (child == 0) {
        dup2(out_pipe[1], 1);
        dup2(err_pipe[1], 2);
        close(out_pipe[0]);
        close(err_pipe[0]);
        const int null_in = open("/dev/null", O_RDONLY);
        dup2(null_in, 0);
        if (file_size_limit >= 0) {
            signal(SIGXFSZ, SIG_IGN);
            const rlimit limit = {rlim_t(file_size_limit), rlim_t(file_size_limit)};
            setrlimit(RLIMIT_FSIZE, &limit);
        }
        std::vector<char*> argv = {const_cast<char*>(program.c_str())};
        for (const auto& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    close(out_pipe[1]);
    close(err_pipe[1]);
    // Standard error is small in every test; read standard output first.
    run_result result{-1, drain(out_pipe[0]), drain(err_pipe[0])};
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    result.peak_rss_kb = usage.ru_maxrss;
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return result;
}

run_result shell(const std::string& command) { return run("/bin/sh", {"-c", command}); }

bool have_tool(const std::string& name) { return shell("command -v " + name + " >/dev/null").status == 0; }

std::string test_name(const std::string& name)
{
    std::string identifier;
    for (char c : name) identifier += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return identifier;
}

std::string expected_text(const std::vector<uint8_t>& values)
{
    std::string text = "/*\x89\xb9\x8b\xbf\x90\x4d\x8d\x86\x82\xcc\x94\x7a\x97\xf1\x81\x40"
                       "const\x90\xe9\x8c\xbe\x82\xc9\x82\xc8\x82\xc1\x82\xc4\x82\xa2\x82\xe9\x82\xcc\x82\xc5"
                       "ROM\x8f\xe3\x82\xc9\x92\xe8\x90\x94\x82\xc6\x82\xb5\x82\xc4\x92\x75\x82\xa9\x82\xea\x82\xe9*/\n"
                       "const char samplewave[]={\n";
    for (size_t i = 0; i < values.size(); ++i) {
        char value[8];
        std::snprintf(value, sizeof value, " 0x%02x", values[i]);
        text += (i == 0 ? "\t" : i % 16 == 0 ? ",\n\t" : ",");
        text += value;
    }
    return text + "\n};\n";
}

}  // namespace support
