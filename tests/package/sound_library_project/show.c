/* Prints each sound of the library as "name count rate values", the values in hexadecimal. */
#include <stdio.h>

#include "sounds.h"
#include "sounds.h" /* again: the include guard keeps it to once */

static void show(const char* name, const char* sound, unsigned int length, unsigned int rate)
{
    printf("%s %u %u ", name, length, rate);
    for (unsigned int i = 0; i < length; ++i) printf("%02x", (unsigned char)sound[i]);
    printf("\n");
}

#define SHOW(sound) show(#sound, sound, sound##_len, sound##_rate)

int main(void)
{
    SHOW(tone_16_wav);
    SHOW(__2beep_wav);
    SHOW(my_tone_wav);
    return 0;
}
