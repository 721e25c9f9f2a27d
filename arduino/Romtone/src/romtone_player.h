/* Inside the Romtone library: what its two players share, romtone_play's that
 * polls Timer1 and romtone_start's that answers its interrupt. They take the
 * timers and give them back alike, ramp the pin alike, and read a sound's
 * values in turn alike, PCM as it is and IMA ADPCM decoded on the way, at the
 * volume. */
#ifndef ROMTONE_PLAYER_H
#define ROMTONE_PLAYER_H

#include <avr/io.h>
#include <avr/pgmspace.h>

#include "Romtone.h"

/* The decoder's step table in flash, as RAM is scarce. */
#define ROMTONE_IMA_STEPS_IN PROGMEM
#define ROMTONE_IMA_STEP(i) pgm_read_word(&romtone_ima_steps[i])
#include "romtone_ima.h"

#ifdef __cplusplus
extern "C" {
#endif

enum { romtone_silence = 0x80 };

/* Where the boards differ: OC2A's bit of port B (the Uno's pin 11, the Mega's
 * pin 10), and whether sounds lie past 64 KiB of flash, in parts, read by
 * their 32-bit addresses. A number of samples: the 32 KiB of an ATmega328P
 * hold fewer than 65536 of either codec (64640 of IMA ADPCM in an array's
 * 32767 bytes). */
#if defined(__AVR_ATmega2560__)
enum { romtone_pin = PB4 };
#define ROMTONE_FAR 1
typedef unsigned long romtone_count;
#else
enum { romtone_pin = PB3 };
#define ROMTONE_FAR 0
typedef unsigned int romtone_count;
#endif

/* Where the reading of the sound that plays stands: one at a time. */
struct romtone_reader {
#if ROMTONE_FAR
    unsigned long next;          /* the next byte's address in flash */
    unsigned int part_left;      /* the bytes left of its part, 0 before the next part */
    const unsigned long* parts;  /* the addresses of the parts after it */
#else
    const unsigned char* next; /* the next byte, in flash */
#endif
    romtone_count left;        /* samples to come */
    /* The next sample's value, as the codec gives it: a call that only the
     * sketches that play IMA ADPCM link. */
    unsigned char (*value)(void);
    /* IMA: the decoder, the bytes of nibbles left in the block (0 before a
     * block's header, once the last high nibble is read) and the high nibble
     * that comes next. */
    struct romtone_ima ima;
    unsigned char in_block;
    unsigned char held;
};

extern struct romtone_reader romtone_reader;

/* The rate of SOUND, where it is one romtone_play_sound plays (as it says in
 * Romtone.h); else 0. */
unsigned long romtone_playable(const struct romtone_sound* sound);
/* Reads SOUND, a playable one, from its start; and so, where it begins to
 * play, at the volume set (romtone_volume_begin). */
void romtone_reader_open(const struct romtone_sound* sound);
void romtone_reader_begin(const struct romtone_sound* sound);
/* The next value for the pin, at the volume; only while romtone_reader.left is not 0. */
unsigned char romtone_reader_next(void);
/* VALUE at the volume, which moves 1 a value towards the one set; as it is
 * unless the sketch links romtone_volume's object, as only one that calls
 * romtone_volume does. */
unsigned char romtone_at_volume(unsigned char value);
/* The volume set, at once, from a sound's first value on: a sound begins. */
void romtone_volume_begin(void);

/* What a player changes, to give it back, and where the pin stood. */
struct romtone_timers {
    unsigned char tccr1a, tccr1b, timsk1, tccr2a, tccr2b, timsk2, ocr2a, tcnt2, ddrb;
    unsigned int ocr1a, tcnt1;
    unsigned char stood; /* the pin's level, 0 to 255, as OCR2A would give it */
};

/* Takes both timers, with interrupts off: Timer2's fast PWM on OC2A's pin
 * (romtone_pin), an output, at the level where it stood; Timer1 pacing at the
 * PWM's rate, its interrupts off. */
void romtone_take(struct romtone_timers* found);
/* Gives the timers and the pin's direction back as they were found, with
 * interrupts off. */
void romtone_give_back(const struct romtone_timers* found);
/* Ramps from LEVEL, where OCR2A stands, to where the pin stood, polling
 * Timer1, and gives the timers back. */
void romtone_finish(const struct romtone_timers* found, unsigned char level);
/* Timer1 counting 1/rate anew, for RATE from 1 to ROMTONE_MAX_RATE, or a PWM
 * period for a ramp's steps, with interrupts off. */
void romtone_pace(unsigned long rate);
void romtone_pace_ramp(void);

#ifdef __cplusplus
}
#endif

#endif
