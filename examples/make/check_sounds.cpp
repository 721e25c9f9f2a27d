// Reads each wave file given, through romtone's wave library, and checks that
// the embedded sound of the same order holds its samples as romtone converts
// them: an 8-bit sample as it is, a wider one as its high byte plus 128.
//     check_sounds beep.wav click.wav
#include <cstdio>

#include <romtone/wave.h>

#include "sounds.h"

namespace {

struct sound {
    const char* name;
    const char* values;
    unsigned int length;
};

const sound sounds[] = {{"beep_wave", beep_wave, beep_wave_len}, {"click_wave", click_wave, click_wave_len}};

bool check(const char* path, const sound& sound)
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
        if (i < sound.length && value == static_cast<unsigned char>(sound.values[i])) ++same;
    }
    wave_close_read();
    std::printf("%s: %u Hz, %u bits, %u frames; %s: %u values, %u of them the same\n", path,
                static_cast<unsigned>(info.sample_rate), static_cast<unsigned>(info.bits_per_sample),
                static_cast<unsigned>(info.frame_count), sound.name, sound.length, same);
    return same == info.frame_count && sound.length == info.frame_count;
}

}  // namespace

int main(int argc, char** argv)
{
    const int count = sizeof sounds / sizeof sounds[0];
    if (argc != count + 1) {
        std::fprintf(stderr, "usage: check_sounds beep.wav click.wav\n");
        return 2;
    }
    bool all_same = true;
    for (int i = 0; i < count; ++i) all_same = check(argv[i + 1], sounds[i]) && all_same;
    return all_same ? 0 : 1;
}
