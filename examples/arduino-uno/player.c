/* Plays beep.wav, then chime.wav, on an Arduino Uno (an ATmega328P at 16 MHz).
 * Timer 1 interrupts at the sound's own rate, and each interrupt moves the next
 * value into timer 2's fast PWM (62.5 kHz) on OC2A: PB3, the Uno's pin 11. */
#include <avr/interrupt.h>
#include <avr/io.h>
#include <avr/pgmspace.h>
#include <avr/sleep.h>

#include "sounds.h"

#ifdef SOUNDS_IN_RAM
#define VALUE(p) (*(const unsigned char*)(p))
#else
#define VALUE(p) pgm_read_byte(p)
#endif

enum { silence = 0x80 };

static const char* next;
static unsigned int left;
static unsigned char upcoming;
static volatile unsigned char playing;

/* Each value is fetched one interrupt ahead and written first thing, so that
 * every write, the silence after the last value too, comes as many clocks
 * after its compare match: the last value lasts its whole sample as well. */
ISR(TIMER1_COMPA_vect)
{
    OCR2A = upcoming;
    if (left == 0) {
        TCCR1B = 0;
        playing = 0;
        return;
    }
    --left;
    upcoming = left != 0 ? VALUE(next++) : silence;
}

static void play(const char* sound, unsigned int length, unsigned int rate)
{
    upcoming = VALUE(sound);
    next = sound + 1;
    left = length;
    /* CTC at F_CPU / (OCR1A + 1), the compare value rounded to the nearest. */
    OCR1A = (F_CPU + rate / 2) / rate - 1;
    TCNT1 = 0;
    playing = 1;
    TCCR1B = _BV(WGM12) | _BV(CS10);
    /* Asleep when each interrupt comes, so that every one is answered as
     * quickly. The instruction after sei runs before any interrupt, so none
     * comes between the check and the sleep. */
    for (;;) {
        cli();
        if (!playing) break;
        sleep_enable();
        sei();
        sleep_cpu();
        sleep_disable();
    }
    sei();
}

int main(void)
{
    OCR2A = silence;
    DDRB |= _BV(DDB3);
    TCCR2A = _BV(COM2A1) | _BV(WGM21) | _BV(WGM20); /* fast PWM, non-inverting */
    TCCR2B = _BV(CS20);                             /* 16 MHz / 256 */
    TIMSK1 = _BV(OCIE1A);
    set_sleep_mode(SLEEP_MODE_IDLE);

    play(beep_wav, beep_wav_len, beep_wav_rate);
    play(chime_wav, chime_wav_len, chime_wav_rate);

    /* Done: the pin stays at silence; with interrupts off, simavr ends the run here. */
    cli();
    sleep_enable();
    sleep_cpu();
    for (;;) {}
}
