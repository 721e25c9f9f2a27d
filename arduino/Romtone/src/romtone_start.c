/* romtone_start, romtone_playing, romtone_stop and romtone_loop: the player
 * run from the PWM timer's overflow interrupt while the sketch runs. This
 * object holds the vector, so that only a sketch that calls them links it:
 * the library is an archive (dot_a_linkage). The interrupt comes every PWM
 * period, so its common case, a tick that only counts down, is a few
 * instructions that save two registers; the tick that brings the count to 0
 * goes on to save what a call may change and calls the player's step. romtone_stop ramps back itself, polling, as
 * romtone_play does. */
#include "romtone_player.h"

#include <avr/interrupt.h>
#include <avr/io.h>
#include <util/atomic.h>

#if defined(RAMPZ)
/* ELPM's high byte of the address, which the far sounds' reader sets. */
#define ROMTONE_SAVE_RAMPZ "in r0, %[rampz]\n\tpush r0\n\t"
#define ROMTONE_RESTORE_RAMPZ "pop r0\n\tout %[rampz], r0\n\t"
#define ROMTONE_RAMPZ_OPERAND , [rampz] "I"(_SFR_IO_ADDR(RAMPZ))
#else
#define ROMTONE_SAVE_RAMPZ
#define ROMTONE_RESTORE_RAMPZ
#define ROMTONE_RAMPZ_OPERAND
#endif

/* A tick: the count down, and where it reaches 0 the step, a C function,
 * around which the registers a call may change are saved, those of the count
 * down among them, as a handler's prologue would save them. */
ISR(ROMTONE_TICK_vect, ISR_NAKED)
{
    __asm__ __volatile__("push r24\n\t"
                         "in r24, __SREG__\n\t"
                         "push r24\n\t"
                         "push r25\n\t"
                         "lds r24, %[ticks]\n\t"
                         "lds r25, %[ticks]+1\n\t"
                         "sbiw r24, 1\n\t"
                         "sts %[ticks]+1, r25\n\t"
                         "sts %[ticks], r24\n\t"
                         "breq 1f\n\t"
                         "pop r25\n\t"
                         "pop r24\n\t"
                         "out __SREG__, r24\n\t"
                         "pop r24\n\t"
                         "reti\n"
                         "1:\n\t"
                         "push r0\n\t"
                         "push r1\n\t"
                         "clr r1\n\t" ROMTONE_SAVE_RAMPZ
                         "push r18\n\t"
                         "push r19\n\t"
                         "push r20\n\t"
                         "push r21\n\t"
                         "push r22\n\t"
                         "push r23\n\t"
                         "push r26\n\t"
                         "push r27\n\t"
                         "push r30\n\t"
                         "push r31\n\t"
                         "ldi r24, 1\n\t"
                         "call %x[step]\n\t"
                         "pop r31\n\t"
                         "pop r30\n\t"
                         "pop r27\n\t"
                         "pop r26\n\t"
                         "pop r23\n\t"
                         "pop r22\n\t"
                         "pop r21\n\t"
                         "pop r20\n\t"
                         "pop r19\n\t"
                         "pop r18\n\t" ROMTONE_RESTORE_RAMPZ
                         "pop r1\n\t"
                         "pop r0\n\t"
                         "pop r25\n\t"
                         "pop r24\n\t"
                         "out __SREG__, r24\n\t"
                         "pop r24\n\t"
                         "reti\n\t"
                         :
                         : [ticks] "i"(&romtone_ticks), [step] "i"(romtone_step) ROMTONE_RAMPZ_OPERAND);
}

void romtone_loop(bool on)
{
    ATOMIC_BLOCK(ATOMIC_RESTORESTATE) {
        if (on) {
            romtone_voice0.state |= romtone_voice_loops;
        } else {
            romtone_voice0.state &= (unsigned char)~romtone_voice_loops;
        }
    }
}

/* tone() or a servo may take the timer while a sound plays, where no
 * interrupt of the player's comes any more: the timer itself says. */
bool romtone_playing(void)
{
    if (romtone_phase == romtone_idle) return false;
    if (!romtone_taken()) return true;
    ATOMIC_BLOCK(ATOMIC_RESTORESTATE) {
        if (romtone_phase != romtone_idle) romtone_abandon();
    }
    return false;
}

/* Voice 0 alone fits where romtone_start keeps its rate; romtone_voice's
 * object, where the sketch links it, counts the others' clocks too. */
__attribute__((weak)) bool romtone_voices_fit(const struct romtone_voice* voice, const struct romtone_sound* sound)
{
    (void)voice, (void)sound;
    return true;
}

bool romtone_background(struct romtone_voice* voice, const struct romtone_sound* sound)
{
    if (!romtone_playable(sound) ||
        (*sound->codec == ROMTONE_CODEC_IMA && *sound->rate > ROMTONE_MAX_START_RATE_IMA))
        return false;
    ATOMIC_BLOCK(ATOMIC_RESTORESTATE) {
        if (romtone_timer_in_use() || !romtone_rate_kept(voice, sound) || !romtone_voices_fit(voice, sound))
            return false;
        romtone_begin(voice, sound);
        ROMTONE_PWM_TIMSK |= _BV(romtone_toie);
    }
    return true;
}

/* A sound that plays alone already ramps from where it is to silence, and
 * SOUND starts there: no click. */
bool romtone_start(const struct romtone_sound* sound)
{
    return romtone_background(&romtone_voice0, sound);
}

void romtone_stop(void)
{
    ATOMIC_BLOCK(ATOMIC_RESTORESTATE) {
        ROMTONE_PWM_TIMSK &= (unsigned char)~_BV(romtone_toie);
        romtone_end();
    }
    romtone_run();
}
