/* For the tests' sketches in simavr, beside examples/arduino-uno/simavr.c: a
 * console on GPIOR0, whose lines (each ended by '\r') simavr prints as "O:"
 * and the line, for the figures a sketch measures. */
#include <avr/io.h>

#include "avr_mcu_section.h"

AVR_MCU_SIMAVR_CONSOLE(&GPIOR0);
