/* romtone_play and romtone_play_sound, and what romtone_start shares with them.
 * Timer2 runs fast PWM at F_CPU / 256 (62.5 kHz at 16 MHz), non-inverting, on
 * OC2A (PB3, the Uno's pin 11; PB4, the Mega's pin 10); the pin is high for
 * OCR2A + 1 of the 256 clocks, so the duty is about 1/256 above the value. Before a sound the pin
 * ramps from where it stood to silence (0x80), a step of 1/256 each PWM
 * period, and after it back, so that it does not click; silence, the ramp's
 * last step, lasts the sound's first sample. Timer1 paces the steps, and then
 * counts in CTC mode at the sound's rate; its compare flag is polled, not
 * answered by an interrupt, so that a sketch keeps Timer1's vectors for itself
 * (Servo's, its own): the vector is romtone_start's, in an object of its own.
 * Each value is fetched (read from flash, or decoded from IMA ADPCM, at the
 * volume) before the flag is awaited and written into OCR2A first thing after
 * it, so every write comes as many clocks after its compare match. One more
 * compare after the last value writes silence; after the ramp back both timers
 * and the pin's direction are given back as they were found. */
#include "romtone_player.h"

#include <avr/io.h>
#include <util/atomic.h>

#ifndef F_CPU
#error "F_CPU, the clock in Hz, must be defined (the Arduino IDE defines it)"
#endif

/* The background player's, where a sketch links it: a sound playing there ends
 * before romtone_play plays. Only a sketch that calls romtone_start links it. */
extern void romtone_stop(void) __attribute__((weak));

struct romtone_reader romtone_reader;

#if defined(__AVR_ATmega2560__)
/* The flash a Mega's sketch may take: its 256 KiB less the bootloader's
 * 8 KiB, 253952 bytes. The linker's script takes the length of its region
 * `text' from this symbol where an object defines it, and so fails an image
 * past it, "region `text' overflowed by N bytes", with every section counted:
 * the IDE's "Sketch uses" counts .text and .data alone, not the far sounds'
 * .romtone_far, and the ATmega2560's own 256 KiB would let an image into the
 * bootloader. A link's own --defsym of it (a Mega without a bootloader) is
 * taken first. Every sketch that plays links this object. */
__asm__(".global __TEXT_REGION_LENGTH__\n"
        ".set __TEXT_REGION_LENGTH__, 253952\n");
#endif

static void save(struct romtone_timers* found)
{
    found->tccr1a = TCCR1A, found->tccr1b = TCCR1B, found->timsk1 = TIMSK1;
    found->tccr2a = TCCR2A, found->tccr2b = TCCR2B, found->timsk2 = TIMSK2;
    found->ocr2a = OCR2A, found->tcnt2 = TCNT2, found->ddrb = DDRB;
    found->ocr1a = OCR1A, found->tcnt1 = TCNT1;
}

/* Where OC2A's pin stood: at Timer2's duty where the timer drives it, else high or
 * low (or pulled up, or not) as its bit of PORTB has it. */
static unsigned char stood(const struct romtone_timers* found)
{
    if ((found->ddrb & _BV(romtone_pin)) && (found->tccr2a & _BV(COM2A1)))
        return (found->tccr2a & _BV(COM2A0)) ? (unsigned char)~found->ocr2a : found->ocr2a;
    return (PORTB & _BV(romtone_pin)) ? 0xff : 0;
}

/* Timer2's compare register is written while the timer is stopped and in
 * normal mode, which takes it at once: PWM modes take it only at the end of a
 * period. */
void romtone_take(struct romtone_timers* found)
{
    save(found);
    found->stood = stood(found);
    TIMSK1 = 0, TCCR1B = 0, TCCR1A = 0;
    TIMSK2 = 0, TCCR2B = 0, TCCR2A = 0;
    OCR2A = found->stood, TCNT2 = 0;
    TCCR2A = _BV(COM2A1) | _BV(WGM21) | _BV(WGM20); /* fast PWM, non-inverting */
    DDRB |= _BV(romtone_pin);
    TCCR2B = _BV(CS20);
    romtone_pace_ramp();
}

/* Each timer is stopped and in normal mode while its compare register is
 * written back; the flags raised meanwhile are cleared before the interrupts
 * are let through again. */
void romtone_give_back(const struct romtone_timers* found)
{
    TCCR1B = 0, TCCR1A = 0;
    OCR1A = found->ocr1a, TCNT1 = found->tcnt1;
    TCCR1A = found->tccr1a, TIFR1 = 0xff, TIMSK1 = found->timsk1, TCCR1B = found->tccr1b;
    TCCR2B = 0, TCCR2A = 0;
    OCR2A = found->ocr2a, TCNT2 = found->tcnt2;
    DDRB = (DDRB & ~_BV(romtone_pin)) | (found->ddrb & _BV(romtone_pin));
    TCCR2A = found->tccr2a, TIFR2 = 0xff, TIMSK2 = found->timsk2, TCCR2B = found->tccr2b;
}

/* Starts Timer1 afresh in CTC mode, counting to TOP with the clock SELECT
 * gives, its compare flag cleared. Called from three places, it stays one:
 * flash is scarce too. */
__attribute__((noinline)) static void start_timer1(unsigned int top, unsigned char select)
{
    TCCR1B = 0;
    OCR1A = top, TCNT1 = 0;
    TIFR1 = _BV(OCF1A);
    TCCR1B = _BV(WGM12) | select;
}

/* Timer1's clock select (CS12:CS10) for a rate is the smallest prescaler whose
 * counts of 1/rate fit its 16 bits; 1024 fits any rate from 1 Hz up. */
void romtone_pace(unsigned long rate)
{
    unsigned char k = 0;
    unsigned long counts;
    for (;; ++k) {
        /* log2 of the prescalers 1, 8, 64, 256 and 1024; the counts rounded to the nearest. */
        unsigned char shift = k < 3 ? 3 * k : 2 * k + 2;
        counts = ((F_CPU >> shift) + rate / 2) / rate;
        if (counts <= 65536UL || k == 4) break;
    }
    start_timer1((unsigned int)(counts - 1), (unsigned char)(k + 1));
}

/* The PWM's own rate: 256 clocks, undivided, started just after a period of
 * Timer2's has begun, so that each compare comes as one begins. Each step,
 * written then however late within the period, takes effect at the next: one
 * a period, and not in the period of the write before the ramp. */
void romtone_pace_ramp(void)
{
    while (TCNT2 > 16) {}
    start_timer1(255, _BV(CS10));
}

static void await_compare(void)
{
    while (!(TIFR1 & _BV(OCF1A))) {}
    TIFR1 = _BV(OCF1A);
}

#if ROMTONE_FAR
/* Past a part's last byte comes the next part's first. */
static unsigned char next_byte(void)
{
    if (romtone_reader.part_left == 0) {
        romtone_reader.next = *romtone_reader.parts++;
        romtone_reader.part_left = ROMTONE_PART_BYTES;
    }
    --romtone_reader.part_left;
    return pgm_read_byte_far(romtone_reader.next++);
}
#else
static unsigned char next_byte(void)
{
    return pgm_read_byte(romtone_reader.next++);
}
#endif

/* A block's header gives its first sample as it is; each byte after it, two
 * samples, its low nibble first. A high nibble to come is held with 0x10 above
 * it, which says it is there. */
static unsigned char next_ima(void)
{
    struct romtone_reader* const reader = &romtone_reader;
    unsigned char nibble = reader->held;
    if (nibble & 0x10) {
        reader->held = 0;
    } else if (reader->in_block == 0) {
        unsigned char low = next_byte(), high = next_byte(), index = next_byte();
        next_byte(); /* the header's zero byte */
        reader->in_block = (ROMTONE_IMA_BLOCK_SAMPLES - 1) / 2;
        return romtone_ima_begin(&reader->ima, low, high, index);
    } else {
        --reader->in_block;
        nibble = next_byte();
        reader->held = (unsigned char)(nibble >> 4 | 0x10);
    }
    return romtone_ima_next(&reader->ima, nibble & 0x0f);
}

/* The samples that LENGTH bytes of IMA ADPCM hold: 505 a whole block, and in
 * a last one 1 for its header and 8 for each 4 bytes after it. An array
 * holds at most 32767 bytes, 127 blocks, whose samples a 16-bit product
 * counts; a length past that, which no array has, counts fewer than it
 * says, and is refused sooner, never later. */
static unsigned long ima_samples(unsigned int length)
{
    unsigned char rest = (unsigned char)length;
    unsigned long samples = (unsigned int)((length >> 8) * ROMTONE_IMA_BLOCK_SAMPLES);
    if (rest >= ROMTONE_IMA_HEADER_BYTES) samples += 1 + (unsigned int)((unsigned char)(rest - ROMTONE_IMA_HEADER_BYTES) >> 2) * 8;
    return samples;
}

/* A record is read only where it gives what it must: a null pointer reads
 * the registers at address 0 as one. */
unsigned long romtone_playable(const struct romtone_sound* sound)
{
    if (sound == 0 || sound->rate == 0 || sound->codec == 0 || sound->samples == 0) return 0;
    unsigned long rate = *sound->rate;
    if (rate > ROMTONE_MAX_RATE) return 0;
    unsigned char codec = *sound->codec;
    /* A far sound gives no length to check its samples by. */
    if (ROMTONE_FAR && sound->parts != 0) return codec <= ROMTONE_CODEC_IMA ? rate : 0;
    if (sound->parts != 0 || sound->values == 0 || sound->length == 0) return 0;
    unsigned long holds = *sound->length;
    if (codec == ROMTONE_CODEC_IMA) {
        holds = ima_samples((unsigned int)holds);
    } else if (codec != ROMTONE_CODEC_PCM) {
        return 0;
    }
    unsigned long samples = *sound->samples;
    return samples <= holds && samples == (romtone_count)samples ? rate : 0;
}

static void read_from(const char* values, romtone_count samples, unsigned char (*value)(void))
{
#if ROMTONE_FAR
    /* A near array, below 64 KiB, is one part that never ends. */
    romtone_reader.next = (unsigned int)values;
    romtone_reader.part_left = 0xffff;
#else
    romtone_reader.next = (const unsigned char*)values;
#endif
    romtone_reader.left = samples;
    romtone_reader.value = value;
    romtone_reader.in_block = 0;
    romtone_reader.held = 0;
}

static unsigned char (*value_of(const struct romtone_sound* sound))(void)
{
    return *sound->codec == ROMTONE_CODEC_PCM ? next_byte : next_ima;
}

void romtone_reader_open(const struct romtone_sound* sound)
{
    read_from(sound->values, (romtone_count)*sound->samples, value_of(sound));
#if ROMTONE_FAR
    if (sound->parts != 0) {
        romtone_reader.parts = sound->parts;
        romtone_reader.part_left = 0;
    }
#endif
}

/* The values as they are, where the sketch does not link romtone_volume's
 * object, whose own definitions prevail then. */
__attribute__((weak)) unsigned char romtone_at_volume(unsigned char value)
{
    return value;
}

__attribute__((weak)) void romtone_volume_begin(void)
{
}

/* Only this object refers to romtone_volume's: the linker takes an object
 * from the archive for a name that no object taken before defines, and would
 * take romtone_volume's, weak stand-ins or not, for a name that another one
 * refers to first. */
void romtone_reader_begin(const struct romtone_sound* sound)
{
    romtone_reader_open(sound);
    romtone_volume_begin();
}

unsigned char romtone_reader_next(void)
{
    --romtone_reader.left;
    return romtone_at_volume(romtone_reader.value());
}

/* From NOW, the level OCR2A holds, to LEVEL, a step each compare. */
static void ramp(unsigned char now, unsigned char level)
{
    while (now != level) {
        now += now < level ? 1 : 0xff;
        await_compare();
        OCR2A = now;
    }
}

/* The ramp's last step lasts a whole PWM period too. */
void romtone_finish(const struct romtone_timers* found, unsigned char level)
{
    ATOMIC_BLOCK(ATOMIC_RESTORESTATE) {
        romtone_pace_ramp();
    }
    ramp(level, found->stood);
    await_compare();
    ATOMIC_BLOCK(ATOMIC_RESTORESTATE) {
        romtone_give_back(found);
    }
}

/* Plays what the reader holds at RATE Hz, a rate it keeps, between the ramps. */
static bool play(unsigned long rate)
{
    struct romtone_timers found;
    /* Without interrupts while the timers change hands: the bytes of every
     * 16-bit timer register pass through one shared latch, which an interrupt
     * using another such register between them would overwrite. */
    ATOMIC_BLOCK(ATOMIC_RESTORESTATE) {
        romtone_take(&found);
    }
    ramp(found.stood, romtone_silence);
    ATOMIC_BLOCK(ATOMIC_RESTORESTATE) {
        romtone_pace(rate);
    }
    romtone_volume_begin();
    while (romtone_reader.left != 0) {
        unsigned char value = romtone_reader_next();
        await_compare();
        OCR2A = value;
    }
    /* The last value lasts its whole sample too. */
    await_compare();
    OCR2A = romtone_silence;
    romtone_finish(&found, romtone_silence);
    return true;
}

bool romtone_play(const char* sound, unsigned int length, unsigned long rate)
{
    if (rate == 0 || rate > ROMTONE_MAX_RATE) return false;
    if (romtone_stop) romtone_stop();
    read_from(sound, length, next_byte);
    return play(rate);
}

bool romtone_play_sound(const struct romtone_sound* sound)
{
    unsigned long rate = romtone_playable(sound);
    if (rate == 0) return false;
    if (romtone_stop) romtone_stop();
    romtone_reader_open(sound);
    return play(rate);
}
