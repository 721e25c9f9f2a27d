// libFuzzer target: any bytes through wave_open_read, then every accepted file read
// in each of the reader's ways. All ways must hand out the same samples, reads past
// the end of the file give 0, and wave_at_end tells the two apart.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <romtone/wave.h>

#include "memory_file.h"

namespace {

using memory_file::check;

// A file can declare 4G frames; reading a few thousand samples past its bytes
// covers the end just as well.
int samples_to_read(const wave_info& info, size_t size)
{
    const uint64_t declared = uint64_t(info.frame_count) * (info.channels > 1 ? info.channels : 1);
    const uint64_t cap = size + 3000;
    return static_cast<int>(declared < cap ? declared : cap);
}

// Opens the stored file again; it must describe itself the same way every time.
void reopen(const wave_info& first)
{
    const wave_info again = wave_open_read(memory_file::path.c_str());
    check(again.frame_count == first.frame_count && again.channels == first.channels &&
          again.bits_per_sample == first.bits_per_sample && again.sample_rate == first.sample_rate);
    check(wave_at_end() == 0);
}

// Reads count samples one by one; returns how many came before the end was met.
int read_singly(std::vector<int16_t>& samples, int count)
{
    int whole = count;
    for (int i = 0; i < count; ++i) {
        samples[i] = wave_read_sample();
        if (wave_at_end() != 0 && whole == count) whole = i;
    }
    return whole;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    memory_file::make("fuzz_reader_input");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    memory_file::store(data, size);
    const wave_info info = wave_open_read(memory_file::path.c_str());
    if (info.frame_count == 0) return 0;
    check(wave_at_end() == 0);
    const int count = samples_to_read(info, size);

    // One at a time. A read that meets the end may still have been whole (the end
    // is seen only by the next one), so "whole" counts up to the first read at the end.
    std::vector<int16_t> single(static_cast<size_t>(count));
    const int before_end = read_singly(single, count);
    wave_close_read();
    for (int i = before_end + 1; i < count; ++i) check(single[i] == 0);

    // In blocks of varying length; each reports how many of its samples were whole.
    reopen(info);
    std::vector<int16_t> block(static_cast<size_t>(count), 0x5A5A);
    int whole = 0;
    for (int done = 0, run = 1; done < count; done += run, run = run * 3 + 1) {
        if (run > count - done) run = count - done;
        const int got = wave_read_samples(block.data() + done, run);
        check(got >= 0 && got <= run);
        for (int i = got; i < run; ++i) check(block[size_t(done + i)] == 0);
        if (whole == done) whole += got;
        else check(got == 0);
    }
    if (whole < count) check(wave_at_end() == -1);
    wave_close_read();
    check(block == single);
    check(whole >= before_end && whole <= before_end + 1);

    // In pairs, singly and in blocks, which are the same samples taken two by two.
    reopen(info);
    std::vector<stereo_sample> pairs(static_cast<size_t>(count / 2 + 1));
    const int pair_count = count / 2;
    for (int i = 0; i < pair_count / 2; ++i) wave_read_stereo(pairs[size_t(i)]);
    wave_read_stereo_samples(pairs.data() + pair_count / 2, pair_count - pair_count / 2);
    if (count % 2 != 0) pairs[size_t(pair_count)].left = wave_read_sample();
    if (whole < count) check(wave_at_end() == -1);
    wave_close_read();
    for (int i = 0; i < count; ++i) {
        const stereo_sample& pair = pairs[size_t(i / 2)];
        check((i % 2 == 0 ? pair.left : pair.right) == single[size_t(i)]);
    }
    return 0;
}
