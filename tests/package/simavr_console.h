/* For the tests' sketches in simavr: a line on simavr's console, GPIOR0 as
 * simavr_sketch.c declares it: LABEL, then N, ended by '\r'. */
#ifndef SIMAVR_CONSOLE_H
#define SIMAVR_CONSOLE_H

#include <avr/io.h>
#include <stdlib.h>

static void say(const char* label, unsigned long n)
{
    char digits[11];
    ultoa(n, digits, 10);
    for (const char* c = label; *c != 0; ++c) GPIOR0 = *c;
    for (const char* c = digits; *c != 0; ++c) GPIOR0 = *c;
    GPIOR0 = '\r';
}

#endif
