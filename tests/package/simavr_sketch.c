/* For the tests' sketches in simavr, beside examples/arduino-uno/simavr.c: a
 * trace of the pin that a sketch toggles as it runs (the board's pin 13: PB5
 * on an Uno, PB7 on a Mega, as LED_BIT says), one of the pin that marks a
 * moment (pin 2: PD2 on an Uno, PE4 on a Mega, as MARK_PORT and MARK_BIT
 * say), the Uno's pins 8 and 9 for tone() and Servo, and a console on GPIOR0, whose lines (each ended by '\r') simavr
 * prints as "O:" and the line, for the figures a sketch measures. */
#include <avr/io.h>

#include "avr_mcu_section.h"

AVR_MCU_VCD_PORT_PIN('B', LED_BIT, "LED");
AVR_MCU_VCD_PORT_PIN(MARK_PORT, MARK_BIT, "MARK");
AVR_MCU_SIMAVR_CONSOLE(&GPIOR0);
AVR_MCU_VCD_IRQ(TIMER1_COMPA);
#if defined(__AVR_ATmega328P__)
/* The Uno's pins 8 and 9, for tone() and a servo beside a sound. */
AVR_MCU_VCD_PORT_PIN('B', 0, "PIN8");
AVR_MCU_VCD_PORT_PIN('B', 1, "PIN9");
#endif
