/* Prints what the embedded sound holds: its length, the sum of its values and the first few. */
#include <stdio.h>

#include "beep.wav.txt"

int main(void)
{
    const size_t count = sizeof samplewave;
    unsigned long sum = 0;
    /* The values are unsigned bytes; char may be signed here. */
    for (size_t i = 0; i < count; ++i) sum += (unsigned char)samplewave[i];
    printf("samplewave: %zu values, sum %lu, first", count, sum);
    for (size_t i = 0; i < count && i < 8; ++i) printf(" %02x", (unsigned char)samplewave[i]);
    printf("\n");
    return 0;
}
