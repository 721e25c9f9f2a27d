/* Timer2 runs fast PWM at F_CPU / 256 (62.5 kHz at 16 MHz), non-inverting, on
 * OC2A (PB3, the Uno's pin 11), from silence (0x80); the pin is high for
 * OCR2A + 1 of the 256 clocks, so the duty is about 1/256 above the value.
 * Timer1 counts in CTC mode at the sound's rate; its compare flag is polled,
 * not answered by an interrupt, so that a sketch keeps Timer1's vectors for
 * itself (Servo's, its own). Each value is fetched (read from flash, or decoded
 * from IMA ADPCM) before the flag is awaited and written into OCR2A first thing
 * after it, so every write comes as many clocks after its compare match. One
 * more compare after the last value writes silence, and both timers are given
 * back as they were found. */
#include "romtone_player.h"

#include <avr/io.h>
#include <util/atomic.h>

#ifndef F_CPU
#error "F_CPU, the clock in Hz, must be defined (the Arduino IDE defines it)"
#endif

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
    unsigned char k = 0;
    unsigned long counts;
    for (;; ++k) {
        /* log2 of the prescalers 1, 8, 64, 256 and 1024; the counts rounded to the nearest. */
        unsigned char shift = k < 3 ? 3 * k : 2 * k + 2;
        counts = ((F_CPU >> shift) + rate / 2) / rate;
        if (counts <= 65536UL || k == 4) break;
    }
    *top = (unsigned int)(counts - 1);
    return (unsigned char)(k + 1);
}

static void await_compare(void)
{
    while (!(TIFR1 & _BV(OCF1A))) {}
    TIFR1 = _BV(OCF1A);
}

/* The samples that LENGTH bytes of IMA ADPCM hold: 505 a whole block, and in
 * a last one 1 for its header and 8 for each 4 bytes after it. */
static unsigned long ima_samples(unsigned int length)
{
    unsigned char rest = (unsigned char)length;
    unsigned long samples = (unsigned long)(length >> 8) * ROMTONE_IMA_BLOCK_SAMPLES;
    if (rest >= ROMTONE_IMA_HEADER_BYTES) samples += 1 + (unsigned int)((unsigned char)(rest - ROMTONE_IMA_HEADER_BYTES) >> 2) * 8;
    return samples;
}

struct romtone_reader romtone_reader;

static unsigned char next_byte(void)
{
    return pgm_read_byte(romtone_reader.next++);
}

/* A block's header gives its first sample as it is; each byte after it, two
 * samples, its low nibble first. */
static unsigned char next_ima(void)
{
    struct romtone_reader* const reader = &romtone_reader;
    if (reader->in_block == 0) {
        unsigned char low = next_byte(), high = next_byte(), index = next_byte();
        ++reader->next; /* the header's zero byte */
        reader->in_block = ROMTONE_IMA_BLOCK_SAMPLES - 1;
        return romtone_ima_begin(&reader->ima, low, high, index);
    }
    /* 504 nibbles a block, an even number: the low one comes at an even count. */
    unsigned char nibble = (reader->in_block & 1) ? reader->held >> 4 : (reader->held = next_byte());
    --reader->in_block;
    return romtone_ima_next(&reader->ima, nibble & 0x0f);
}

static void read_from(const char* values, romtone_count samples, unsigned char (*value)(void))
{
    romtone_reader.next = (const unsigned char*)values;
    romtone_reader.left = samples;
    romtone_reader.value = value;
    romtone_reader.in_block = 0;
}

bool romtone_reader_open(const struct romtone_sound* sound)
{
    if (sound->parts != 0 || sound->values == 0 || sound->length == 0) return false;
    unsigned char codec = *sound->codec;
    unsigned long holds = *sound->length;
    if (codec == ROMTONE_CODEC_IMA) {
        holds = ima_samples((unsigned int)holds);
    } else if (codec != ROMTONE_CODEC_PCM) {
        return false;
    }
    unsigned long samples = *sound->samples;
    if (samples > holds || samples != (romtone_count)samples) return false;
    read_from(sound->values, (romtone_count)samples, codec == ROMTONE_CODEC_PCM ? next_byte : next_ima);
    return true;
}

unsigned char romtone_reader_next(void)
{
    --romtone_reader.left;
    return romtone_reader.value();
}

/* Plays what the reader holds at RATE Hz. */
static bool play(unsigned long rate)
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
        OCR2A = romtone_silence, TCNT2 = 0;
        DDRB |= _BV(DDB3);
        TCCR2B = _BV(CS20);
        TIFR1 = _BV(OCF1A);
        TCCR1B = _BV(WGM12) | select;
    }

    while (romtone_reader.left != 0) {
        unsigned char value = romtone_reader_next();
        await_compare();
        OCR2A = value;
    }
    /* The last value lasts its whole sample too. */
    await_compare();
    OCR2A = romtone_silence;
    ATOMIC_BLOCK(ATOMIC_RESTORESTATE) {
        restore(&found);
    }
    return true;
}

bool romtone_play(const char* sound, unsigned int length, unsigned long rate)
{
    read_from(sound, length, next_byte);
    return play(rate);
}

bool romtone_play_sound(const struct romtone_sound* sound)
{
    return romtone_reader_open(sound) && play(*sound->rate);
}
