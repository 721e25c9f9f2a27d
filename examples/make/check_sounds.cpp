// Reads each wave file given, through romtone's wave library, and checks that
// the sound of the same order in the table of sounds.h holds its samples as
// romtone converts them: an 8-bit sample as it is, a wider one as its high byte
// plus 128, at the file's rate.
//     check_sounds beep.wav click.wav
#include <cstdio>

#include <romtone/wave.h>

#include "sounds.h"

namespace {

bool check(const char* path, const romtone_sound& sound)
{
    const wave_info info = wave_open_read(path);
    if (info.frame_count == 0 || info.channels != 1) {
        std::printf("%s: not a mono PCM wave file\n", path);
        if (info.frame_count != 0) wave_close_read();
        return false;
    }
    unsigned int same = 0;
    for (uint32_t i = 0; i < info.frame_count; ++i) {
        const int value = (wave_read_sample() >> 8) + 128;  // -32768..32767 as 0..255
        if (i < *sound.length && value == static_cast<unsigned char>(sound.values[i])) ++same;
    }
    wave_close_read();
    std::printf("%s: %u Hz, %u bits, %u frames; %u values at %lu Hz, %u of them the same\n", path,
                static_cast<unsigned>(info.sample_rate), static_cast<unsigned>(info.bits_per_sample),
                static_cast<unsigned>(info.frame_count), *sound.length, *sound.rate, same);
    return same == info.frame_count && *sound.length == info.frame_count && *sound.rate == info.sample_rate;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != static_cast<int>(sounds_count) + 1) {
        std::fprintf(stderr, "usage: check_sounds beep.wav click.wav\n");
        return 2;
    }
    bool all_same = true;
    for (unsigned int i = 0; i < sounds_count; ++i) all_same = check(argv[i + 1], sounds[i]) && all_same;
    return all_same ? 0 : 1;
}
