// Writes a tenth of a second of a 500 Hz tone, 8-bit mono at 8000 Hz: write_tone out.wav
#include <cmath>
#include <cstdio>
#include <numbers>

#include <romtone/wave.h>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fputs("usage: write_tone out.wav\n", stderr);
        return 2;
    }
    const wave_info info = {8000, 8, 800, 1};  // rate, bits, frames, channels
    if (!wave_open_write(argv[1], info)) {
        std::fprintf(stderr, "write_tone: can't create %s\n", argv[1]);
        return 1;
    }
    for (uint32_t i = 0; i < info.frame_count; ++i) {
        const double phase = 2 * std::numbers::pi * 500 * i / info.sample_rate;
        wave_write_sample(static_cast<int16_t>(std::lround(16000 * std::sin(phase))));
    }
    if (!wave_close_write()) {
        std::fprintf(stderr, "write_tone: can't write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
