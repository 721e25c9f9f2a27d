/* Plays the sounds of the library sounds one after the other on an Arduino
 * Uno (an ATmega328P at 16 MHz) or Mega 2560 (an ATmega2560): romtone_play_sound,
 * of the Romtone Arduino library, puts each value in turn (decoded, for IMA
 * ADPCM) into Timer2's fast PWM (62.5 kHz) on OC2A (PB3, the Uno's pin 11; PB4,
 * the Mega's pin 10), paced by that PWM's own periods at the sound's rate. */
#include <avr/interrupt.h>
#include <avr/sleep.h>

#include <Romtone.h>

#include "sounds.h"

int main(void)
{
    for (unsigned int i = 0; i < sounds_count; ++i) {
        romtone_play_sound(&sounds[i]);
    }
    /* Done: with interrupts off the player sleeps for good, and simavr ends the run here. */
    cli();
    sleep_enable();
    sleep_cpu();
    for (;;) {}
}
