/* The probe's one sound, compiled apart so that the player cannot know its
 * codec or form: its record as romtone-sounds writes one. */
#include <avr/pgmspace.h>

#include "romtone_sound.h"

static const char values[8] PROGMEM = {0};
static const unsigned int length = sizeof values;
static const unsigned long rate = 8000;
static const unsigned char codec = ROMTONE_CODEC_PCM;
static const unsigned long samples = sizeof values;

const struct romtone_sound probe_sound = {values, &length, &rate, &codec, &samples, 0};
