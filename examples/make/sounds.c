/* The renaming wrapper: romtone names every array samplewave, so each text is
 * included with that name made into a name of its own. */
#include "sounds.h"

#define samplewave beep_wave
#include "beep.wav.txt"
#undef samplewave
const unsigned int beep_wave_len = sizeof beep_wave;

#define samplewave click_wave
#include "click.wav.txt"
#undef samplewave
const unsigned int click_wave_len = sizeof click_wave;
