// Prints each sound of the library as "name count rate values", the values in
// hexadecimal, then the number of sounds in the table and, for each entry,
// whether it is that sound.
#include <cstdio>

#include "sounds.h"
#include "sounds.h"  // again: the include guard keeps it to once

namespace {

void show(const char* name, const char* sound, unsigned int length, unsigned long rate)
{
    std::printf("%s %u %lu ", name, length, rate);
    for (unsigned int i = 0; i < length; ++i) std::printf("%02x", static_cast<unsigned char>(sound[i]));
    std::printf("\n");
}

}  // namespace

#define SHOW(sound) show(#sound, sound, sound##_len, sound##_rate)

int main()
{
    SHOW(tone_16_wav);
    SHOW(__2beep_wav);
    SHOW(my_tone_wav);
    std::printf("%u %d %d %d\n", sounds_count, sounds[0].values == tone_16_wav && sounds[0].length == &tone_16_wav_len,
                sounds[1].values == __2beep_wav && sounds[1].rate == &__2beep_wav_rate, sounds[2].values == my_tone_wav);
    return 0;
}
