/* ARM semihosting: requests to the debugger, or to the emulator, which answers
 * them on the machine it runs on. */
#ifndef SEMIHOSTING_H
#define SEMIHOSTING_H

/* Writes text to the console's standard output. */
void semihosting_print(const char* text);
/* Ends the run, a success for status 0 (qemu exits with 0, and with 1 otherwise). */
void semihosting_exit(int status);

#endif
