/* romtone_volume: the level every sound plays at. This object holds it, so
 * that only a sketch that calls romtone_volume links the formula: the reader
 * refers to romtone_at_volume weakly, and plays the values as they are
 * without it. The level is volatile: a sketch sets it at any time, and the
 * interrupt of romtone_start reads it (the IDE's -flto would keep only the
 * last of two stores that nothing between them reads). */
#include "romtone_player.h"

/* 255 less the volume: 0, as the sound is, needs no byte of RAM's data. */
static volatile unsigned char quieter;

void romtone_volume(unsigned char level)
{
    quieter = (unsigned char)~level;
}

/* 128 + (((v - 128) * (volume + 1) + 128) >> 8), the shift an arithmetic
 * one, as gcc's is on a signed int. */
unsigned char romtone_at_volume(unsigned char value)
{
    unsigned char less = quieter;
    if (less != 0) value = (unsigned char)(128 + ((((int)value - 128) * (256 - less) + 128) >> 8));
    return value;
}
