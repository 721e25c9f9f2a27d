#include "convert.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include <romtone/wave.h>

#include "c_array.h"

namespace {

const char output_suffix[] = ".txt";
constexpr int block_samples = 1 << 15;

int16_t sample_block[block_samples];
// The text goes to a temporary file beside the output, which takes the output's
// name only once it is complete: a failed or killed run leaves any old output as it was.
std::string output_name;
std::string temp_name;
FILE* temp_stream = nullptr;

int fail(const char* message)
{
    std::fputs(message, stdout);
    return 1;
}

// The mode that creating or truncating the output in place would give it.
mode_t output_mode(const struct stat* existing)
{
    if (existing != nullptr) return existing->st_mode & 07777;
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

bool open_output()
{
    struct stat existing;
    const bool exists = stat(output_name.c_str(), &existing) == 0;
    // A name the system refuses (too long, a file where a folder should be) is refused here.
    if (!exists && errno != ENOENT) return false;
    if (exists && (S_ISDIR(existing.st_mode) || access(output_name.c_str(), W_OK) != 0)) return false;
    const size_t slash = output_name.rfind('/');
    temp_name = (slash == std::string::npos ? std::string() : output_name.substr(0, slash + 1)) + ".romtone-XXXXXX";
    const int fd = mkstemp(temp_name.data());
    if (fd < 0) return false;
    if (fchmod(fd, output_mode(exists ? &existing : nullptr)) != 0 || (temp_stream = fdopen(fd, "w")) == nullptr) {
        close(fd);
        unlink(temp_name.c_str());
        return false;
    }
    // The text comes in large blocks, so stdio's buffer would only copy it once more.
    setvbuf(temp_stream, nullptr, _IONBF, 0);
    return true;
}

bool close_output(bool complete)
{
    const bool closed = std::fclose(temp_stream) == 0;
    if (complete && closed && std::rename(temp_name.c_str(), output_name.c_str()) == 0) return true;
    unlink(temp_name.c_str());
    return false;
}

int next_block(uint32_t remaining)
{
    const int wanted = remaining < block_samples ? static_cast<int>(remaining) : block_samples;
    return wave_read_samples(sample_block, wanted);
}

}  // namespace

int romtone_main(int argc, char** argv)
{
    if (argc != 2) return fail(">romtone src.wav\n");
    const wave_info info = wave_open_read(argv[1]);
    if (info.frame_count == 0) return fail("can't open normal wave file\n");
    if (info.channels != 1) {
        wave_close_read();
        return fail("can't open single channel wave file\n");
    }
    // A file written to a pipe declares far more data than it holds, so only the
    // samples whose bytes are all in the file are converted, and at least one must be.
    uint32_t remaining = info.frame_count;
    int got = next_block(remaining);
    if (got == 0) {
        wave_close_read();
        return fail("can't open normal wave file\n");
    }
    output_name = std::string(argv[1]) + output_suffix;
    if (!open_output()) return fail("can't open the file to write\n");

    c_array_begin(temp_stream);
    for (;;) {
        c_array_values(sample_block, got);
        remaining -= static_cast<uint32_t>(got);
        // A short block means the file has ended.
        if (remaining == 0 || got < block_samples) break;
        got = next_block(remaining);
    }
    const bool written = c_array_end();
    wave_close_read();
    if (!close_output(written)) return fail("can't write the file\n");
    return 0;
}
