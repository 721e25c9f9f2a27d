// Plays beep.wav, then chime.wav, on pin 11, once.
// Wiring: pin 11 through 1 kOhm, 33 nF to GND, then 10 uF into an amplifier
// and its speaker; or a piezo between pin 11 and GND.
// The sounds in src/sounds/ were made by
//     romtone-sounds --section .progmem.data src/sounds beep.wav chime.wav
#include <Romtone.h>

#include "src/sounds/sounds.h"

void setup()
{
    romtone_play(beep_wav, beep_wav_len, beep_wav_rate);
    romtone_play(chime_wav, chime_wav_len, chime_wav_rate);
}

void loop()
{
}
