// Plays beep.wav, then chime.wav, on pin 11 (pin 10 on a Mega 2560, 9 on a Leonardo), once.
// Wiring: that pin through 1 kOhm, 33 nF to GND, then 10 uF into an amplifier
// and its speaker; or a piezo between that pin and GND.
// The sounds in src/sounds/ were made by
//     romtone-sounds --section .progmem.data src/sounds beep.wav chime.wav
// and are played from its table, sounds[], each as its codec says.
#include <Romtone.h>

#include "src/sounds/sounds.h"

void setup()
{
    for (unsigned int i = 0; i < sounds_count; ++i) {
        romtone_play_sound(&sounds[i]);
    }
}

void loop()
{
}
