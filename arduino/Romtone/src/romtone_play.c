/* The player: romtone_play and romtone_play_sound, which run it by polling,
 * and what romtone_start runs from the interrupt. The PWM timer (Timer2 on
 * the Uno and the Mega, Timer1 on the Leonardo) runs fast PWM at F_CPU / 256
 * (62.5 kHz at 16 MHz), non-inverting, on channel A; the pin is high for
 * OCR + 1 of the 256 clocks, so the duty is about 1/256 above the value.
 * Each of its periods ends in an overflow, a tick, and each tick counts
 * romtone_ticks down; the tick that takes it to 0 calls romtone_step, which
 * writes the value the step before prepared, first thing, so every write
 * comes as many clocks after its tick, then prepares the next and sets the
 * ticks to it. A compare register written within a period takes effect as
 * the next one begins: a value holds whole periods. A ramp takes a step a
 * tick, from where the pin stood to silence (0x80) before a sound and back
 * after it, so that it does not click; silence, the ramp's last step, lasts
 * the sound's first sample. A sound's samples are 1/rate apart on the mean,
 * exactly: each one waits TICKS / rate ticks or one more, as the remainders
 * add up (ROMTONE_TICKS of them a second). One more sample after the last
 * value writes silence; after the ramp back, a period on, the timer and the
 * pin's direction are given back as they were found, with whatever the
 * sketch set meanwhile on the timer's other channels kept. No other timer is
 * touched. */
#include "romtone_player.h"

#include <avr/interrupt.h>
#include <avr/io.h>
#include <util/atomic.h>

#ifndef F_CPU
#error "F_CPU, the clock in Hz, must be defined (the Arduino IDE defines it)"
#endif

struct romtone_voice romtone_voice0;

#if defined(__AVR_ATmega2560__)
/* The flash a Mega's sketch may take: its 256 KiB less the bootloader's
 * 8 KiB, 253952 bytes. The linker's script takes the length of its region
 * `text' from this symbol where an object defines it, and so fails an image
 * past it, "region `text' overflowed by N bytes", with every section counted:
 * the IDE's "Sketch uses" counts .text and .data alone, not the far sounds'
 * .romtone_far, and the ATmega2560's own 256 KiB would let an image into the
 * bootloader. A link's own --defsym of it (a Mega without a bootloader) is
 * taken first. Every sketch that plays links this object. */
__asm__(".global __TEXT_REGION_LENGTH__\n"
        ".set __TEXT_REGION_LENGTH__, 253952\n");
#endif

volatile unsigned char romtone_phase = romtone_idle;
volatile unsigned int romtone_ticks;
unsigned int romtone_rate;

static unsigned char upcoming; /* the value the next step writes */
static unsigned char level;    /* the one the last wrote */

/* What the player changes of the PWM timer and the pin, as it found them, and
 * where the pin stood: its level, 0 to 255, as the compare register would
 * give it. */
static struct {
    unsigned char tccra, tccrb, ocr, ddrb, stood;
} found;

/* The ticks a sample: per, or one more where the remainders, extra a sample,
 * add up to the rate; rest is the rate less extra, frac the sum so far. */
static unsigned int per, extra, rest, frac;

/* Where the pin stood: at the timer's duty where the timer drives it, else
 * high or low (or pulled up, or not) as its bit of PORTB has it. */
static void note_found(void)
{
    found.tccra = ROMTONE_PWM_TCCRA, found.tccrb = ROMTONE_PWM_TCCRB;
    found.ocr = ROMTONE_PWM_OCR, found.ddrb = DDRB;
    if ((found.ddrb & _BV(romtone_pin)) && (found.tccra & romtone_channel & ~romtone_inverting))
        found.stood = (found.tccra & romtone_inverting) ? (unsigned char)~found.ocr : found.ocr;
    else
        found.stood = (PORTB & _BV(romtone_pin)) ? 0xff : 0;
}

/* The timer's bits that are not the player's: the other channels' outputs,
 * which the sketch may set while a sound plays. */
static unsigned char others(void)
{
    return ROMTONE_PWM_TCCRA & (unsigned char)~(romtone_channel | romtone_mode_a);
}

/* The compare register is written while the timer is stopped and in normal
 * mode, which takes it at once: PWM modes take it only at the end of a
 * period. */
__attribute__((noinline)) static void set_timer(unsigned char tccra, unsigned char ocr, unsigned char tccrb)
{
    unsigned char kept = others();
    ROMTONE_PWM_TCCRB = 0;
    ROMTONE_PWM_TCCRA = kept;
    ROMTONE_PWM_OCR = ocr;
    ROMTONE_PWM_TCCRA = kept | tccra;
    ROMTONE_PWM_TIFR = _BV(romtone_tov);
    ROMTONE_PWM_TCCRB = tccrb;
}

static void take(void)
{
    note_found();
    DDRB |= _BV(romtone_pin);
    set_timer(romtone_tccra, level = found.stood, romtone_tccrb);
}

static void give_pin_back(void)
{
    ROMTONE_PWM_TIMSK &= (unsigned char)~_BV(romtone_toie);
    DDRB = (DDRB & ~_BV(romtone_pin)) | (found.ddrb & _BV(romtone_pin));
    romtone_phase = romtone_idle;
}

static void give_back(void)
{
    set_timer(found.tccra & (romtone_channel | romtone_mode_a), found.ocr, found.tccrb);
    give_pin_back();
}

/* The timer is another's now: nothing more is written to it. */
void romtone_abandon(void)
{
    give_pin_back();
}

bool romtone_timer_in_use(void)
{
    return (ROMTONE_PWM_TIMSK & (unsigned char)~_BV(romtone_toie)) != 0;
}

/* One step of a ramp from the upcoming value towards TO_LEVEL: false, or
 * true where it has got there. */
static bool ramped(unsigned char to_level)
{
    if (upcoming == to_level) return true;
    upcoming += upcoming < to_level ? 1 : 0xff;
    return false;
}

/* A ramp from where the pin is now, its first step the next tick's. */
static void ramp_from_here(unsigned char to_phase, unsigned char to_level)
{
    upcoming = level;
    ramped(to_level);
    romtone_phase = to_phase;
    romtone_ticks = 1;
}

static void pace(unsigned int rate)
{
    per = (unsigned int)ROMTONE_TICKS / rate;
    extra = (unsigned int)ROMTONE_TICKS % rate;
    rest = rate - extra;
}

static unsigned int interval(void)
{
    unsigned int ticks = per;
    if (extra == 0) return ticks; /* a rate that divides the ticks' */
    if (frac >= rest) {
        frac -= rest;
        ++ticks;
    } else {
        frac += extra;
    }
    return ticks;
}

volatile bool romtone_mixing;
bool romtone_nesting;

void romtone_step(bool in_interrupt)
{
    /* A tick that comes due while the step before still mixes (voices that
     * take longer than their samples) tries again a tick on. */
    if (romtone_mixing) {
        romtone_ticks = 1;
        return;
    }
    if (romtone_taken()) {
        romtone_abandon();
        return;
    }
    ROMTONE_PWM_OCR = level = upcoming;
    if (romtone_phase == romtone_sounding) goto sounding;
    switch (romtone_phase) {
    case romtone_ramping_in:
        if (!ramped(romtone_silence)) break;
        /* Silence now lasts the sound's first sample. */
        romtone_volume_begin();
        frac = 0;
        romtone_phase = romtone_sounding;
        /* fall through */
    case romtone_sounding:
    sounding:
        romtone_ticks = interval();
        {
            /* Voices' mixes, which may take longer than a PWM period, let
             * the interrupts in, the ticks among them, so that none is
             * lost, where a sample holds more than one period. */
            romtone_nesting = in_interrupt && per > 1;
            int value = romtone_mixed();
            if (value < 0) {
                upcoming = romtone_silence;
                romtone_phase = romtone_closing;
            } else {
                upcoming = (unsigned char)value;
            }
        }
        return;
    case romtone_closing:
        ramp_from_here(romtone_ramping_out, found.stood);
        return;
    case romtone_ramping_out:
        if (ramped(found.stood)) romtone_phase = romtone_giving_back;
        break;
    case romtone_giving_back:
        give_back();
        return;
    }
    romtone_ticks = 1;
}

/* Whether the voices join at their next value, where one starts: they play. */
static bool voices_play(const struct romtone_voice* voice)
{
    return (romtone_phase == romtone_sounding || romtone_phase == romtone_ramping_in) && romtone_others_on(voice);
}

void romtone_begin(struct romtone_voice* voice, const struct romtone_sound* sound)
{
    if (romtone_phase != romtone_idle && romtone_taken()) romtone_abandon();
    bool joins = voices_play(voice);
    romtone_reader_open(&voice->reader, sound);
    voice->sound = sound;
    voice->state = (unsigned char)((voice->state & romtone_voice_loops) | romtone_voice_on);
    voice->quiet = voice->quiet_set;
    if (joins) return;
    /* The first voice, or one in the place of the only one: from silence. */
    pace(romtone_rate = (unsigned int)*sound->rate);
    if (romtone_phase == romtone_idle) take();
    if (romtone_phase != romtone_ramping_in) ramp_from_here(romtone_ramping_in, romtone_silence);
}

bool romtone_rate_kept(const struct romtone_voice* voice, const struct romtone_sound* sound)
{
    return !voices_play(voice) || *sound->rate == romtone_rate;
}

void romtone_end(void)
{
    romtone_voices_off();
    if (romtone_phase != romtone_idle) ramp_from_here(romtone_ramping_out, found.stood);
}

void romtone_run(void)
{
    while (romtone_phase != romtone_idle) {
        while (!(ROMTONE_PWM_TIFR & _BV(romtone_tov))) {
            /* A timer taken meanwhile (from an interrupt) may overflow no more. */
            if (romtone_taken()) {
                romtone_abandon();
                return;
            }
        }
        ROMTONE_PWM_TIFR = _BV(romtone_tov);
        if (--romtone_ticks == 0) romtone_step(false);
    }
}

#if ROMTONE_FAR
/* Past a part's last byte comes the next part's first. */
static unsigned char next_byte(struct romtone_reader* reader)
{
    if (reader->part_left == 0) {
        reader->next = *reader->parts++;
        reader->part_left = ROMTONE_PART_BYTES;
    }
    --reader->part_left;
    unsigned long at = reader->next;
    reader->next = at + 1;
    return pgm_read_byte_far(at);
}
#else
static unsigned char next_byte(struct romtone_reader* reader)
{
    return pgm_read_byte(reader->next++);
}
#endif

/* A block's header gives its first sample as it is; each byte after it, two
 * samples, its low nibble first. A high nibble to come is held with 0x10 above
 * it, which says it is there. */
static unsigned char next_ima(struct romtone_reader* reader)
{
    unsigned char nibble = reader->held;
    if (nibble & 0x10) {
        reader->held = 0;
    } else if (reader->in_block == 0) {
        unsigned char low = next_byte(reader), high = next_byte(reader), index = next_byte(reader);
        next_byte(reader); /* the header's zero byte */
        reader->in_block = (ROMTONE_IMA_BLOCK_SAMPLES - 1) / 2;
        return romtone_ima_begin(&reader->ima, low, high, index);
    } else {
        --reader->in_block;
        nibble = next_byte(reader);
        reader->held = (unsigned char)(nibble >> 4 | 0x10);
    }
    return romtone_ima_next(&reader->ima, nibble & 0x0f);
}

/* The samples that LENGTH bytes of IMA ADPCM hold: 505 a whole block, and in
 * a last one 1 for its header and 8 for each 4 bytes after it. An array
 * holds at most 32767 bytes, 127 blocks, whose samples a 16-bit product
 * counts; a length past that, which no array has, counts fewer than it
 * says, and is refused sooner, never later. */
static unsigned long ima_samples(unsigned int length)
{
    unsigned char rest = (unsigned char)length;
    unsigned long samples = (unsigned int)((length >> 8) * ROMTONE_IMA_BLOCK_SAMPLES);
    if (rest >= ROMTONE_IMA_HEADER_BYTES) samples += 1 + (unsigned int)((unsigned char)(rest - ROMTONE_IMA_HEADER_BYTES) >> 2) * 8;
    return samples;
}

/* A record is read only where it gives what it must: a null pointer reads
 * the registers at address 0 as one. */
bool romtone_playable(const struct romtone_sound* sound)
{
    if (sound == 0 || sound->rate == 0 || sound->codec == 0 || sound->samples == 0) return false;
    if (*sound->rate > ROMTONE_MAX_RATE) return false;
    unsigned char codec = *sound->codec;
    if (codec > ROMTONE_CODEC_IMA) return false;
    /* A far sound gives no length to check its samples by. */
    if (ROMTONE_FAR && sound->parts != 0) return true;
    if (sound->parts != 0 || sound->values == 0 || sound->length == 0) return false;
    unsigned int length = *sound->length;
    unsigned long holds = codec == ROMTONE_CODEC_IMA ? ima_samples(length) : length;
    unsigned long samples = *sound->samples;
    return samples <= holds && samples == (romtone_count)samples;
}

void romtone_reader_open(struct romtone_reader* reader, const struct romtone_sound* sound)
{
#if ROMTONE_FAR
    if (sound->parts != 0) {
        reader->parts = sound->parts;
        reader->part_left = 0;
    } else {
        /* A near array, below 64 KiB, is one part that never ends. */
        reader->next = (unsigned int)sound->values;
        reader->part_left = 0xffff;
    }
#else
    reader->next = (const unsigned char*)sound->values;
#endif
    reader->left = (romtone_count)*sound->samples;
    reader->value = *sound->codec == ROMTONE_CODEC_PCM ? next_byte : next_ima;
    reader->in_block = 0;
    reader->held = 0;
}

unsigned char romtone_reader_next(struct romtone_reader* reader)
{
    --reader->left;
    return reader->value(reader);
}

bool romtone_voice_goes_on(struct romtone_voice* voice)
{
    if (voice->reader.left != 0) return true;
    /* Only the interrupt's sounds loop, as romtone_play returns at the end. */
    if ((voice->state & romtone_voice_loops) && (ROMTONE_PWM_TIMSK & _BV(romtone_toie))) {
        romtone_reader_open(&voice->reader, voice->sound);
        if (voice->reader.left != 0) return true;
    }
    voice->state &= (unsigned char)~romtone_voice_on;
    return false;
}

/* Where the sketch does not link romtone_volume's object, whose own
 * definitions prevail then, the values as they are; where it does not link
 * romtone_voice's, voice 0 alone. Only this object refers to them: the linker
 * takes an object from the archive for a name that no object taken before
 * defines, and would take those, weak stand-ins or not, for a name that
 * another one refers to first. */
/* Linked with romtone_volume's object alone: a weak reference, which takes
 * no object from the archive. */
extern void romtone_volume(unsigned char level) __attribute__((weak));

__attribute__((weak)) unsigned char romtone_at_volume(unsigned char value)
{
    return value;
}

__attribute__((weak)) void romtone_volume_begin(void)
{
}

__attribute__((weak)) unsigned char romtone_master(void)
{
    return 255;
}

__attribute__((weak)) int romtone_mixed(void)
{
    struct romtone_voice* const voice = &romtone_voice0;
    struct romtone_reader* const reader = &voice->reader;
    if (!(voice->state & romtone_voice_on)) return -1;
    if (reader->left == 0 && !romtone_voice_goes_on(voice)) return -1;
    --reader->left;
    unsigned char value = reader->value(reader);
    /* The volume's formula where the sketch links it, as one that calls romtone_volume does. */
    return romtone_volume ? romtone_at_volume(value) : value;
}

__attribute__((weak)) void romtone_voices_off(void)
{
    romtone_voice0.state &= (unsigned char)~romtone_voice_on;
}

__attribute__((weak)) bool romtone_others_on(const struct romtone_voice* voice)
{
    return voice != &romtone_voice0 && (romtone_voice0.state & romtone_voice_on);
}

static bool play(const struct romtone_sound* sound_to_play)
{
    ATOMIC_BLOCK(ATOMIC_RESTORESTATE) {
        if (romtone_timer_in_use()) return false;
        /* A sound of romtone_start's goes on here, polled, to its ramp. */
        ROMTONE_PWM_TIMSK &= (unsigned char)~_BV(romtone_toie);
        romtone_voices_off();
        romtone_begin(&romtone_voice0, sound_to_play);
    }
    romtone_run();
    return true;
}

bool romtone_play_sound(const struct romtone_sound* sound_to_play)
{
    return romtone_playable(sound_to_play) && play(sound_to_play);
}

/* The values of a PCM array: one a sample. */
bool romtone_play(const char* values, unsigned int length, unsigned long rate)
{
    unsigned char pcm = ROMTONE_CODEC_PCM; /* on the stack: no byte of RAM's data */
    unsigned long samples = length;
    const struct romtone_sound sound_to_play = {values, &length, &rate, &pcm, &samples, 0};
    if (values == 0 || rate == 0 || rate > ROMTONE_MAX_RATE) return false;
    return play(&sound_to_play);
}
