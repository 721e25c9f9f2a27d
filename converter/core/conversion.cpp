#include "conversion.h"

#include "c_array.h"

namespace {

int next_block(conversion& record, uint32_t remaining)
{
    const int wanted = remaining < conversion_block_samples ? static_cast<int>(remaining) : conversion_block_samples;
    record.buffered = wave_read_samples(record.samples, wanted);
    return record.buffered;
}

}  // namespace

conversion_failure conversion_open(const char* path, conversion& record)
{
    record.buffered = 0;
    // The whole samples of the first block, which are written first: a file that
    // holds none is not converted.
    record.file = examine_keeping(path, record.samples, conversion_block_samples);
    record.buffered = static_cast<int>(record.file.values);
    switch (record.file.cause) {
    case file_converts: return conversion_failure::none;
    case file_not_mono: return conversion_failure::not_mono;
    case file_unreadable: return conversion_failure::cannot_read;
    case file_refused:
    case file_without_frame: break;
    }
    return conversion_failure::not_normal;
}

bool conversion_read(conversion& record, conversion_take take, void* context)
{
    uint32_t remaining = record.file.info.frame_count;
    for (int got = record.buffered;;) {
        take(record.samples, got, context);
        remaining -= static_cast<uint32_t>(got);
        // A short block means the file has ended, or that reading it failed.
        if (remaining == 0 || got < conversion_block_samples) break;
        got = next_block(record, remaining);
    }
    record.buffered = 0;
    const bool read = !wave_read_failed();
    wave_close_read();
    return read;
}

conversion_failure conversion_write(conversion& record, FILE* out, const char* name)
{
    // The text comes in large blocks, so stdio's buffer would only copy it once more.
    std::setvbuf(out, nullptr, _IONBF, 0);
    c_array_begin(out, name);
    const bool read = conversion_read(record, [](const int16_t* samples, int count, void*) { c_array_values(samples, count); }, nullptr);
    const bool written = c_array_end();
    if (!read) return conversion_failure::cannot_read;
    return written ? conversion_failure::none : conversion_failure::cannot_write;
}

void conversion_abandon(conversion& record)
{
    record.buffered = 0;
    wave_close_read();
}
