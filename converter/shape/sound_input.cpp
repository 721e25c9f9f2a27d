// libsndfile, loaded when the first sound is opened and reached only here. Files
// come through its virtual I/O on the caller's FILE*, so that a name is opened by
// the caller's own opener (UTF-8 on Windows) and a pipe is read as any stream.
#include "sound_input.h"

#include <sndfile.h>

#include <algorithm>
#include <cstring>

#include "shape_system.h"
#include "watchdog.h"

namespace {

constexpr library_names sndfile_names = {"libsndfile.so.1", "libsndfile-1.dll", "libsndfile1"};

struct {
    decltype(&sf_open_virtual) open_virtual;
    decltype(&sf_readf_float) readf_float;
    decltype(&sf_close) close;
    decltype(&sf_error) error;
    decltype(&sf_strerror) strerror;
    decltype(&sf_command) command;
} sf;
library_once sndfile_once;

bool sndfile_ready(std::string& error)
{
    return library_ready(
        sndfile_once, sndfile_names,
        [](void* library, std::string& why) {
            return library_bind(library, sndfile_names, "sf_open_virtual", sf.open_virtual, why) &&
                   library_bind(library, sndfile_names, "sf_readf_float", sf.readf_float, why) &&
                   library_bind(library, sndfile_names, "sf_close", sf.close, why) &&
                   library_bind(library, sndfile_names, "sf_error", sf.error, why) &&
                   library_bind(library, sndfile_names, "sf_strerror", sf.strerror, why) &&
                   library_bind(library, sndfile_names, "sf_command", sf.command, why) &&
                   allocations_zeroed();
        },
        error);
}

constexpr size_t copy_block = 65536;
// The frames read at a time to count those of a sound whose count is an estimate.
constexpr int64_t count_block = 4096;
// The bytes at the end of what a call printed that its last lines are taken from.
constexpr int64_t printed_tail = 4096;

// What the decoders printed during the last call into libsndfile, where the call failed.
std::vector<std::string> last_said;

}  // namespace

struct sound_input {
    FILE* stream;      // the caller's, or scratch
    FILE* scratch;     // the copy of a stream that cannot seek; owned
    FILE* printed;     // where standard error goes during libsndfile's calls; owned
    int64_t start;     // where the sound starts in stream
    int64_t size;      // its bytes from there
    bool stream_failed;
    bool started;      // a frame was read since the file was opened
    SNDFILE* file;
    sound_source source;
    std::chrono::nanoseconds time_left;  // of sound_time_allowed, for libsndfile's calls
    std::string overrun;                 // the watchdog's words when that runs out
};

namespace {

// The virtual I/O: positions count from where the sound starts in the stream.
sf_count_t vio_length(void* user) { return static_cast<sound_input*>(user)->size; }

sf_count_t vio_tell(void* user)
{
    const auto* sound = static_cast<sound_input*>(user);
    const int64_t at = stream_tell(sound->stream);
    return at < 0 ? -1 : at - sound->start;
}

sf_count_t vio_seek(sf_count_t offset, int whence, void* user)
{
    auto* sound = static_cast<sound_input*>(user);
    int64_t base = sound->start;
    if (whence == SEEK_CUR) base = stream_tell(sound->stream);
    if (whence == SEEK_END) base = sound->start + sound->size;
    if (base < 0 || !stream_seek(sound->stream, base + offset, SEEK_SET)) return -1;
    return vio_tell(user);
}

sf_count_t vio_read(void* data, sf_count_t count, void* user)
{
    auto* sound = static_cast<sound_input*>(user);
    const size_t got = std::fread(data, 1, static_cast<size_t>(count), sound->stream);
    if (got < static_cast<size_t>(count) && std::ferror(sound->stream)) sound->stream_failed = true;
    return static_cast<sf_count_t>(got);
}

sf_count_t vio_write(const void*, sf_count_t, void*) { return 0; }

SF_VIRTUAL_IO vio = {vio_length, vio_seek, vio_read, vio_write, vio_tell};

// Copies the rest of stream to a scratch file, which the sound is then read from.
bool copy_to_scratch(sound_input& sound, std::string& error)
{
    sound.scratch = scratch_stream();
    if (sound.scratch == nullptr) {
        error = "no scratch file can be made for the copy that a pipe is read from";
        return false;
    }
    std::vector<char> block(copy_block);
    size_t got;
    while ((got = std::fread(block.data(), 1, block.size(), sound.stream)) > 0)
        if (std::fwrite(block.data(), 1, got, sound.scratch) != got) break;
    if (std::ferror(sound.stream)) error = "reading it failed";
    else if (std::fflush(sound.scratch) != 0 || std::ferror(sound.scratch) || !stream_seek(sound.scratch, 0, SEEK_SET))
        error = "the copy that a pipe is read from could not be written to a scratch file";
    sound.stream = sound.scratch;
    sound.start = 0;
    sound.size = stream_size(sound.scratch);
    return error.empty() && sound.size >= 0;
}

std::string format_name(int format)
{
    SF_FORMAT_INFO info = {format, nullptr, nullptr};
    if (sf.command(nullptr, SFC_GET_FORMAT_INFO, &info, sizeof info) != 0 || info.name == nullptr)
        return "format " + std::to_string(format);
    return info.name;
}

int level_bits(int subformat)
{
    switch (subformat) {
    case SF_FORMAT_PCM_S8:
    case SF_FORMAT_PCM_U8:
        return 8;
    case SF_FORMAT_PCM_16:
    case SF_FORMAT_ALAW:
    case SF_FORMAT_ULAW:
    case SF_FORMAT_IMA_ADPCM:
    case SF_FORMAT_MS_ADPCM:
        return 16;
    default:
        return 0;
    }
}

// The bytes one sample of encoding takes, where that is fixed; 0 otherwise.
int64_t sample_width(int encoding)
{
    switch (encoding) {
    case SF_FORMAT_PCM_S8:
    case SF_FORMAT_PCM_U8:
    case SF_FORMAT_ALAW:
    case SF_FORMAT_ULAW:
        return 1;
    case SF_FORMAT_PCM_16:
        return 2;
    case SF_FORMAT_PCM_24:
        return 3;
    case SF_FORMAT_PCM_32:
    case SF_FORMAT_FLOAT:
        return 4;
    case SF_FORMAT_DOUBLE:
        return 8;
    default:
        return 0;
    }
}

// Whether the declared frames can be taken as those decoded. MP3's count comes from
// its header or its size and bit rate, Ogg's from its last page's position, and a
// codec's from its header: none is the frames decoded. Samples of a fixed width are
// counted from the data's size, and a count that the file's bytes could not hold is
// a header's lie, not to be padded out to.
bool count_is_exact(int container, int encoding, const SF_INFO& info, int64_t size)
{
    const int64_t width = sample_width(encoding);
    return container != SF_FORMAT_MPEG && container != SF_FORMAT_OGG && width > 0 && info.frames >= 0 &&
           info.frames <= size / width / info.channels;
}

bool read4(FILE* stream, unsigned char (&bytes)[4]) { return std::fread(bytes, 1, 4, stream) == 4; }

bool is(const unsigned char (&bytes)[4], const char* tag) { return std::memcmp(bytes, tag, 4) == 0; }

uint32_t size_of(const unsigned char (&bytes)[4], bool big_endian)
{
    return big_endian ? uint32_t(bytes[0]) << 24 | uint32_t(bytes[1]) << 16 | uint32_t(bytes[2]) << 8 | bytes[3]
                      : uint32_t(bytes[3]) << 24 | uint32_t(bytes[2]) << 16 | uint32_t(bytes[1]) << 8 | bytes[0];
}

// libsndfile's walk of an "exif" part inside a LIST chunk, length bytes at most:
// the bytes it counts, which are not always those it reads (a string's size it
// counts twice). Its strings are read into a buffer of 4096 bytes, and one that
// holds no zero byte in an "emdl" has 2 bytes more skipped.
uint32_t exif_walk(FILE* stream, uint32_t length, bool big_endian)
{
    constexpr uint32_t buffer = 4096;
    std::vector<char> text(buffer);
    uint32_t done = 0;
    while (done < length) {
        unsigned char tag[4];
        unsigned char size[4];
        if (!read4(stream, tag)) return done;
        done += 4;
        if (is(tag, "ever")) {
            if (!stream_seek(stream, 4, SEEK_CUR) || !read4(stream, size)) return done;
            done += 8;
        } else if (is(tag, "olym")) {
            if (!read4(stream, size)) return done;
            done += 4;
            uint32_t part = size_of(size, big_endian);
            if (part > length || done + part > length) continue;
            part += part & 1;
            if (!stream_seek(stream, part, SEEK_CUR)) return done;
            done += part;
        } else if (is(tag, "emnt") || is(tag, "emdl") || is(tag, "ecor") || is(tag, "etim") || is(tag, "erel") ||
                   is(tag, "eucm")) {
            if (!read4(stream, size)) return done;
            done += 8;
            uint32_t part = size_of(size, big_endian);
            part += part & 1;
            if (part >= buffer) return done;
            const size_t got = std::fread(text.data(), 1, part, stream);
            done += static_cast<uint32_t>(got);
            if (is(tag, "emdl") && got == part && std::find(text.begin(), text.begin() + part, '\0') == text.begin() + part) {
                if (!stream_seek(stream, 2, SEEK_CUR)) return done;
                done += 2;
            }
            if (got < part || part > length) return done;
        }
    }
    return done;
}

// The parts of a LIST chunk as libsndfile walks them, length bytes: "INFO" and "adtl"
// stand alone, "exif" holds parts of its own, "data" or four zeros end the walk, any
// other tag has a size. It reads a part's tag and size while its 32-bit count of the
// chunk's bytes is short of the length, also where they reach past the chunk. A size
// of 2 GiB or more is added to that count (1.2.2 as well), which wraps, and it then
// jumps back and reads the same part again, for ever.
bool list_loops(FILE* stream, uint32_t length, bool big_endian)
{
    for (uint32_t done = 0; done < length;) {
        unsigned char tag[4];
        unsigned char size[4];
        if (!read4(stream, tag)) return false;
        done += 4;
        if (is(tag, "INFO") || is(tag, "adtl")) continue;
        if (is(tag, "exif")) {
            if (length > done) done += exif_walk(stream, length - done, big_endian);
            continue;
        }
        if (is(tag, "data") || is(tag, "\0\0\0\0") || !read4(stream, size)) return false;
        done += 4;
        const uint32_t part = size_of(size, big_endian);
        if (part >= 0x80000000) return true;
        const uint32_t skipped = part + (part & 1);
        if (done + skipped > length) return false;
        done += skipped;
        if (!stream_seek(stream, skipped, SEEK_CUR)) return false;
    }
    return false;
}

// Whether a "LIST" tag in the sound's bytes from..to starts a chunk that libsndfile
// would read for ever.
bool list_in_loops(const sound_input& sound, int64_t from, int64_t to, bool big_endian)
{
    std::vector<unsigned char> block(copy_block);
    // Blocks overlap by the three bytes a tag may reach into the next.
    for (int64_t at = from; at + 8 <= to; at += static_cast<int64_t>(block.size()) - 3) {
        const size_t want = static_cast<size_t>(std::min<int64_t>(static_cast<int64_t>(block.size()), to - at));
        if (!stream_seek(sound.stream, sound.start + at, SEEK_SET)) return false;
        const size_t got = std::fread(block.data(), 1, want, sound.stream);
        for (size_t i = 0; i + 4 <= got; ++i) {
            if (std::memcmp(&block[i], "LIST", 4) != 0) continue;
            const int64_t tag_at = at + static_cast<int64_t>(i);
            unsigned char length[4];
            if (tag_at + 8 > sound.size || !stream_seek(sound.stream, sound.start + tag_at + 4, SEEK_SET) ||
                !read4(sound.stream, length))
                continue;
            const int64_t chunk = size_of(length, big_endian);
            if (list_loops(sound.stream, static_cast<uint32_t>(std::min(chunk, sound.size - tag_at - 8)), big_endian))
                return true;
        }
        if (got < want) return false;
    }
    return false;
}

// Whether the sound is a RIFF WAVE file with a LIST chunk that libsndfile would read
// for ever. libsndfile steps a byte at a time past what is no tag, so it may meet a
// LIST at any offset, not only where the chunk walk puts one: every "LIST" outside
// the data chunk's samples is looked at. No file that any program wrote has one.
bool riff_list_loops(const sound_input& sound)
{
    FILE* const stream = sound.stream;
    unsigned char riff[4];
    unsigned char size[4];
    unsigned char form[4];
    if (!stream_seek(stream, sound.start, SEEK_SET) || !read4(stream, riff) || !read4(stream, size) || !read4(stream, form))
        return false;
    const bool big_endian = is(riff, "RIFX");
    if (!(big_endian || is(riff, "RIFF")) || !is(form, "WAVE")) return false;
    // The samples, which libsndfile seeks past: from the data chunk's bytes to their end.
    int64_t samples_from = sound.size;
    int64_t samples_to = sound.size;
    for (int64_t at = 12; at + 8 <= sound.size;) {
        unsigned char tag[4];
        unsigned char length[4];
        if (!stream_seek(stream, sound.start + at, SEEK_SET) || !read4(stream, tag) || !read4(stream, length)) break;
        const int64_t chunk = size_of(length, big_endian);
        if (is(tag, "data")) {
            samples_from = at + 8;
            samples_to = std::min(sound.size, samples_from + chunk);
            break;
        }
        at += 8 + chunk + (chunk & 1);
    }
    return list_in_loops(sound, 12, samples_from, big_endian) ||
           list_in_loops(sound, samples_to, sound.size, big_endian);
}

// The last lines (at most sound_said_lines) of what was printed into printed from the
// byte from on, each trimmed; lines that are only spaces are left out. libmpg123 begins
// some with where in its source it printed them ("[src/libmpg123/parse.c:wetwork():1406] "),
// which is left out too.
std::vector<std::string> printed_lines(FILE* printed, int64_t from)
{
    std::vector<std::string> lines;
    const int64_t end = stream_size(printed);
    if (from < 0 || end <= from) return lines;
    const int64_t tail = std::max(from, end - printed_tail);
    std::string text(static_cast<size_t>(end - tail), '\0');
    if (!stream_seek(printed, tail, SEEK_SET)) return lines;
    text.resize(std::fread(text.data(), 1, text.size(), printed));
    // A tail that starts within a line starts at the next one.
    if (tail > from && text.find('\n') != std::string::npos) text.erase(0, text.find('\n') + 1);
    constexpr char spaces[] = " \t\r\n\v\f";
    for (size_t at = 0; at < text.size();) {
        const size_t line_end = std::min(text.find('\n', at), text.size());
        const size_t first = text.find_first_not_of(spaces, at);
        if (first < line_end) {
            const size_t last = text.find_last_not_of(spaces, line_end - 1);
            std::string line = text.substr(first, last + 1 - first);
            const size_t source_end = line[0] == '[' ? line.find("] ") : std::string::npos;
            if (source_end != std::string::npos && source_end + 2 < line.size()) line.erase(0, source_end + 2);
            lines.push_back(line);
        }
        at = line_end + 1;
    }
    if (lines.size() > sound_said_lines) lines.erase(lines.begin(), lines.end() - sound_said_lines);
    return lines;
}

// Runs call, a call into libsndfile, within what is left of the sound's time; past it
// the watchdog ends the process, with its line on standard output, which this leaves
// alone. What the decoders print on standard error meanwhile goes to sound.printed,
// and its last lines to last_said.
template <class Call>
auto guarded(sound_input& sound, Call call)
{
    // Each call's lines are written after the last call's.
    const int64_t printed_from = stream_seek(sound.printed, 0, SEEK_END) ? stream_size(sound.printed) : -1;
    const int saved = stderr_redirect(sound.printed);
    const auto start = std::chrono::steady_clock::now();
    watchdog_arm(start + sound.time_left, sound.overrun);
    const auto result = call();
    watchdog_disarm();
    sound.time_left -= std::chrono::steady_clock::now() - start;
    stderr_restore(saved);
    last_said = printed_lines(sound.printed, printed_from);
    return result;
}

// The watchdog's words for a sound whose time ran out.
std::string overrun_line(int64_t size)
{
    const auto allowed = std::chrono::duration_cast<std::chrono::milliseconds>(sound_time_allowed(size));
    char line[256];
    std::snprintf(line, sizeof line, sound_overrun, static_cast<double>(allowed.count()) / 1000,
                  static_cast<long long>(size));
    return line;
}

// Opens sound's stream from the sound's start; its error is libsndfile's own, or the stream's.
bool open_file(sound_input& sound, std::string& error)
{
    SF_INFO info = {};
    sound.stream_failed = false;
    sound.started = false;
    if (!stream_seek(sound.stream, sound.start, SEEK_SET)) {
        error = "it cannot be read again from its start";
        return false;
    }
    sound.file = guarded(sound, [&] { return sf.open_virtual(&vio, SFM_READ, &info, &sound); });
    if (sound.file == nullptr) {
        error = sound.stream_failed ? "reading it failed" : sf.strerror(nullptr);
        return false;
    }
    if (info.samplerate <= 0 || info.channels <= 0) {
        error = "it declares no sample rate or no channel";
        return false;
    }
    const int container = info.format & SF_FORMAT_TYPEMASK;
    const int encoding = info.format & SF_FORMAT_SUBMASK;
    sound.source.sample_rate = static_cast<uint32_t>(info.samplerate);
    sound.source.channels = static_cast<uint32_t>(info.channels);
    sound.source.frames = info.frames;
    sound.source.frames_estimated = !count_is_exact(container, encoding, info, sound.size);
    sound.source.level_bits = level_bits(encoding);
    sound.source.format = format_name(container) + ", " + format_name(encoding);
    last_said.clear();
    return true;
}

}  // namespace

std::chrono::nanoseconds sound_time_allowed(int64_t bytes)
{
    constexpr int64_t mib = 1 << 20;
    // In milliseconds: nanoseconds times the bytes of a file of 4 GB pass 64 bits.
    return sound_base_time + std::chrono::milliseconds(sound_time_per_mib) * bytes / mib;
}

sound_input* sound_open(FILE* stream, std::string& error)
{
    if (!sndfile_ready(error)) return nullptr;
    stream_binary(stream);
    last_said.clear();
    auto* sound = new sound_input{stream, nullptr, scratch_stream(), stream_tell(stream), stream_size(stream), false, false,
                                  nullptr, {}, {}, {}};
    if (sound->printed == nullptr) {
        error = "no scratch file can be made for what libsndfile's decoders print";
        sound_close(sound);
        return nullptr;
    }
    const bool seekable = sound->start >= 0 && sound->size >= 0;
    if (seekable) sound->size = sound->size > sound->start ? sound->size - sound->start : 0;
    bool readable = seekable || copy_to_scratch(*sound, error);
    sound->time_left = sound_time_allowed(std::max<int64_t>(sound->size, 0));
    sound->overrun = overrun_line(std::max<int64_t>(sound->size, 0));
    if (readable && riff_list_loops(*sound)) {
        error = "a part of its LIST chunk declares a size of 2 GiB or more: the header is broken";
        readable = false;
    }
    if (readable && open_file(*sound, error)) return sound;
    sound_close(sound);
    return nullptr;
}

const sound_source& sound_described(const sound_input* sound) { return sound->source; }

const std::vector<std::string>& sound_said() { return last_said; }

int64_t sound_read(sound_input* sound, float* samples, int64_t count, std::string& error)
{
    if (sound->file == nullptr) {
        error = "it cannot be read again from its start";
        return -1;
    }
    sound->started = true;
    const sf_count_t got = guarded(*sound, [&] { return sf.readf_float(sound->file, samples, count); });
    if (sound->stream_failed) error = "reading it failed";
    else if (sf.error(sound->file) != SF_ERR_NO_ERROR) error = sf.strerror(sound->file);
    else {
        last_said.clear();
        return got;
    }
    return -1;
}

bool sound_rewind(sound_input* sound, std::string& error)
{
    if (sound->file != nullptr && !sound->started) return true;
    if (sound->file != nullptr) sf.close(sound->file);
    sound->file = nullptr;
    return open_file(*sound, error);
}

int64_t sound_count_frames(sound_input* sound, std::string& error)
{
    if (!sound->source.frames_estimated) return sound->source.frames;
    if (!sound_rewind(sound, error)) return -1;
    std::vector<float> block(static_cast<size_t>(count_block) * sound->source.channels);
    int64_t frames = 0;
    int64_t got;
    while ((got = sound_read(sound, block.data(), count_block, error)) > 0) frames += got;
    if (got < 0 || !sound_rewind(sound, error)) return -1;
    return frames;
}

void sound_close(sound_input* sound)
{
    if (sound == nullptr) return;
    if (sound->file != nullptr) sf.close(sound->file);
    if (sound->scratch != nullptr) std::fclose(sound->scratch);
    if (sound->printed != nullptr) std::fclose(sound->printed);
    delete sound;
}

std::vector<sound_format_name> sound_formats(std::string& error)
{
    std::vector<sound_format_name> formats;
    int count = 0;
    if (!sndfile_ready(error) || sf.command(nullptr, SFC_GET_FORMAT_MAJOR_COUNT, &count, sizeof count) != 0)
        return formats;
    for (int index = 0; index < count; ++index) {
        SF_FORMAT_INFO info = {index, nullptr, nullptr};
        if (sf.command(nullptr, SFC_GET_FORMAT_MAJOR, &info, sizeof info) == 0 && info.name != nullptr)
            formats.push_back({info.name, info.extension != nullptr ? info.extension : ""});
    }
    return formats;
}
