/* The speaker in the emulator: each sound becomes text on the standard output
 * of qemu, through semihosting. A line names the sound, its number of values,
 * its rate and its length in seconds; the values follow in hexadecimal,
 * sixteen to a line. */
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

/* value in decimal, with at least digits digits. */
static void print_decimal(unsigned long value, int digits)
{
    char text[12];
    char* digit = text + sizeof text;
    *--digit = '\0';
    do {
        *--digit = (char)('0' + value % 10);
        value /= 10;
    } while (--digits > 0 || value != 0);
    semihosting_print(digit);
}

void speaker_begin(const char* name, unsigned int length, unsigned long rate)
{
    /* The length in milliseconds, to the nearest. */
    unsigned long ms = (length * 1000ul + rate / 2) / rate;
    semihosting_print(name);
    semihosting_print(": ");
    print_decimal(length, 1);
    semihosting_print(" values at ");
    print_decimal(rate, 1);
    semihosting_print(" Hz, ");
    print_decimal(ms / 1000, 1);
    semihosting_print(".");
    print_decimal(ms % 1000, 3);
    semihosting_print(" s\n");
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
