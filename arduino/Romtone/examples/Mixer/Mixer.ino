// Plays chime.wav over and over on voice 0 as a tune, and beep.wav on voice 1
// over it each time pin 2 goes low (a button from pin 2 to GND), mixed on
// pin 11 (pin 10 on a Mega 2560, 9 on a Leonardo). Voices share one rate.
// Wiring: as the example Play says, and the button.
// The sounds in src/sounds/ were made, at one rate, by
//     romtone-sounds --rate 8000 --section .progmem.data src/sounds beep.wav chime.wav
#include <Romtone.h>

#include "src/sounds/sounds.h"

static bool was_up = true;

void setup()
{
    pinMode(2, INPUT_PULLUP);
    romtone_voice_volume(0, 160); // the tune a little under the effect
    romtone_voice_loop(0, true);
    romtone_voice_start(0, &sounds[1]); // chime.wav
}

void loop()
{
    bool up = digitalRead(2) == HIGH;
    if (was_up && !up) romtone_voice_start(1, &sounds[0]); // beep.wav, from its start
    was_up = up;
    delay(20); // the button's bounce
}
