/* Start-up code: the vector table and the reset handler, which sets up memory as
 * C expects it, runs main and ends the run with main's status. */
#include "semihosting.h"

int main(void);

/* From the linker script. */
extern unsigned int __data_start[], __data_end[], __data_load[];
extern unsigned int __bss_start[], __bss_end[];
extern unsigned int __stack_top[];

void reset_handler(void);

/* Any exception but reset: stop where a debugger can see it. */
static void fault_handler(void)
{
    for (;;) {
    }
}

/* What the core reads at 0: the stack pointer's initial value, then the handlers
 * of exceptions 1 (reset) to 15 (SysTick). The firmware enables no interrupt, so
 * the nRF51's 32 interrupt vectors that would follow are left out. */
struct vector_table {
    unsigned int* stack_top;
    void (*handlers[15])(void);
};

__attribute__((section(".vectors"), used)) static const struct vector_table vectors = {
    __stack_top,
    {
        reset_handler,
        fault_handler,        /* NMI */
        fault_handler,        /* HardFault */
        [10] = fault_handler, /* SVCall */
        [13] = fault_handler, /* PendSV */
        [14] = fault_handler, /* SysTick */
    },
};

void reset_handler(void)
{
    /* volatile: the compiler would otherwise turn these loops into calls of
     * memcpy and memset, which a program without a C library does not have. */
    volatile unsigned int* to = __data_start;
    const unsigned int* from = __data_load;
    while (to < __data_end) *to++ = *from++;
    for (to = __bss_start; to < __bss_end;) *to++ = 0;

    semihosting_exit(main());
    fault_handler();
}
