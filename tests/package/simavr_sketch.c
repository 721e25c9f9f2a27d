/* For the tests' sketches in simavr, beside examples/arduino-uno/simavr.c: a
 * trace of the pin that a sketch toggles as it runs (the board's pin 13: PB5
 * on an Uno, PB7 on a Mega, PC7 on a Leonardo, as LED_PORT and LED_BIT say),
 * one of the pin that marks a moment (pin 2: PD2 on an Uno, PE4 on a Mega, PD1
 * on a Leonardo, as MARK_PORT and MARK_BIT say), the Uno's pins 8 and 9 for
 * tone() and Servo, and a console on GPIOR0, whose lines (each ended by '\r')
 * simavr prints as "O:" and the line, for the figures a sketch measures. */
#include <avr/io.h>

#include "avr_mcu_section.h"

AVR_MCU_VCD_PORT_PIN(LED_PORT, LED_BIT, "LED");
AVR_MCU_VCD_PORT_PIN(MARK_PORT, MARK_BIT, "MARK");
AVR_MCU_SIMAVR_CONSOLE(&GPIOR0);
AVR_MCU_VCD_IRQ(TIMER1_COMPA);
#if defined(__AVR_ATmega32U4__)
/* The Leonardo's player, on Timer1's OC1A: the part, the clock and the trace
 * that examples/arduino-uno/simavr.c gives the others. */
#define NAME_OF(part) #part
#define PART_NAME(part) NAME_OF(part)
AVR_MCU(F_CPU, PART_NAME(__AVR_DEVICE_NAME__));
AVR_MCU_VCD_FILE("player.vcd", 1000);
const struct avr_mmcu_vcd_trace_t player_trace[] _MMCU_ = {
    {AVR_MCU_VCD_SYMBOL("OCR1AL"), .what = (void*)&OCR1AL},
    {AVR_MCU_VCD_SYMBOL("DDB5"), .mask = _BV(DDB5), .what = (void*)&DDRB},
};
AVR_MCU_VCD_PORT_PIN('B', 5, "PB5");
AVR_MCU_VCD_PORT_PIN('B', 4, "PIN8");
#endif
#if defined(__AVR_ATmega328P__)
/* The Uno's pins 8 and 9, for tone() and a servo beside a sound. */
AVR_MCU_VCD_PORT_PIN('B', 0, "PIN8");
AVR_MCU_VCD_PORT_PIN('B', 1, "PIN9");
#endif
