/* Counts Timer2's overflows in an interrupt of its own, and plays a few
 * values with romtone_play; with WITH_START, also with romtone_start. */
#include <avr/interrupt.h>
#include <avr/pgmspace.h>

#include <Romtone.h>

static const char values[] PROGMEM = {0x70, 0x60, 0x70};
static const unsigned int values_length = sizeof values;
static const unsigned long values_rate = 8000, values_samples = sizeof values;
static const unsigned char values_codec = ROMTONE_CODEC_PCM;

volatile unsigned int compares;

ISR(TIMER2_OVF_vect)
{
    ++compares;
}

int main(void)
{
    romtone_play(values, sizeof values, 8000);
#ifdef WITH_START
    static const struct romtone_sound sound = {values, &values_length, &values_rate, &values_codec, &values_samples, 0};
    romtone_start(&sound);
#else
    (void)values_length, (void)values_rate, (void)values_samples, (void)values_codec;
#endif
    for (;;) {}
}
