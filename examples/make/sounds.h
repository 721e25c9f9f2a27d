/* The sounds of sounds.c, each under a name of its own. */
#ifndef SOUNDS_H
#define SOUNDS_H

#ifdef __cplusplus
extern "C" {
#endif

extern const char beep_wave[];
extern const unsigned int beep_wave_len;
extern const char click_wave[];
extern const unsigned int click_wave_len;

#ifdef __cplusplus
}
#endif

#endif
