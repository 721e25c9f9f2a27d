/* On a Cortex-M a semihosting request is the instruction "bkpt 0xab", with the
 * request's number in r0 and the address of its arguments in r1; the answer
 * comes back in r0. Without a debugger or an emulator to answer, the
 * instruction stops the core. */
#include "semihosting.h"

enum {
    SYS_OPEN = 0x01,
    SYS_WRITE = 0x05,
    SYS_EXIT = 0x18,
};

/* The reasons SYS_EXIT gives: a normal end, and an error. */
enum {
    ADP_Stopped_ApplicationExit = 0x20026,
    ADP_Stopped_RunTimeErrorUnknown = 0x20023,
};

static int call(int request, const void* arguments)
{
    register int r0 __asm__("r0") = request;
    register const void* r1 __asm__("r1") = arguments;
    __asm__ volatile("bkpt 0xab" : "+r"(r0) : "r"(r1) : "memory");
    return r0;
}

static unsigned int length_of(const char* text)
{
    unsigned int length = 0;
    while (text[length] != '\0') ++length;
    return length;
}

void semihosting_print(const char* text)
{
    /* The special file ":tt" is the console; opened for writing ("w" is mode 4),
     * it is the standard output. */
    static int console = -1;
    if (console == -1) {
        const unsigned int open[3] = {(unsigned int)":tt", 4, 3};
        console = call(SYS_OPEN, open);
    }
    const unsigned int write[3] = {(unsigned int)console, (unsigned int)text, length_of(text)};
    call(SYS_WRITE, write);
}

void semihosting_exit(int status)
{
    /* On 32-bit ARM the argument is the reason itself, not its address. */
    call(SYS_EXIT, (const void*)(status == 0 ? ADP_Stopped_ApplicationExit : ADP_Stopped_RunTimeErrorUnknown));
}
