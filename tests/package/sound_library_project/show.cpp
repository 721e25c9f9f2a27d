// Prints each sound of the library as "name count rate values", the values in hexadecimal.
#include <cstdio>

#include "sounds.h"
#include "sounds.h"  // again: the include guard keeps it to once

namespace {

void show(const char* name, const char* sound, unsigned int length, unsigned int rate)
{
    std::printf("%s %u %u ", name, length, rate);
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
    return 0;
}
