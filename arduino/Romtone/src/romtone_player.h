/* Inside the Romtone library: how a sound's values are read in turn, each as
 * the pin takes it, PCM as it is and IMA ADPCM decoded on the way. */
#ifndef ROMTONE_PLAYER_H
#define ROMTONE_PLAYER_H

#include <avr/pgmspace.h>

#include "Romtone.h"

/* The decoder's step table in flash, as RAM is scarce. */
#define ROMTONE_IMA_STEPS_IN PROGMEM
#define ROMTONE_IMA_STEP(i) pgm_read_word(&romtone_ima_steps[i])
#include "romtone_ima.h"

enum { romtone_silence = 0x80 };

/* A number of samples: the 32 KiB of an ATmega328P hold fewer than 65536 of
 * either codec (64640 of IMA ADPCM in an array's 32767 bytes). */
typedef unsigned int romtone_count;

/* Where the reading of the sound that plays stands: one at a time. */
struct romtone_reader {
    const unsigned char* next; /* the next byte, in flash */
    romtone_count left;        /* samples to come */
    /* The next sample's value, as the codec gives it: a call that only the
     * sketches that play IMA ADPCM link. */
    unsigned char (*value)(void);
    /* IMA: the decoder, the nibbles left in the block (0 before a block's
     * header) and the byte whose high nibble comes next. */
    struct romtone_ima ima;
    unsigned int in_block;
    unsigned char held;
};

#ifdef __cplusplus
extern "C" {
#endif

extern struct romtone_reader romtone_reader;

/* Opens SOUND for reading; false where romtone_play_sound refuses it. */
bool romtone_reader_open(const struct romtone_sound* sound);
/* The next value for the pin; only while romtone_reader.left is not 0. */
unsigned char romtone_reader_next(void);

#ifdef __cplusplus
}
#endif

#endif
