/* For simavr only: the part and its clock, and a VCD trace (player.vcd, in the
 * folder simavr runs in) of every write to OCR2A, of pin PB3 and of DDB3, as
 * simavr drives the pin from the timer even where it is not an output. The
 * board's build leaves this file out, so its image holds none of it. */
#include <avr/io.h>

#include "avr_mcu_section.h"

AVR_MCU(F_CPU, "atmega328p");
AVR_MCU_VCD_FILE("player.vcd", 1000);

const struct avr_mmcu_vcd_trace_t player_trace[] _MMCU_ = {
    {AVR_MCU_VCD_SYMBOL("OCR2A"), .what = (void*)&OCR2A},
    {AVR_MCU_VCD_SYMBOL("DDB3"), .mask = _BV(DDB3), .what = (void*)&DDRB},
};
AVR_MCU_VCD_PORT_PIN('B', 3, "PB3");
