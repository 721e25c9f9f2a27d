/* romtone_start, romtone_playing, romtone_stop and romtone_loop: a sound that
 * plays from Timer1's compare interrupt while the sketch runs. This object
 * holds the vector, so that only a sketch that calls them links it: the
 * library is an archive (dot_a_linkage), and romtone_play refers to
 * romtone_stop weakly. Each interrupt writes the value the one before
 * prepared, first thing, so every write comes as many clocks after its
 * compare match, then prepares the next: a step of a ramp at the PWM's rate,
 * or the sound's next value at its own. romtone_stop ramps back itself,
 * polling, as romtone_play does. */
#include "romtone_player.h"

#include <avr/interrupt.h>
#include <avr/io.h>
#include <util/atomic.h>

/* What the interrupt does next. */
enum phase {
    idle,        /* the timers are the sketch's */
    ramping_in,  /* towards silence; then the sound starts */
    sounding,    /* its values; then silence, once the last has lasted its sample */
    closing,     /* silence written: then the ramp back */
    ramping_out, /* towards where the pin stood; then, a period on, the timers go back */
    giving_back,
};

/* What a sketch may set at any time and the interrupt reads is volatile, so
 * that each of its stores is made (the IDE's -flto keeps only the last of two
 * that nothing between them reads); the sound and the timers found change
 * only with interrupts off, whose ATOMIC_BLOCK makes its stores before it
 * lets them through again. */
static volatile unsigned char phase = idle;
static const struct romtone_sound* sound; /* the one that plays, or starts once the ramp is done */
static unsigned char upcoming;            /* the value the next interrupt writes */
static unsigned char level;               /* the one the last wrote (reading OCR2A back, simavr traces a write) */
static volatile bool looping;
static struct romtone_timers found;

void romtone_loop(bool on)
{
    looping = on;
}

bool romtone_playing(void)
{
    return phase != idle;
}

/* One step of a ramp from the upcoming value towards LEVEL: false, or true
 * where it has got there. */
static bool ramped(unsigned char to_level)
{
    if (upcoming == to_level) return true;
    upcoming += upcoming < to_level ? 1 : 0xff;
    return false;
}

/* A ramp from where the pin is now, its first step the next write, at the PWM's rate. */
static void ramp_from_here(unsigned char to_phase, unsigned char to_level)
{
    romtone_pace_ramp();
    upcoming = level;
    ramped(to_level);
    phase = to_phase;
}

ISR(TIMER1_COMPA_vect)
{
    OCR2A = level = upcoming;
    switch (phase) {
    case ramping_in:
        if (!ramped(romtone_silence)) break;
        /* Silence now lasts the sound's first sample. */
        romtone_reader_begin(sound);
        romtone_pace(*sound->rate);
        phase = sounding;
        /* fall through */
    case sounding:
        /* The count is tested once a value, where the sound goes on. */
        if (romtone_reader.left == 0) {
            if (looping) romtone_reader_open(sound);
            if (romtone_reader.left == 0) {
                upcoming = romtone_silence;
                phase = closing;
                break;
            }
        }
        upcoming = romtone_reader_next();
        break;
    case closing:
        ramp_from_here(ramping_out, found.stood);
        break;
    case ramping_out:
        if (ramped(found.stood)) phase = giving_back;
        break;
    case giving_back:
        romtone_give_back(&found);
        phase = idle;
        break;
    }
}

/* A sound that plays already ramps from where it is to silence, and SOUND
 * starts there: no click. */
bool romtone_start(const struct romtone_sound* sound_to_start)
{
    if (!romtone_playable(sound_to_start) ||
        (*sound_to_start->codec == ROMTONE_CODEC_IMA && *sound_to_start->rate > ROMTONE_MAX_START_RATE_IMA))
        return false;
    ATOMIC_BLOCK(ATOMIC_RESTORESTATE) {
        sound = sound_to_start;
        if (phase == idle) {
            romtone_take(&found);
            level = found.stood;
            TIMSK1 = _BV(OCIE1A);
        }
        if (phase != ramping_in) ramp_from_here(ramping_in, romtone_silence);
    }
    return true;
}

void romtone_stop(void)
{
    unsigned char from;
    ATOMIC_BLOCK(ATOMIC_RESTORESTATE) {
        if (phase == idle) return;
        TIMSK1 &= (unsigned char)~_BV(OCIE1A);
        phase = idle;
        from = level;
    }
    romtone_finish(&found, from);
}
