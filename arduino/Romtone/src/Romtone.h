/* Plays a sound of romtone-sounds from flash on an ATmega328P (Uno, Nano,
 * Pro Mini), an ATmega2560 (Mega 2560) or an ATmega32u4 (Leonardo, Micro),
 * through one timer's fast PWM at 62500 Hz: Timer2's on OC2A (the Uno's pin
 * 11, the Mega's pin 10) or Timer1's on OC1A (the Leonardo's pin 9). Each
 * value takes its turn at the sound's own rate, paced by that PWM's own
 * periods. On the Mega a sound may lie past 64 KiB of flash, and be longer
 * than one array, as struct romtone_sound's parts say.
 *
 *     #include <Romtone.h>
 *     #include "src/sounds/sounds.h"   // romtone-sounds --section .progmem.data src/sounds beep.wav
 *
 *     romtone_play(beep_wav, beep_wav_len, beep_wav_rate);   // returns once it has played
 *     romtone_play_sound(&sounds[0]);  // a sound of the table, of either codec
 *     romtone_volume(128);             // half as loud from now on
 *     romtone_loop(true);
 *     romtone_start(&sounds[0]);       // returns at once; plays over and over
 *     while (romtone_playing() && digitalRead(2)) blink();
 *     romtone_stop();
 *
 * While it plays, it has that timer to itself and gives it back when it ends,
 * with what the sketch set meanwhile on the timer's other pins (analogWrite
 * on the Uno's pin 3, the Mega's 9, the Leonardo's 10) kept; every other
 * timer stays the sketch's, and so analogWrite on any other pin, Servo (but
 * on the Leonardo, whose Servo takes Timer1) and, on the Leonardo, tone()
 * work beside it. tone() on the Uno and the Mega takes Timer2: it ends the
 * sound at once, and a sound does not start while a tone sounds. Around each
 * sound the pin ramps, in about 2 ms, from where it stood to silence and
 * back, so that it does not click. romtone_play defines no interrupt vector:
 * a sketch that calls romtone_start (or romtone_stop, romtone_playing or
 * romtone_loop) links the PWM timer's overflow vector, TIMER2_OVF (TIMER1_OVF
 * on the Leonardo), which a sketch of its own must then leave alone. */
#ifndef ROMTONE_H
#define ROMTONE_H

#if defined(__AVR__) && !defined(__AVR_ATmega328P__) && !defined(__AVR_ATmega2560__) && !defined(__AVR_ATmega32U4__)
#error "Romtone plays through the timers of the ATmega328P (Uno, Nano, Pro Mini), the ATmega2560 (Mega 2560) and the ATmega32u4 (Leonardo, Micro) only"
#endif

#ifndef __cplusplus
#include <stdbool.h>
#endif

/* The highest rate romtone_play keeps, in Hz: the PWM's own, one value a PWM
 * period (62500 Hz at 16 MHz). */
#define ROMTONE_MAX_RATE (F_CPU / 256UL)
/* The highest rate romtone_start keeps for IMA ADPCM (31250 Hz at 16 MHz):
 * decoding in the interrupt, a sample takes more clocks than a PWM period. */
#define ROMTONE_MAX_START_RATE_IMA (F_CPU / 512UL)

#ifdef __cplusplus
extern "C" {
#endif

/* The record romtone-sounds writes, from romtone's contract/: the library's
 * zip and its installed copy carry it beside this header. */
#include "romtone_sound.h"

/* Plays the LENGTH values at SOUND, in flash, at RATE Hz (silence, 0x80,
 * before the first, after the ramp), and returns true once the last has played
 * its whole sample and the pin has ramped back, with the timer and the pin's
 * direction as they were found. Returns false at once, playing nothing, for a
 * null SOUND, a rate of 0 or above ROMTONE_MAX_RATE, or while the timer
 * raises another's interrupt (a tone() that sounds, on the Uno and the Mega;
 * Servo's, on the Leonardo). A sound that romtone_start plays ramps from
 * where it is to silence, and SOUND starts there. */
bool romtone_play(const char* sound, unsigned int length, unsigned long rate);

/* Plays SOUND, a sound of a romtone-sounds table, as romtone_play does, of
 * either codec: IMA ADPCM is decoded as it plays. Returns false at once,
 * playing nothing and touching nothing, where romtone_play would, for a null
 * SOUND, one without a rate, a codec or a number of samples (or, not far,
 * without values or a length), a codec it does not know, a far sound on an
 * ATmega328P (which only a Mega holds) or more samples than its bytes hold. */
bool romtone_play_sound(const struct romtone_sound* sound);

/* Plays SOUND as romtone_play_sound does, from the PWM timer's overflow
 * interrupt, and returns at once: true, or false where romtone_play_sound
 * would refuse it, or for IMA ADPCM above ROMTONE_MAX_START_RATE_IMA. A sound
 * that plays already ramps to silence, and SOUND starts there. */
bool romtone_start(const struct romtone_sound* sound);
/* Whether a sound of romtone_start's plays (or ramps), the timer still
 * taken: false at once once another (tone(), a servo) has taken the timer. */
bool romtone_playing(void);
/* Ends romtone_start's sound at once with the ramp back, and returns once the
 * timer is given back: about 2 ms. */
void romtone_stop(void);
/* Whether romtone_start's sounds start over at their end, with no gap and no
 * ramp, until romtone_loop(false) or romtone_stop. */
void romtone_loop(bool on);

/* Voices: up to ROMTONE_VOICES sounds at once, mixed, each with its own level
 * and loop, all at one rate. romtone_start is voice 0, romtone_stop stops
 * every voice, romtone_playing is any voice, romtone_volume is the master
 * volume over the mix, romtone_loop voice 0's. romtone_voice_start starts
 * SOUND on VOICE (in the place of what it played) and returns true, or false,
 * touching nothing, where romtone_start would refuse it, for a rate other
 * than the one the voices that play share, or, beside other voices, where
 * their clocks would not fit: a sample takes ROMTONE_CLOCKS_STEP and
 * ROMTONE_CLOCKS_PCM or ROMTONE_CLOCKS_IMA a voice of either codec, each PWM
 * period ROMTONE_CLOCKS_TICK, and ROMTONE_CLOCKS_KEPT per cent of the CPU
 * stays loop()'s and millis()'s (measured on the mean, at 16 MHz; an IMA
 * block's header, a sample in 505, takes more, within the slack the mix
 * leaves). romtone_voice_stop takes its level to 0, 1 a value, and ends it
 * there. A level set while a voice is silent holds from its first value; set
 * while it plays, it glides there, 1 a value. */
#define ROMTONE_VOICES 4
#define ROMTONE_CLOCKS_TICK 30
#define ROMTONE_CLOCKS_KEPT 25
#if defined(__AVR_ATmega2560__)
/* Its calls save a 3-byte return address, and its far sounds' reads take more. */
#define ROMTONE_CLOCKS_STEP 292
#define ROMTONE_CLOCKS_PCM 114
#define ROMTONE_CLOCKS_IMA 208
#else
#define ROMTONE_CLOCKS_STEP 265
#define ROMTONE_CLOCKS_PCM 70
#define ROMTONE_CLOCKS_IMA 185
#endif
bool romtone_voice_start(unsigned char voice, const struct romtone_sound* sound);
void romtone_voice_stop(unsigned char voice);
bool romtone_voice_playing(unsigned char voice);
void romtone_voice_volume(unsigned char voice, unsigned char level);
void romtone_voice_loop(unsigned char voice, bool on);

/* The volume, 255 (as the sound is) down to 0 (silence): each value v plays
 * as 128 + (((v - 128) * (LEVEL + 1) + 128) >> 8). Set while nothing plays,
 * or before a sound's first value, it holds from that value; set while a
 * sound plays, the level glides to it, 1 a value, so that the pin does not
 * jump. */
void romtone_volume(unsigned char level);

#ifdef __cplusplus
}

/* An IMA ADPCM sound's array is of unsigned char: romtone_play would play its
 * bytes as noise, so a sketch (C++, even with the IDE's -fpermissive) cannot
 * call it on one. */
bool romtone_play(const unsigned char* sound, unsigned int length, unsigned long rate) = delete; /* IMA: romtone_play_sound */
#endif

#endif
