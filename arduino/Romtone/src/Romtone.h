/* Plays a sound of romtone-sounds from flash on an ATmega328P (Uno, Nano,
 * Pro Mini) or an ATmega2560 (Mega 2560): Timer2's fast PWM on OC2A (PB3, the
 * Uno's pin 11; PB4, the Mega's pin 10) takes each value in turn, paced by
 * Timer1 at the sound's own rate. On the Mega a sound may lie past 64 KiB of
 * flash, and be longer than one array, as struct romtone_sound's parts say.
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
 * While it plays, it has both timers to itself (tone(), Servo, and analogWrite
 * on the Uno's pins 3, 9, 10 and 11, the Mega's 9, 10, 11 and 12, stop), and
 * gives them back when it ends. Around each sound the pin (the Uno's 11, the
 * Mega's 10) ramps, in about 2 ms, from where it stood to silence and back,
 * so that it does not click. romtone_play defines no interrupt vector: a
 * sketch that calls romtone_start (or romtone_stop, romtone_playing or
 * romtone_loop) links Timer1's compare vector, TIMER1_COMPA, which a sketch
 * of its own or Servo must then leave alone. */
#ifndef ROMTONE_H
#define ROMTONE_H

#if defined(__AVR__) && !defined(__AVR_ATmega328P__) && !defined(__AVR_ATmega2560__)
#error "Romtone plays through the timers of the ATmega328P (Uno, Nano, Pro Mini) and the ATmega2560 (Mega 2560) only"
#endif

#ifndef __cplusplus
#include <stdbool.h>
#endif

/* The highest rate romtone_play keeps, in Hz: the PWM's own, one value a PWM
 * period (62500 Hz at 16 MHz), where Timer1 counts 1/rate within 0.2 %. */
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
 * its whole sample and the pin has ramped back, with both timers and the pin's
 * direction as they were found. Returns false at once, playing nothing, for a
 * rate of 0 or above ROMTONE_MAX_RATE. A sound that romtone_start plays ends
 * first. */
bool romtone_play(const char* sound, unsigned int length, unsigned long rate);

/* Plays SOUND, a sound of a romtone-sounds table, as romtone_play does, of
 * either codec: IMA ADPCM is decoded as it plays. Returns false at once,
 * playing nothing and touching nothing, where romtone_play would, for a null
 * SOUND, one without a rate, a codec or a number of samples (or, not far,
 * without values or a length), a codec it does not know, a far sound on an
 * ATmega328P (which only a Mega holds) or more samples than its bytes hold. */
bool romtone_play_sound(const struct romtone_sound* sound);

/* Plays SOUND as romtone_play_sound does, from Timer1's compare interrupt,
 * and returns at once: true, or false where romtone_play_sound would refuse
 * it, or for IMA ADPCM above ROMTONE_MAX_START_RATE_IMA. A sound that plays
 * already ramps to silence, and SOUND starts there. */
bool romtone_start(const struct romtone_sound* sound);
/* Whether a sound of romtone_start's plays (or ramps), the timers still taken. */
bool romtone_playing(void);
/* Ends romtone_start's sound at once with the ramp back, and returns once the
 * timers are given back: about 2 ms. */
void romtone_stop(void);
/* Whether romtone_start's sounds start over at their end, with no gap and no
 * ramp, until romtone_loop(false) or romtone_stop. */
void romtone_loop(bool on);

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
