#include "info.h"

#include <cstdio>
#include <cstring>

#include <romtone/wave.h>

#include "info_refusal.h"
#include "shell_quote.h"

namespace {

const char usage[] = "usage: romtone-info FILE.wav... | romtone-info --rate FILE.wav\n";
constexpr int block_samples = 1 << 15;
int16_t sample_block[block_samples];

const char* plural(uint64_t count) { return count == 1 ? "" : "s"; }

// The whole samples romtone would convert: up to frame_count, until the file ends.
// Returns -1 when reading failed.
long long count_values(uint32_t frame_count)
{
    long long values = 0;
    for (uint32_t remaining = frame_count; remaining > 0;) {
        const int wanted = remaining < block_samples ? static_cast<int>(remaining) : block_samples;
        const int got = wave_read_samples(sample_block, wanted);
        values += got;
        remaining -= static_cast<uint32_t>(got);
        if (got < wanted) break;
    }
    return wave_read_failed() ? -1 : values;
}

// The line for a file that wave_open_read accepted. Returns true when romtone converts it.
bool say_shape(const wave_info& info, const wave_refusal& data, bool& mendable)
{
    if (info.channels != 1) {
        std::printf("%u channels; romtone converts mono files only", info.channels);
        mendable = true;
        return false;
    }
    const long long values = count_values(info.frame_count);
    if (values < 0) {
        std::fputs("reading it failed after its header", stdout);
        return false;
    }
    if (values == 0) {
        std::printf("the data chunk declares %u frame%s, but the file ends before the first whole one",
                    info.frame_count, plural(info.frame_count));
        return false;
    }
    std::printf("PCM, 1 channel, %u Hz, %u bits, ", info.sample_rate, info.bits_per_sample);
    // A file written to a pipe declares more than it holds; romtone converts what is there.
    if (values < info.frame_count) std::printf("%u frames declared, %lld in the file", info.frame_count, values);
    else std::printf("%lld frame%s", values, plural(static_cast<uint64_t>(values)));
    if (info.sample_rate != 0) std::printf(" (%.3f s)", static_cast<double>(values) / info.sample_rate);
    const uint32_t cut = values == info.frame_count ? data.size : 0;
    if (cut != 0) std::printf(", then a last frame cut to %u byte%s, which romtone leaves out", cut, plural(cut));
    std::printf(": romtone writes %lld value%s", values, plural(static_cast<uint64_t>(values)));
    return true;
}

}  // namespace

bool info_describe(const char* path)
{
    const wave_info info = wave_open_read(path);
    const wave_refusal why = wave_open_refusal();
    std::printf("%s: ", path);
    bool mendable = false;
    bool converts = false;
    if (info.frame_count == 0) mendable = say_refusal(why);
    else converts = say_shape(info, why, mendable);
    wave_close_read();
    std::putchar('\n');
    if (mendable) {
        std::fputs("  sox ", stdout);
        shell_quote(stdout, path);
        std::fputs(" -c 1 -b 16 -e signed-integer ", stdout);
        // The copy beside the file, its .wav turned into -pcm.wav.
        const size_t length = std::strlen(path);
        const bool wav = length > 4 && std::strcmp(path + length - 4, ".wav") == 0;
        char copy[4096 + 16];
        std::snprintf(copy, sizeof copy, "%.*s-pcm.wav", static_cast<int>(wav ? length - 4 : length), path);
        shell_quote(stdout, copy);
        std::putchar('\n');
    }
    return converts;
}

namespace {

// For build scripts: the sample rate alone of a file romtone converts; of any
// other file, its usual lines.
int print_rate(const char* path)
{
    const wave_info info = wave_open_read(path);
    const bool converts = info.frame_count != 0 && info.channels == 1 && count_values(info.frame_count) > 0;
    wave_close_read();
    if (!converts) {
        info_describe(path);
        return 1;
    }
    std::printf("%u\n", info.sample_rate);
    return 0;
}

}  // namespace

int romtone_info_main(int argc, char** argv)
{
    const bool rate = argc > 1 && std::strcmp(argv[1], "--rate") == 0;
    if (argc < 2 || (rate && argc != 3)) {
        std::fputs(usage, stdout);
        return 1;
    }
    if (rate) return print_rate(argv[2]);
    bool all = true;
    for (int i = 1; i < argc; ++i) all = info_describe(argv[i]) && all;
    return all ? 0 : 1;
}
