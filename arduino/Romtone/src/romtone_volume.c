/* romtone_volume: the level every sound plays at. This object holds it, so
 * that only a sketch that calls romtone_volume links the formula and the
 * glide: the reader's weak stand-ins play the values as they are without it.
 * The level set is volatile: a sketch sets it at any time, and the interrupt
 * of romtone_start reads it (the IDE's -flto would keep only the last of two
 * stores that nothing between them reads). A change while a sound plays
 * glides, 1 a value, so that the pin does not jump: a click. */
#include "romtone_player.h"

/* 255 less the volume set, and less the one the last value played at: 0, as
 * the sound is, needs no byte of RAM's data. */
static volatile unsigned char quieter_set;
static unsigned char quieter;

void romtone_volume(unsigned char level)
{
    quieter_set = (unsigned char)~level;
}

void romtone_volume_begin(void)
{
    quieter = quieter_set;
}

unsigned char romtone_master(void)
{
    unsigned char less = quieter, set = quieter_set;
    if (less != set) quieter = less += less < set ? 1 : 0xff;
    return (unsigned char)~less;
}

/* 128 + (((v - 128) * (volume + 1) + 128) >> 8), the shift an arithmetic
 * one, as gcc's is on a signed int, at a volume 1 nearer the one set. */
unsigned char romtone_at_volume(unsigned char value)
{
    unsigned char less = (unsigned char)~romtone_master();
    if (less != 0) value = (unsigned char)(128 + ((((int)value - 128) * (256 - less) + 128) >> 8));
    return value;
}
