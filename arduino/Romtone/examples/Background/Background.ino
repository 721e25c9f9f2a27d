// Plays chime.wav over and over on pin 11 (pin 10 on a Mega 2560, 9 on a Leonardo) while the
// LED blinks, fades it out after 2 s and lets it end: romtone_start returns
// at once, and the sound plays from an interrupt while loop() runs.
// Wiring: as the example Play says.
// The sounds in src/sounds/ were made by
//     romtone-sounds --section .progmem.data src/sounds beep.wav chime.wav
#include <Romtone.h>

#include "src/sounds/sounds.h"

void setup()
{
    pinMode(LED_BUILTIN, OUTPUT);
    romtone_loop(true);
    romtone_start(&sounds[1]); // chime.wav
}

void loop()
{
    unsigned long now = millis();
    // The LED blinks while the sound plays.
    digitalWrite(LED_BUILTIN, romtone_playing() && now / 100 % 2 != 0);
    if (now < 2000) return;
    if (now < 4550) {
        // From 2 s on the volume falls, 1 a 10 ms, from 255 to 0; each change glides, without a click.
        romtone_volume((unsigned char)(255 - (now - 2000) / 10));
    } else {
        // Silent now: the chime plays to its end, and stops.
        romtone_loop(false);
    }
}
