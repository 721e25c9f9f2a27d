/* Prints the embedded values in hexadecimal, without spaces. */
#include <stdio.h>

#include "tone.wav.txt"

int main(void)
{
    for (size_t i = 0; i < sizeof samplewave; ++i) printf("%02x", (unsigned char)samplewave[i]);
    printf("\n");
    return 0;
}
