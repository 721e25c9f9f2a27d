// libFuzzer target: any bytes through libsndfile's reading and the shaping. A file is
// refused with a reason, or its frames are counted and it is shaped, at its own rate
// and resampled, into exactly the frames that the count gives; a read error is a
// failure with a reason; normalizing clips nothing; a second run gives the same values.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "memory_file.h"
#include "shape.h"

namespace {

using memory_file::check;

// Outputs past this are skipped: a header can declare hours at any rate, and the
// shaping of a long sound is no different from that of a short one.
constexpr uint64_t most_frames = 1 << 18;

// Shapes the sound twice with options; both runs agree, and a shaped sound has the
// frames counted, and, normalized, nothing clipped.
void shape_twice(sound_input* sound, const shape_options& options, uint64_t frames)
{
    value_store store;
    shape_report report;
    std::string error;
    const bool shaped = shape_8bit(sound, options, store, report, error);
    check(shaped || !error.empty());
    const std::vector<uint8_t> values = store_bytes(store);
    store_close(store);
    if (!shaped) return;
    check(values.size() == shaped_frames(frames, sound_described(sound).sample_rate, report.to_rate));
    check(!options.normalize || report.clipped == 0);
    check(shape_8bit(sound, options, store, report, error) && store_bytes(store) == values);
    store_close(store);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    memory_file::make("fuzz_shape_input");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    memory_file::store(data, size);
    FILE* const stream = std::fopen(memory_file::path.c_str(), "rb");
    check(stream != nullptr);
    std::string error;
    sound_input* sound = sound_open(stream, error);
    check(sound != nullptr || !error.empty());
    if (sound != nullptr) {
        const int64_t frames = sound_count_frames(sound, error);
        check(frames >= 0 || !error.empty());
        const uint32_t rate = sound_described(sound).sample_rate;
        if (frames >= 0 && uint64_t(frames) <= most_frames) {
            shape_options own;
            own.frames = frames;
            shape_twice(sound, own, uint64_t(frames));
            shape_options resampled;
            resampled.rate = rate == 8000 ? 11025 : 8000;
            resampled.normalize = true;
            if (shaped_frames(uint64_t(frames), rate, resampled.rate) <= most_frames)
                shape_twice(sound, resampled, uint64_t(frames));
        }
    }
    sound_close(sound);
    std::fclose(stream);
    return 0;
}
