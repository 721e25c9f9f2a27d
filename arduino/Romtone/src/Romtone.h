/* Plays a sound of romtone-sounds from flash on an ATmega328P (Uno, Nano,
 * Pro Mini): Timer2's fast PWM on OC2A (PB3, the Uno's pin 11) takes each value
 * in turn, paced by Timer1 at the sound's own rate.
 *
 *     #include <Romtone.h>
 *     #include "src/sounds/sounds.h"   // romtone-sounds --section .progmem.data src/sounds beep.wav
 *
 *     romtone_play(beep_wav, beep_wav_len, beep_wav_rate);
 *     romtone_play_sound(&sounds[0]);  // a sound of the table, of either codec
 *
 * While it plays, it has both timers to itself (tone(), Servo, analogWrite on
 * pins 3, 9, 10 and 11 stop) and defines no interrupt vector of theirs. */
#ifndef ROMTONE_H
#define ROMTONE_H

#if defined(__AVR__) && !defined(__AVR_ATmega328P__)
#error "Romtone plays through the timers of the ATmega328P (Uno, Nano, Pro Mini) only"
#endif

#ifndef __cplusplus
#include <stdbool.h>
#endif

/* The highest rate romtone_play keeps, in Hz: the PWM's own, one value a PWM
 * period (62500 Hz at 16 MHz), where Timer1 counts 1/rate within 0.2 %. */
#define ROMTONE_MAX_RATE (F_CPU / 256UL)

#ifdef __cplusplus
extern "C" {
#endif

#include "romtone_sound.h"

/* Plays the LENGTH values at SOUND, in flash, at RATE Hz (silence, 0x80,
 * before the first), and returns true once the last has played its whole
 * sample, with both timers and pin 11's direction as they were found. Returns
 * false at once, playing nothing, for a rate of 0 or above ROMTONE_MAX_RATE. */
bool romtone_play(const char* sound, unsigned int length, unsigned long rate);

/* Plays SOUND, a sound of a romtone-sounds table, as romtone_play does, of
 * either codec: IMA ADPCM is decoded as it plays. Returns false at once,
 * playing nothing, where romtone_play would, for a codec it does not know, a
 * far sound (which an ATmega328P cannot hold) or more samples than its bytes
 * hold. */
bool romtone_play_sound(const struct romtone_sound* sound);

#ifdef __cplusplus
}

/* An IMA ADPCM sound's array is of unsigned char: romtone_play would play its
 * bytes as noise, so a sketch (C++, even with the IDE's -fpermissive) cannot
 * call it on one. */
bool romtone_play(const unsigned char* sound, unsigned int length, unsigned long rate) = delete; /* IMA: romtone_play_sound */
#endif

#endif
