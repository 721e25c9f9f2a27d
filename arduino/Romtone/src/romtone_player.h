/* Inside the Romtone library: the one player that romtone_play and
 * romtone_play_sound run by polling and romtone_start from an interrupt. It
 * takes one timer, the one whose fast PWM drives the audio pin, and paces
 * everything by that PWM's own periods: each period's overflow is a tick, a
 * ramp takes a step a tick and a sound's samples fall on the ticks nearest
 * their times, exactly at its rate on the mean. Every other timer stays the
 * sketch's. It reads a sound's values in turn, PCM as it is and IMA ADPCM
 * decoded on the way, at the volume. */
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

/* Where the boards differ. The PWM timer and its channel A, whose pin (on port
 * B on each board) plays: Timer2 and OC2A on the ATmega328P (PB3, the Uno's
 * pin 11) and the ATmega2560 (PB4, the Mega's pin 10); Timer1 and OC1A on the
 * ATmega32u4 (PB5, the Leonardo's pin 9), in its 8-bit fast PWM, whose
 * compare register is written by its low byte alone, so that the high byte's
 * latch, which the sketch's own writes of Timer1 pass through, stays as the
 * sketch left it. What the player sets: fast PWM with a TOP of 0xff,
 * non-inverting on channel A, undivided; the bits of each control register
 * that make the timer's mode, by which it sees another take the timer; and
 * channel A's output bits. Whether sounds lie past 64 KiB of flash, in parts,
 * read by their 32-bit addresses: only on the Mega. A number of samples: the
 * 32 KiB of the others hold fewer than 65536 of either codec (64640 of IMA
 * ADPCM in an array's 32767 bytes). */
#if defined(__AVR_ATmega32U4__)
#define ROMTONE_PWM_TCCRA TCCR1A
#define ROMTONE_PWM_TCCRB TCCR1B
#define ROMTONE_PWM_OCR OCR1AL
#define ROMTONE_PWM_TIMSK TIMSK1
#define ROMTONE_PWM_TIFR TIFR1
#define ROMTONE_TICK_vect TIMER1_OVF_vect
#define ROMTONE_PWM_MODE TCCR1B
enum {
    romtone_pin = PB5,
    romtone_tov = TOV1,
    romtone_toie = TOIE1,
    romtone_tccra = _BV(COM1A1) | _BV(WGM10),
    romtone_tccrb = _BV(WGM12) | _BV(CS10),
    romtone_mode_a = _BV(WGM11) | _BV(WGM10),
    /* the core's own 8-bit PWM has WGM10 too: only TCCR1B tells */
    romtone_ours = _BV(WGM12),
    romtone_channel = _BV(COM1A1) | _BV(COM1A0),
    romtone_inverting = _BV(COM1A0),
};
#else
#define ROMTONE_PWM_TCCRA TCCR2A
#define ROMTONE_PWM_TCCRB TCCR2B
#define ROMTONE_PWM_OCR OCR2A
#define ROMTONE_PWM_TIMSK TIMSK2
#define ROMTONE_PWM_TIFR TIFR2
#define ROMTONE_TICK_vect TIMER2_OVF_vect
#define ROMTONE_PWM_MODE TCCR2A
enum {
#if defined(__AVR_ATmega2560__)
    romtone_pin = PB4,
#else
    romtone_pin = PB3,
#endif
    romtone_tov = TOV2,
    romtone_toie = TOIE2,
    romtone_tccra = _BV(COM2A1) | _BV(WGM21) | _BV(WGM20),
    romtone_tccrb = _BV(CS20),
    romtone_mode_a = _BV(WGM21) | _BV(WGM20),
    /* tone()'s CTC has WGM21 alone, the core's phase-correct PWM WGM20 */
    romtone_ours = _BV(WGM21) | _BV(WGM20),
    romtone_channel = _BV(COM2A1) | _BV(COM2A0),
    romtone_inverting = _BV(COM2A0),
};
#endif

#if defined(__AVR_ATmega2560__)
#define ROMTONE_FAR 1
typedef unsigned long romtone_count;
#else
#define ROMTONE_FAR 0
typedef unsigned int romtone_count;
#endif

/* The ticks a second: the PWM's periods, 256 clocks each. */
#define ROMTONE_TICKS (F_CPU / 256UL)
#if ROMTONE_TICKS > 65535UL
#error "Romtone counts the PWM's periods of a second in 16 bits: F_CPU may be 16777215 Hz at most"
#endif

/* Where the reading of a sound stands. */
struct romtone_reader {
#if ROMTONE_FAR
    unsigned long next;          /* the next byte's address in flash */
    unsigned int part_left;      /* the bytes left of its part, 0 before the next part */
    const unsigned long* parts;  /* the addresses of the parts after it */
#else
    const unsigned char* next; /* the next byte, in flash */
#endif
    romtone_count left;        /* samples to come */
    /* The next sample's value, as the codec gives it. */
    unsigned char (*value)(struct romtone_reader* reader);
    /* IMA: the decoder, the bytes of nibbles left in the block (0 before a
     * block's header, once the last high nibble is read) and the high nibble
     * that comes next. */
    struct romtone_ima ima;
    unsigned char in_block;
    unsigned char held;
};

/* Whether SOUND is one romtone_play_sound plays (as it says in Romtone.h). */
bool romtone_playable(const struct romtone_sound* sound);
/* READER reads SOUND, a playable one, from its start. */
void romtone_reader_open(struct romtone_reader* reader, const struct romtone_sound* sound);
/* The next value of READER's sound, as it is; only while its left is not 0. */
unsigned char romtone_reader_next(struct romtone_reader* reader);
/* VALUE at the master volume, which moves 1 a value towards the one set; as it
 * is unless the sketch links romtone_volume's object, as only one that calls
 * romtone_volume does. romtone_master gives the master level for the value to
 * come, moved so. */
unsigned char romtone_at_volume(unsigned char value);
unsigned char romtone_master(void);
/* The volume set, at once, from a sound's first value on: a sound begins. */
void romtone_volume_begin(void);

/* A voice: the sound it plays (to start over from), its reading, 255 less its
 * level (0 to 255; so 0, as the sound is, needs no byte of RAM's data) and
 * 255 less the level set, which it moves to 1 a value, and what it does. Voice 0 is romtone_start's, and romtone_play's; the others are in
 * romtone_voice's object, which only a sketch that calls romtone_voice_start
 * links. */
struct romtone_voice {
    struct romtone_reader reader;
    const struct romtone_sound* sound;
    unsigned char quiet, quiet_set, state;
};
enum { romtone_voice_on = 1, romtone_voice_loops = 2, romtone_voice_ending = 4 };
extern struct romtone_voice romtone_voice0;

/* The next value of VOICE, a voice that is on, read: false where its sound
 * has ended (started over where it loops, in the background), and the voice
 * is off. */
bool romtone_voice_goes_on(struct romtone_voice* voice);
/* The value for the pin, from the voices that play, or -1 where none plays
 * any more: voice 0's at the master volume, unless the sketch links
 * romtone_voice's object, whose mix of every voice prevails then. */
int romtone_mixed(void);
/* Every voice off: voice 0, and the others where the sketch links them. */
void romtone_voices_off(void);
/* Whether a voice but VOICE is on. */
bool romtone_others_on(const struct romtone_voice* voice);

/* What the player does at the ticks to come. */
enum romtone_phase {
    romtone_idle,        /* the timer is the sketch's */
    romtone_ramping_in,  /* towards silence; then the voices start */
    romtone_sounding,    /* their values; then silence, once the last has lasted its sample */
    romtone_closing,     /* silence written: then the ramp back */
    romtone_ramping_out, /* towards where the pin stood; then, a period on, the timer goes back */
    romtone_giving_back,
};

/* The player's state, which the sketch's calls change with interrupts off.
 * romtone_ticks counts the ticks down to the next step; the tick that takes it
 * to 0 calls romtone_step. romtone_rate is the rate the voices share. */
extern volatile unsigned char romtone_phase;
extern volatile unsigned int romtone_ticks;
extern unsigned int romtone_rate;

/* Starts SOUND, a playable one, on VOICE: where nothing else plays, the pin
 * ramps from where it is (or, where nothing plays, from where it stood, the
 * timer taken) to silence, and SOUND follows; else it joins the others at
 * their next value. With interrupts off. */
void romtone_begin(struct romtone_voice* voice, const struct romtone_sound* sound);
/* Whether SOUND's rate is the one the voices that play share (any rate, where
 * none but VOICE plays). */
bool romtone_rate_kept(const struct romtone_voice* voice, const struct romtone_sound* sound);
/* Starts SOUND on VOICE from the interrupt: false, touching nothing, where
 * romtone_start refuses it, or where its rate is not the one the voices that
 * play share. */
bool romtone_background(struct romtone_voice* voice, const struct romtone_sound* sound);
/* Whether the voices' clocks fit with SOUND on VOICE (romtone_voice's). */
bool romtone_voices_fit(const struct romtone_voice* voice, const struct romtone_sound* sound);
/* Every voice off, and a ramp from where the pin is to where it stood, then
 * the timer given back. With interrupts off. */
void romtone_end(void);
/* What a tick whose count reaches 0 does: the step that is due. IN_INTERRUPT:
 * the tick's interrupt calls it, and a mix of voices may let interrupts in
 * (romtone_nesting), saying so in romtone_mixing meanwhile, where a step that
 * comes due waits a tick. */
void romtone_step(bool in_interrupt);
extern volatile bool romtone_mixing;
extern bool romtone_nesting;
/* Steps by polling the overflow flag, the interrupt off, until the timer is
 * given back. */
void romtone_run(void);
/* Whether another has taken the PWM timer from the player (tone(), or a
 * servo's): its mode is not the player's, as the mode's bits of one control
 * register (ROMTONE_PWM_MODE, whose bits romtone_ours the player sets) tell.
 * The player then leaves it as it is, ends, and gives the pin's direction
 * back. Inline: the polling loop asks at each turn, whose instructions are
 * then all of one or two clocks, as simavr draws the pin's edges once the
 * instruction they fall in has run. */
static inline bool romtone_taken(void)
{
    return (ROMTONE_PWM_MODE & romtone_ours) != romtone_ours;
}
void romtone_abandon(void);
/* Whether the PWM timer raises an interrupt of another's (tone()'s, Servo's,
 * the sketch's), which a sound would silence: it does not start then. */
bool romtone_timer_in_use(void);

#ifdef __cplusplus
}
#endif

#endif
