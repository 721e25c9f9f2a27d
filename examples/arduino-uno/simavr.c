/* For simavr only: the part (the one the compiler builds for) and its clock,
 * and a VCD trace (player.vcd, in the folder simavr runs in) of every write to
 * OCR2A, of OC2A's pin and of its bit of DDRB (PB3 and DDB3 on the Uno's
 * ATmega328P, PB4 and DDB4 on the Mega's ATmega2560), as simavr drives the pin
 * from the timer even where it is not an output. The board's build leaves this
 * file out, so its image holds none of it. */
#include <avr/io.h>

#include "avr_mcu_section.h"

#define NAME_OF(part) #part
#define PART_NAME(part) NAME_OF(part)
AVR_MCU(F_CPU, PART_NAME(__AVR_DEVICE_NAME__));
AVR_MCU_VCD_FILE("player.vcd", 1000);

#if defined(__AVR_ATmega2560__)
const struct avr_mmcu_vcd_trace_t player_trace[] _MMCU_ = {
    {AVR_MCU_VCD_SYMBOL("OCR2A"), .what = (void*)&OCR2A},
    {AVR_MCU_VCD_SYMBOL("DDB4"), .mask = _BV(DDB4), .what = (void*)&DDRB},
};
AVR_MCU_VCD_PORT_PIN('B', 4, "PB4");
#else
const struct avr_mmcu_vcd_trace_t player_trace[] _MMCU_ = {
    {AVR_MCU_VCD_SYMBOL("OCR2A"), .what = (void*)&OCR2A},
    {AVR_MCU_VCD_SYMBOL("DDB3"), .mask = _BV(DDB3), .what = (void*)&DDRB},
};
AVR_MCU_VCD_PORT_PIN('B', 3, "PB3");
#endif
