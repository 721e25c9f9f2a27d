/* Plays the firmware's two sounds, one after the other, handing each value to
 * the speaker in turn. */
#include "sounds.h"
#include "speaker.h"

static void play(const char* name, const char sound[], unsigned int length, unsigned long rate)
{
    speaker_begin(name, length, rate);
    for (unsigned int i = 0; i < length; ++i) speaker_write((unsigned char)sound[i]);
    speaker_end();
}

int main(void)
{
    play("beep_wav", beep_wav, beep_wav_len, beep_wav_rate);
    play("click_wav", click_wav, click_wav_len, click_wav_rate);
    return 0;
}
