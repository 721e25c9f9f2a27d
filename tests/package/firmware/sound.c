/* The sound, in ROM. */
#include "beep.wav.txt"
