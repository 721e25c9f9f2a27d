/* The speaker in the emulator: each sound becomes text on the standard output
 * of qemu, through semihosting. A line names the sound and its
 * number of values; the values follow in hexadecimal, sixteen to a line. */
#include "speaker.h"

#include "semihosting.h"

enum { values_per_line = 16 };

static char line[values_per_line * 3 + 1];
static unsigned int used;

static void flush(void)
{
    if (used == 0) return;
    line[used - 1] = '\n';
    line[used] = '\0';
    semihosting_print(line);
    used = 0;
}

void speaker_begin(const char* name, unsigned int length)
{
    char count[12];
    char* digit = count + sizeof count;
    *--digit = '\0';
    do {
        *--digit = (char)('0' + length % 10);
        length /= 10;
    } while (length != 0);
    semihosting_print(name);
    semihosting_print(": ");
    semihosting_print(digit);
    semihosting_print(" values\n");
}

void speaker_write(unsigned char value)
{
    static const char hex[] = "0123456789abcdef";
    line[used++] = hex[value >> 4];
    line[used++] = hex[value & 0xf];
    line[used++] = ' ';
    if (used == values_per_line * 3) flush();
}

void speaker_end(void)
{
    flush();
}
