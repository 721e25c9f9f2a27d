/* Runs an AVR firmware in simavr, as the simavr program does (its .mmcu section
 * asks for the trace), with buttons: each PRESS pulls a pin low from one
 * millisecond of the run to another, as a button to ground does, and holds it
 * high otherwise, as its pull-up does. The run ends at END_MS, the trace
 * written whole.
 *   simavr_buttons FIRMWARE.elf PART END_MS [PORT BIT FROM_MS TO_MS]...
 * PORT is its letter (D for the Uno's pin 2, A for the Mega's 22). */
#include <stdio.h>
#include <stdlib.h>

#include <simavr/sim_avr.h>
#include <simavr/sim_elf.h>
#include <simavr/avr_ioport.h>

struct press {
    avr_irq_t* pin;
    avr_cycle_count_t from, to;
    int stage; /* 0 before the press, 1 during it, 2 after */
};

enum { most_presses = 16 };
static const avr_cycle_count_t clock_hz = 16000000;

int main(int argc, char** argv)
{
    if (argc < 4 || (argc - 4) % 4 != 0 || (argc - 4) / 4 > most_presses) {
        fprintf(stderr, "usage: simavr_buttons FIRMWARE.elf PART END_MS [PORT BIT FROM_MS TO_MS]...\n");
        return 2;
    }
    static elf_firmware_t firmware;
    if (elf_read_firmware(argv[1], &firmware) != 0) {
        fprintf(stderr, "simavr_buttons: cannot read %s\n", argv[1]);
        return 1;
    }
    avr_t* const avr = avr_make_mcu_by_name(argv[2]);
    if (avr == NULL) {
        fprintf(stderr, "simavr_buttons: simavr knows no part %s\n", argv[2]);
        return 1;
    }
    avr_init(avr);
    firmware.frequency = clock_hz;
    avr_load_firmware(avr, &firmware);
    const avr_cycle_count_t end = strtoull(argv[3], NULL, 10) * (clock_hz / 1000);
    struct press presses[most_presses];
    int count = 0;
    for (int i = 4; i < argc; i += 4, ++count) {
        presses[count].pin = avr_io_getirq(avr, AVR_IOCTL_IOPORT_GETIRQ(argv[i][0]), atoi(argv[i + 1]));
        presses[count].from = strtoull(argv[i + 2], NULL, 10) * (clock_hz / 1000);
        presses[count].to = strtoull(argv[i + 3], NULL, 10) * (clock_hz / 1000);
        presses[count].stage = 0;
        if (presses[count].pin == NULL) {
            fprintf(stderr, "simavr_buttons: %s has no pin %s%s\n", argv[2], argv[i], argv[i + 1]);
            return 1;
        }
        avr_raise_irq(presses[count].pin, 1);
    }
    int state = cpu_Running;
    while (avr->cycle < end && state != cpu_Done && state != cpu_Crashed) {
        /* Each press changes its pin at its start and its end alone: a pin may take several. */
        for (int i = 0; i < count; ++i) {
            struct press* const p = &presses[i];
            if (p->stage == 0 && avr->cycle >= p->from) avr_raise_irq(p->pin, 0), p->stage = 1;
            if (p->stage == 1 && avr->cycle >= p->to) avr_raise_irq(p->pin, 1), p->stage = 2;
        }
        state = avr_run(avr);
    }
    avr_terminate(avr);
    if (state == cpu_Crashed) {
        fprintf(stderr, "simavr_buttons: the firmware crashed at cycle %llu\n", (unsigned long long)avr->cycle);
        return 1;
    }
    return 0;
}
