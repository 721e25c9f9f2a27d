#include "convert.h"

#include <cstring>

#include "c_array.h"
#include "examine.h"
#include "messages.h"
#include "output_file.h"

namespace {

const char output_suffix[] = ".txt";
constexpr int block_samples = 1 << 15;

int16_t sample_block[block_samples];
// The samples read by conversion_open, not yet written.
int first_block_samples = 0;
// Room for the longest path a system opens (Linux's PATH_MAX) and the suffix.
char output_name[4096 + sizeof output_suffix];

int fail(const char* message)
{
    std::fputs(message, stdout);
    return 1;
}

// The input is closed on every path that opened it.
const char* refuse(const char* message)
{
    wave_close_read();
    return message;
}

int next_block(uint32_t remaining)
{
    const int wanted = remaining < block_samples ? static_cast<int>(remaining) : block_samples;
    return wave_read_samples(sample_block, wanted);
}

// The whole samples of the first block, which romtone writes first: a file that holds
// none is not converted.
uint32_t read_first_block(uint32_t frame_count)
{
    first_block_samples = next_block(frame_count);
    return static_cast<uint32_t>(first_block_samples);
}

}  // namespace

const char* conversion_open(const char* path, examination& file)
{
    file = examine_with(path, read_first_block, true);
    switch (file.cause) {
    case file_converts: return nullptr;
    case file_not_mono: return message_not_single;
    case file_unreadable: return message_cannot_read;
    case file_refused:
    case file_without_frame: break;
    }
    return message_not_normal;
}

const char* conversion_write(FILE* out, const char* name, const wave_info& info)
{
    // The text comes in large blocks, so stdio's buffer would only copy it once more.
    std::setvbuf(out, nullptr, _IONBF, 0);
    c_array_begin(out, name);
    uint32_t remaining = info.frame_count;
    for (int got = first_block_samples;;) {
        c_array_values(sample_block, got);
        remaining -= static_cast<uint32_t>(got);
        // A short block means the file has ended, or that reading it failed.
        if (remaining == 0 || got < block_samples) break;
        got = next_block(remaining);
    }
    const bool written = c_array_end();
    const bool read = !wave_read_failed();
    wave_close_read();
    if (!read) return message_cannot_read;
    return written ? nullptr : message_cannot_write;
}

int romtone_main(int argc, char** argv)
{
    if (argc != 2) return fail(message_usage);
    examination file;
    if (const char* refusal = conversion_open(argv[1], file)) return fail(refusal);
    const size_t path_length = std::strlen(argv[1]);
    if (path_length + sizeof output_suffix > sizeof output_name) return fail(refuse(message_cannot_open));
    std::memcpy(output_name, argv[1], path_length);
    std::memcpy(output_name + path_length, output_suffix, sizeof output_suffix);
    FILE* const out = output_open(output_name);
    if (out == nullptr) return fail(refuse(message_cannot_open));
    const char* const failure = conversion_write(out, c_array_name, file.info);
    if (!output_close(failure == nullptr, false)) return fail(failure != nullptr ? failure : message_cannot_write);
    return 0;
}
