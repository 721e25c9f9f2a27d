/* Voices: up to ROMTONE_VOICES sounds at once, of either codec, at one rate,
 * mixed in the player's step. Voice 0 is romtone_start's; this object holds
 * the others and the mix of all of them, and its definitions prevail over the
 * player's stand-ins for voice 0 alone: only a sketch that calls a voice's
 * own call links it. For each voice that plays, with value v and level L,
 * a = ((v - 128) * (L + 1) + 128) >> 8; the pin takes 128 + the sum of them,
 * at the master volume M as one value, ((s * (M + 1)) + 128) >> 8, clamped to
 * -128..127, the shifts arithmetic ones (as gcc's are on signed numbers). A
 * level moves 1 a value towards the one set; a voice stopped moves to 0 so,
 * and ends there. */
#include "romtone_player.h"

#include <avr/interrupt.h>
#include <util/atomic.h>

static struct romtone_voice more[ROMTONE_VOICES - 1];

static struct romtone_voice* voice_at(unsigned char voice)
{
    return voice == 0 ? &romtone_voice0 : &more[voice - 1];
}

int romtone_mixed(void)
{
    int sum = 0;
    bool any = false;
    bool nesting = romtone_nesting;
    if (nesting) {
        romtone_mixing = true;
        sei();
    }
    for (unsigned char i = 0; i < ROMTONE_VOICES; ++i) {
        struct romtone_voice* const voice = voice_at(i);
        unsigned char state = voice->state;
        if (!(state & romtone_voice_on) || !romtone_voice_goes_on(voice)) continue;
        any = true;
        int value = (int)romtone_reader_next(&voice->reader) - 128;
        unsigned char quiet = voice->quiet, goal = (state & romtone_voice_ending) ? 255 : voice->quiet_set;
        if (quiet != goal) voice->quiet = quiet = (unsigned char)(quiet + (quiet < goal ? 1 : 0xff));
        if (quiet != 0) value = (value * (256 - quiet) + 128) >> 8;
        sum += value;
        if (quiet == 255 && (state & romtone_voice_ending)) voice->state = state & romtone_voice_loops;
    }
    if (nesting) {
        cli();
        romtone_mixing = false;
    }
    if (!any) return -1;
    unsigned char master = romtone_master();
    if (master != 255) sum = (int)(((long)sum * (master + 1) + 128) >> 8);
    if (sum > 127) sum = 127;
    if (sum < -128) sum = -128;
    return 128 + sum;
}

void romtone_voices_off(void)
{
    for (unsigned char i = 0; i < ROMTONE_VOICES; ++i) voice_at(i)->state &= (unsigned char)~romtone_voice_on;
}

bool romtone_others_on(const struct romtone_voice* voice)
{
    for (unsigned char i = 0; i < ROMTONE_VOICES; ++i) {
        const struct romtone_voice* const other = voice_at(i);
        if (other != voice && (other->state & romtone_voice_on)) return true;
    }
    return false;
}

static unsigned int clocks_of(const struct romtone_sound* sound)
{
    return *sound->codec == ROMTONE_CODEC_IMA ? ROMTONE_CLOCKS_IMA : ROMTONE_CLOCKS_PCM;
}

/* Beside other voices, the clocks of every voice's worst sample, and of the
 * ticks between, fit in the CPU's clocks a second less the share kept for
 * loop() and millis(). Alone, a voice plays as romtone_start's does. */
bool romtone_voices_fit(const struct romtone_voice* voice, const struct romtone_sound* sound)
{
    if (!romtone_others_on(voice)) return true;
    unsigned long clocks = ROMTONE_CLOCKS_STEP + clocks_of(sound);
    for (unsigned char i = 0; i < ROMTONE_VOICES; ++i) {
        const struct romtone_voice* const other = voice_at(i);
        if (other != voice && (other->state & romtone_voice_on)) clocks += clocks_of(other->sound);
    }
    return *sound->rate * clocks + ROMTONE_TICKS * ROMTONE_CLOCKS_TICK <=
           F_CPU / 100 * (100 - ROMTONE_CLOCKS_KEPT);
}

bool romtone_voice_start(unsigned char voice, const struct romtone_sound* sound)
{
    return voice < ROMTONE_VOICES && romtone_background(voice_at(voice), sound);
}

/* The voice's level to 0, 1 a value, and then it ends; where it is the last,
 * the ramp back follows. */
void romtone_voice_stop(unsigned char voice)
{
    if (voice >= ROMTONE_VOICES) return;
    ATOMIC_BLOCK(ATOMIC_RESTORESTATE) {
        struct romtone_voice* const stopped = voice_at(voice);
        if (stopped->state & romtone_voice_on) stopped->state |= romtone_voice_ending;
    }
}

bool romtone_voice_playing(unsigned char voice)
{
    return voice < ROMTONE_VOICES && romtone_playing() && (voice_at(voice)->state & romtone_voice_on);
}

void romtone_voice_volume(unsigned char voice, unsigned char level)
{
    if (voice >= ROMTONE_VOICES) return;
    ATOMIC_BLOCK(ATOMIC_RESTORESTATE) {
        voice_at(voice)->quiet_set = (unsigned char)~level;
    }
}

void romtone_voice_loop(unsigned char voice, bool on)
{
    if (voice >= ROMTONE_VOICES) return;
    ATOMIC_BLOCK(ATOMIC_RESTORESTATE) {
        struct romtone_voice* const looped = voice_at(voice);
        looped->state = on ? looped->state | romtone_voice_loops : looped->state & (unsigned char)~romtone_voice_loops;
    }
}
