/* romtone_add_sounds inside this project: the embedded beep.wav holds the data of
 * the wave file named on the command line, which has the canonical 44-byte header
 * Python's wave module writes. */
#include <stdio.h>
#include <string.h>

#include "beep.wav.txt"

int main(int argc, char** argv)
{
    static unsigned char file[1 << 16];
    FILE* in = argc == 2 ? fopen(argv[1], "rb") : NULL;
    if (in == NULL) return 2;
    const size_t length = fread(file, 1, sizeof file, in);
    fclose(in);
    const size_t header = 44;
    const unsigned long data_size =
        file[40] | (unsigned long)file[41] << 8 | (unsigned long)file[42] << 16 | (unsigned long)file[43] << 24;
    if (length != header + sizeof samplewave || data_size != sizeof samplewave) {
        printf("samplewave has %zu values, the file %lu data bytes\n", sizeof samplewave, data_size);
        return 1;
    }
    if (memcmp(samplewave, file + header, sizeof samplewave) != 0) {
        printf("samplewave differs from the file's data\n");
        return 1;
    }
    return 0;
}
