// romtone_add_sound_library inside this project, used from C++: beep_wav and
// click_wav hold the samples of the wave files named on the command line, as the
// wave library reads them, each as its high byte plus 128.
#include <cstdio>

#include <romtone/wave.h>

#include "build_tree_sounds.h"

namespace {

bool holds(const char* name, const char* values, unsigned int length, const char* path)
{
    const wave_info info = wave_open_read(path);
    if (info.frame_count == 0) {
        std::printf("%s: not a usable wave file\n", path);
        return false;
    }
    unsigned int same = 0;
    for (uint32_t i = 0; i < info.frame_count; ++i) {
        const int value = (wave_read_sample() >> 8) + 128;
        if (i < length && value == static_cast<unsigned char>(values[i])) ++same;
    }
    wave_close_read();
    if (length != info.frame_count || same != length) {
        std::printf("%s: %u values, %u of them the same as the %u frames of %s\n", name, length, same,
                    static_cast<unsigned>(info.frame_count), path);
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) return 2;
    const bool beep = holds("beep_wav", beep_wav, beep_wav_len, argv[1]);
    const bool click = holds("click_wav", click_wav, click_wav_len, argv[2]);
    return beep && click ? 0 : 1;
}
