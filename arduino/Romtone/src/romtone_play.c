/* Timer1 counts in CTC mode at the sound's rate; its compare flag is polled,
 * not answered by an interrupt, so that a sketch keeps Timer1's vectors for
 * itself (Servo's, its own). Each value is fetched before the flag is awaited
 * and written first thing after it, so every write comes as many clocks after
 * its compare match. Timer2 runs fast PWM at F_CPU / 256 on OC2A. */
#include "Romtone.h"

#include <avr/io.h>
#include <avr/pgmspace.h>
#include <util/atomic.h>

#ifndef F_CPU
#error "F_CPU, the clock in Hz, must be defined (the Arduino IDE defines it)"
#endif

enum { silence = 0x80 };

/* What romtone_play changes, to give it back. */
struct timers {
    unsigned char tccr1a, tccr1b, timsk1, tccr2a, tccr2b, timsk2, ocr2a, tcnt2, ddrb;
    unsigned int ocr1a, tcnt1;
};

static void save(struct timers* found)
{
    found->tccr1a = TCCR1A, found->tccr1b = TCCR1B, found->timsk1 = TIMSK1;
    found->tccr2a = TCCR2A, found->tccr2b = TCCR2B, found->timsk2 = TIMSK2;
    found->ocr2a = OCR2A, found->tcnt2 = TCNT2, found->ddrb = DDRB;
    found->ocr1a = OCR1A, found->tcnt1 = TCNT1;
}

/* Each timer is stopped and in normal mode while its compare register is
 * written back, as PWM modes take it only at the end of a period; the flags
 * raised meanwhile are cleared before the interrupts are let through again. */
static void restore(const struct timers* found)
{
    TCCR1B = 0, TCCR1A = 0;
    OCR1A = found->ocr1a, TCNT1 = found->tcnt1;
    TCCR1A = found->tccr1a, TIFR1 = 0xff, TIMSK1 = found->timsk1, TCCR1B = found->tccr1b;
    TCCR2B = 0, TCCR2A = 0;
    OCR2A = found->ocr2a, TCNT2 = found->tcnt2;
    DDRB = (DDRB & ~_BV(DDB3)) | (found->ddrb & _BV(DDB3));
    TCCR2A = found->tccr2a, TIFR2 = 0xff, TIMSK2 = found->timsk2, TCCR2B = found->tccr2b;
}

/* Timer1's clock select (CS12:CS10) for a rate: the smallest prescaler whose
 * counts of 1/rate fit its 16 bits. 1024 fits any rate from 1 Hz up. */
static unsigned char clock_select(unsigned long rate, unsigned int* top)
{
    /* In flash, as RAM is scarce: log2 of each prescaler. */
    static const unsigned char shifts[] PROGMEM = {0, 3, 6, 8, 10};
    unsigned char k = 0;
    unsigned long counts;
    for (;; ++k) {
        /* Rounded to the nearest count. */
        counts = ((F_CPU >> pgm_read_byte(&shifts[k])) + rate / 2) / rate;
        if (counts <= 65536UL || k == sizeof shifts - 1) break;
    }
    *top = (unsigned int)(counts - 1);
    return (unsigned char)(k + 1);
}

static void await_compare(void)
{
    while (!(TIFR1 & _BV(OCF1A))) {}
    TIFR1 = _BV(OCF1A);
}

bool romtone_play(const char* sound, unsigned int length, unsigned long rate)
{
    if (rate == 0 || rate > ROMTONE_MAX_RATE) return false;
    unsigned int top;
    unsigned char select = clock_select(rate, &top);
    struct timers found;
    /* Without interrupts while the timers change hands: the bytes of every
     * 16-bit timer register pass through one shared latch, which an interrupt
     * using another such register between them would overwrite. */
    ATOMIC_BLOCK(ATOMIC_RESTORESTATE) {
        save(&found);
        TIMSK1 = 0, TCCR1B = 0, TCCR1A = 0;
        OCR1A = top, TCNT1 = 0;
        TIMSK2 = 0, TCCR2B = 0;
        TCCR2A = _BV(COM2A1) | _BV(WGM21) | _BV(WGM20); /* fast PWM, non-inverting */
        OCR2A = silence, TCNT2 = 0;
        DDRB |= _BV(DDB3);
        TCCR2B = _BV(CS20);
        TIFR1 = _BV(OCF1A);
        TCCR1B = _BV(WGM12) | select;
    }

    for (unsigned int i = 0; i < length; ++i) {
        unsigned char value = pgm_read_byte(sound + i);
        await_compare();
        OCR2A = value;
    }
    /* The last value lasts its whole sample too. */
    await_compare();
    OCR2A = silence;
    ATOMIC_BLOCK(ATOMIC_RESTORESTATE) {
        restore(&found);
    }
    return true;
}
