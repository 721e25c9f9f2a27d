/* Plays beep_wav for ever through timer 0's fast PWM on OC0A (PD6), a value at
 * each overflow of the timer. From flash, a value is read with pgm_read_byte. */
#include <avr/io.h>
#include <avr/pgmspace.h>

#include SOUNDS_HEADER

#ifdef SOUNDS_IN_FLASH
#define VALUE(sound, i) pgm_read_byte(&(sound)[i])
#else
#define VALUE(sound, i) ((unsigned char)(sound)[i])
#endif

int main(void)
{
    DDRD |= _BV(DDD6);
    TCCR0A = _BV(COM0A1) | _BV(WGM01) | _BV(WGM00);
    TCCR0B = _BV(CS00);
    for (;;) {
        for (unsigned int i = 0; i < beep_wav_len; ++i) {
            OCR0A = VALUE(beep_wav, i);
            loop_until_bit_is_set(TIFR0, TOV0);
            TIFR0 = _BV(TOV0);
        }
    }
}
