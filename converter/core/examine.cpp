#include "examine.h"

#include <cerrno>

namespace {

// Examines path; the whole samples of a mono file are counted by count, given the
// declared frame count. With keep_open, a file romtone converts stays open.
template <typename counter>
examination examine_counting(const char* path, counter count, bool keep_open)
{
    examination file = {file_refused, wave_open_read(path), wave_open_refusal(), wave_open_format(), 0, 0};
    if (file.info.frame_count == 0) return file;
    if (file.info.channels != 1) {
        file.cause = file_not_mono;
        wave_close_read();
        return file;
    }
    // A file written to a pipe declares more than it holds; romtone converts what is there.
    errno = 0;
    file.values = count(file.info.frame_count);
    if (wave_read_failed()) {
        file.cause = file_unreadable;
        file.error = errno != 0 ? errno : EIO;
        file.values = 0;
    } else {
        file.cause = file.values > 0 ? file_converts : file_without_frame;
    }
    if (!keep_open || file.cause != file_converts) wave_close_read();
    return file;
}

}  // namespace

examination examine(const char* path) { return examine_counting(path, wave_skip_samples, false); }

examination examine_keeping(const char* path, int16_t* first_samples, int capacity)
{
    const auto read_first = [=](uint32_t frame_count) {
        const int wanted = frame_count < static_cast<uint32_t>(capacity) ? static_cast<int>(frame_count) : capacity;
        return static_cast<uint32_t>(wave_read_samples(first_samples, wanted));
    };
    return examine_counting(path, read_first, true);
}

bool file_playable(const examination& file) { return file.cause == file_converts && file.info.sample_rate != 0; }
