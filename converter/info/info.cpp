#include "info.h"

#include <clocale>
#include <cstdio>
#include <cstring>
#include <string>

#include "examine.h"
#include "print_failure.h"
#include "host_file.h"
#include "info_refusal.h"
#include "info_messages.h"
#include "shell_quote.h"
#include "shown_name.h"
#include "sound_input.h"
#include "sox_mending.h"
#include "watchdog.h"

namespace {

// A sound above this rate gets a copy at copy_rate suggested too: a board's ROM holds
// seconds of it there, and a small speaker loses little.
constexpr uint32_t highest_kept_rate = 16000;
constexpr uint32_t copy_rate = 8000;

const char* plural(uint64_t count) { return count == 1 ? "" : "s"; }

// The values, one byte each, of a copy at copy_rate, as sox's rate effect makes it.
uint64_t values_at_copy_rate(uint64_t values, uint32_t rate) { return (values * copy_rate + rate / 2) / rate; }

// Where the block align, by which romtone counts frames, is not the bytes that the
// channel and bits take, by which other readers count them: how many of the data's
// values romtone writes.
void say_block_align(FILE* out, const examination& file)
{
    const uint16_t bits = file.info.bits_per_sample, block_align = file.format.block_align;
    const unsigned sample_bytes = wave_sample_bytes(bits);
    if (block_align == sample_bytes) return;
    const uint32_t data_values = file.format.data_size / sample_bytes;
    std::fprintf(out, "; but its block align is %u byte%s a frame, where 1 channel of %u bits takes %u: ", block_align,
                plural(block_align), bits, sample_bytes);
    if (file.values <= data_values)
        std::fprintf(out, "romtone writes the first %u of the data's %u values", file.values, data_values);
    else
        std::fprintf(out, "romtone writes the data's %u value%s and %u more from past its end", data_values,
                    plural(data_values), file.values - data_values);
}

void say_shape(FILE* out, const examination& file)
{
    const wave_info& info = file.info;
    std::fprintf(out, "PCM, 1 channel, %u Hz, %u bits, ", info.sample_rate, info.bits_per_sample);
    if (file.values < info.frame_count) std::fprintf(out, "%u frames declared, %u in the file", info.frame_count, file.values);
    else std::fprintf(out, "%u frame%s", file.values, plural(file.values));
    if (info.sample_rate != 0) std::fprintf(out, " (%.3f s)", static_cast<double>(file.values) / info.sample_rate);
    const uint32_t cut = file.values == info.frame_count ? file.format.partial_frame : 0;
    if (cut != 0) std::fprintf(out, ", then a last frame cut to %u byte%s, which romtone leaves out", cut, plural(cut));
    std::fprintf(out, ": romtone writes %u value%s, %u byte%s of ROM", file.values, plural(file.values), file.values,
                plural(file.values));
    say_block_align(out, file);
    if (!file_playable(file)) std::fputs("; but no player can play 0 Hz", out);
}

void say_cause(FILE* out, const examination& file)
{
    switch (file.cause) {
    case file_converts: say_shape(out, file); break;
    case file_refused: say_refusal(out, file.refusal); break;
    case file_not_mono: std::fprintf(out, "%u channels; romtone converts mono files only", file.info.channels); break;
    case file_unreadable:
        std::fputs("reading it failed after its header: ", out);
        say_error(out, file.error);
        break;
    case file_without_frame:
        std::fprintf(out, "the data chunk declares %u frame%s, but the file ends before the first whole one",
                    file.info.frame_count, plural(file.info.frame_count));
        break;
    }
}

// Room for a copy's name: the longest path, a suffix and a number.
using copy_path = char[host_path_room + 32];

// A name beside path for a copy: its .wav turned into suffix and ".wav", numbered
// where that name is taken, so that the copy never replaces a file.
void copy_name(copy_path& copy, const char* path, const char* suffix)
{
    const size_t length = std::strlen(path);
    const bool wav = length > 4 && std::strcmp(path + length - 4, ".wav") == 0;
    const int stem = static_cast<int>(wav ? length - 4 : length);
    std::snprintf(copy, sizeof copy, "%.*s%s.wav", stem, path, suffix);
    for (int number = 2; host_name_taken(copy) && number < 1000; ++number)
        std::snprintf(copy, sizeof copy, "%.*s%s-%d.wav", stem, path, suffix, number);
}

// A command that makes an 8-bit mono copy (at rate, or the file's own rate at 0) that
// romtone converts; sox dithers the samples it shortens.
void say_copy(FILE* out, const char* path, const char* suffix, uint32_t rate)
{
    copy_path copy;
    copy_name(copy, path, suffix);
    std::fputs("  sox --no-clobber -t wav --no-glob ", out);
    shell_quote(out, path);
    std::fputs(" -c 1 -b 8 -e unsigned-integer ", out);
    if (rate != 0) std::fprintf(out, "-r %u ", rate);
    std::fputs("--no-glob ", out);
    shell_quote(out, copy);
    std::fputc('\n', out);
}

// romtone-sounds' command that writes the copy's values as C files, into the folder
// sounds, with no sox: at rate, or the file's own rate at 0.
void say_sounds_command(FILE* out, const char* path, uint32_t rate)
{
    std::fputs("  romtone-sounds ", out);
    if (rate != 0) std::fprintf(out, "--rate %u ", rate);
    std::fputs(sounds_command_folder, out);
    std::fputc(' ', out);
    shell_quote(out, path);
    std::fputc('\n', out);
}

// Whether this build's romtone-sounds reads the file, as libsndfile opens it; a pipe,
// read once already, cannot be asked.
bool sounds_reads(const char* path)
{
    FILE* const in = host_rereadable(path) ? host_open(path, "rb") : nullptr;
    if (in == nullptr) return false;
    std::string error;
    sound_input* const sound = sound_open(in, error);
    sound_close(sound);
    std::fclose(in);
    return sound != nullptr;
}

// Why no command can be printed for path, or nullptr.
const char* command_refusal(const char* path, bool shown_as_is)
{
    if (has_control(path)) return "its name holds a control character";
    if (!shown_as_is) return "its name is not valid in the terminal's encoding";
    return shell_refusal(path);
}

}  // namespace

bool info_say(FILE* out, const char* path, const examination& file)
{
    const bool converts = file.cause == file_converts;
    const bool mendable = sox_mends(file);
    const uint32_t rate = file.format.sample_rate;
    const bool lower_rate = (converts || mendable) && rate > highest_kept_rate;
    const bool shown_as_is = put_name(out, path);
    std::fputs(": ", out);
    // libsndfile is asked before the line says more: where it runs out of time, the
    // watchdog's words follow the name.
    watchdog_say("", out);
    // A file of another kind than RIFF WAVE (FLAC, MP3, Ogg, AIFF) may be one libsndfile reads.
    const bool other_kind = file.cause == file_refused &&
                            (file.refusal.cause == wave_not_riff || file.refusal.cause == wave_not_wave);
    const bool sndfile_reads = (mendable || lower_rate || other_kind) && sounds_reads(path);
    say_cause(out, file);
    // Frames that sox would read: what romtone writes, or a data chunk's declared frames.
    const uint64_t frames = converts ? file.values : file.info.frame_count;
    if (mendable) {
        std::fputs("; sox makes a copy that romtone converts", out);
        if (frames != 0) std::fprintf(out, " (%llu byte%s of ROM)", static_cast<unsigned long long>(frames), plural(frames));
        if (lower_rate) std::fprintf(out, ", and one at %u Hz", copy_rate);
    } else if (lower_rate) {
        std::fprintf(out, "; a copy at %u Hz", copy_rate);
    }
    const uint64_t lower_values = lower_rate ? values_at_copy_rate(frames, rate) : 0;
    if (lower_rate && frames != 0)
        std::fprintf(out, " (%llu byte%s)", static_cast<unsigned long long>(lower_values), plural(lower_values));
    // A file that sox cannot mend but libsndfile reads (FLAC, MP3, Ogg) gets romtone-sounds' command alone.
    const bool sounds_only = !mendable && !lower_rate && sndfile_reads;
    if (sounds_only) std::fputs(info_sounds_reads, out);
    const bool commands = mendable || lower_rate || sounds_only;
    const char* const why_not = commands ? command_refusal(path, shown_as_is) : nullptr;
    const bool sounds = sndfile_reads && why_not == nullptr;
    // The commands that follow are for this system's shells.
    if (commands) std::fprintf(out, ", in %s%s:", shell_name, sounds && !sounds_only ? info_sounds_too : "");
    std::fputc('\n', out);
    if (!commands) return converts;
    if (why_not != nullptr) {
        std::fprintf(out, "  no command: %s\n", why_not);
        return converts;
    }
    if (sounds_only) say_sounds_command(out, path, 0);
    if (mendable) say_copy(out, path, "-pcm", 0);
    if (mendable && sounds) say_sounds_command(out, path, 0);
    if (lower_rate) say_copy(out, path, "-8000hz", copy_rate);
    if (lower_rate && sounds) say_sounds_command(out, path, copy_rate);
    return converts;
}

namespace {

// For build scripts: the sample rate alone of a file romtone converts and a player
// can play; of any other file, its usual lines.
int print_rate(const char* path)
{
    const examination file = examine(path);
    if (!file_playable(file)) {
        info_say(stdout, path, file);
        return 1;
    }
    std::printf("%u\n", file.info.sample_rate);
    return 0;
}

}  // namespace

bool info_describe(const char* path) { return info_say(stdout, path, examine(path)); }

int romtone_info_main(int argc, char** argv)
{
    // Only to tell which bytes of a name the terminal shows as characters.
    std::setlocale(LC_CTYPE, "");
    if (argc == 2 && std::strcmp(argv[1], "--help") == 0) {
        std::fputs(message_info_usage, stdout);
        return 0;
    }
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::printf(info_version, ROMTONE_VERSION);
        return 0;
    }
    const bool rate = argc > 1 && std::strcmp(argv[1], "--rate") == 0;
    if (argc < 2 || (rate && argc != 3)) return print_failure(message_info_usage);
    if (rate) return print_rate(argv[2]);
    bool all = true;
    for (int i = 1; i < argc; ++i) all = info_describe(argv[i]) && all;
    return all ? 0 : 1;
}
