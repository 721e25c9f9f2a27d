/* Plays the sounds of its library one after the other, in the order the build
 * gave them, through PWM on GPIO 15 of a Raspberry Pi Pico (channel B of slice
 * 7). The slice runs at the 125 MHz system clock and wraps at 255, so a value
 * is a duty cycle out of 256 at 488 kHz; the timer's alarm 0 interrupts at each
 * sound's own rate, on absolute targets in microseconds that average 1/rate
 * exactly, and each interrupt moves the next value into the slice's compare
 * register. A sound of IMA ADPCM is decoded as it plays, by the boards' one
 * decoder (romtone_ima.h, of romtone's contract/). Silence (0x80) comes
 * before, between and after the sounds, and then the core sleeps. The sounds stay in flash, read
 * through XIP as any const data; the interrupt's handler runs from RAM. */
#include "hardware/gpio.h"
#include "hardware/irq.h"
#include "hardware/pwm.h"
#include "hardware/sync.h"
#include "hardware/timer.h"
#include "pico/binary_info.h"
#include "sounds.h"

/* The decoder's step table in RAM, beside the handler, out of the way of the
 * sounds that stream through the flash cache. */
#define ROMTONE_IMA_STEPS_IN __not_in_flash("romtone_ima_steps")
#define ROMTONE_IMA_STEP(i) romtone_ima_steps[i]
#include "romtone_ima.h"

enum { speaker_pin = 15, alarm_num = 0, wrap = 255, silence = 0x80 };
/* The slice takes a new value once a period: a faster sound would be written
 * faster than it is put out, and is skipped, as is a sound of 0 Hz. */
#define PWM_HZ (SYS_CLK_HZ / (wrap + 1))
/* Far enough ahead for play() to arm the alarm before it is due. */
enum { lead_us = 100 };

static const unsigned char* next;
static unsigned long left;
static unsigned int upcoming;
static volatile bool playing;
/* IMA: the decoder, the nibbles left in the block (0 before a block's header)
 * and the byte whose high nibble comes next. */
static bool ima;
static struct romtone_ima decoder;
static unsigned int in_block;
static unsigned char held;

/* The alarm's targets are absolute, in microseconds. 1/rate is `whole`
 * microseconds and `rest`/rate of one more; the rests are gathered as in
 * Bresenham's line, so that a rate that does not divide 1 MHz still averages
 * exactly and no error builds up. */
static uint32_t target, whole, rest, rate, gathered;

/* The next value: a byte as it is, or an IMA sample decoded. A block's header
 * gives its first sample as it is; each byte after it two, its low nibble first. */
static inline unsigned int __not_in_flash_func(next_value)(void)
{
    if (!ima)
        return *next++;
    if (in_block == 0) {
        unsigned int value = romtone_ima_begin(&decoder, next[0], next[1], next[2]);
        next += ROMTONE_IMA_HEADER_BYTES;
        in_block = ROMTONE_IMA_BLOCK_SAMPLES - 1;
        return value;
    }
    /* 504 nibbles a block, an even number: the low one comes at an even count. */
    unsigned int nibble = (in_block & 1) ? held >> 4 : (held = *next++);
    --in_block;
    return romtone_ima_next(&decoder, nibble & 0x0f);
}

/* Each value is fetched one interrupt ahead and written first thing, so that
 * every write, the silence after the last value too, comes as long after its
 * alarm: the last value lasts its whole sample as well. The handler runs from
 * RAM, so that the sound's bytes streaming through the flash cache do not
 * evict it. */
static void __not_in_flash_func(on_alarm)(void)
{
    pwm_set_gpio_level(speaker_pin, upcoming);
    timer_hw->intr = 1u << alarm_num;
    timer_hw->intf = 0;
    if (left == 0) {
        playing = false;
        return;
    }
    --left;
    upcoming = left != 0 ? next_value() : silence;
    target += whole;
    gathered += rest;
    if (gathered >= rate) {
        gathered -= rate;
        ++target;
    }
    timer_hw->alarm[alarm_num] = target;
    /* Late (another interrupt ran first, say): a target that passed before it
     * was armed would wait for the timer to wrap, 71 minutes on. Still armed
     * once the target is past, it was missed: taken at once instead. */
    if ((int32_t)(timer_hw->timerawl - target) >= 0 && (timer_hw->armed & 1u << alarm_num)) {
        timer_hw->armed = 1u << alarm_num;
        timer_hw->intf = 1u << alarm_num;
    }
}

/* Plays SOUND, of either codec; skips a sound of a codec it does not know. */
static void play(const struct romtone_sound* sound)
{
    unsigned long sound_rate = *sound->rate;
    unsigned char codec = *sound->codec;
    if (sound_rate == 0 || sound_rate > PWM_HZ || *sound->samples == 0 || sound->values == 0 ||
        (codec != ROMTONE_CODEC_PCM && codec != ROMTONE_CODEC_IMA))
        return;
    ima = codec == ROMTONE_CODEC_IMA;
    in_block = 0;
    next = (const unsigned char*)sound->values;
    upcoming = next_value();
    left = *sound->samples;
    rate = sound_rate;
    whole = 1000000u / rate;
    rest = 1000000u % rate;
    gathered = 0;
    playing = true;
    target = time_us_32() + lead_us;
    timer_hw->alarm[alarm_num] = target;
    /* With interrupts off between the check and the wait, the last interrupt
     * cannot slip in between them: __wfi() wakes for it all the same. */
    for (;;) {
        uint32_t status = save_and_disable_interrupts();
        if (!playing) {
            restore_interrupts(status);
            break;
        }
        __wfi();
        restore_interrupts(status);
    }
}

int main(void)
{
    /* What picotool info shows of the program. */
    bi_decl(bi_program_description("Plays its sounds through PWM on GPIO 15"));
    bi_decl(bi_1pin_with_name(speaker_pin, "Speaker, through PWM"));

    /* The slice is as the SDK's start-up code left it, reset: free-running at
     * the system clock, undivided. Its compare register's first value is silence. */
    uint slice = pwm_gpio_to_slice_num(speaker_pin);
    pwm_set_wrap(slice, wrap);
    pwm_set_gpio_level(speaker_pin, silence);
    pwm_set_enabled(slice, true);
    gpio_set_function(speaker_pin, GPIO_FUNC_PWM);

    hardware_alarm_claim(alarm_num);
    irq_set_exclusive_handler(hardware_alarm_get_irq_num(alarm_num), on_alarm);
    hw_set_bits(&timer_hw->inte, 1u << alarm_num);
    irq_set_enabled(hardware_alarm_get_irq_num(alarm_num), true);

    for (unsigned int i = 0; i < sounds_count; ++i)
        play(&sounds[i]);

    /* Done: the pin stays at silence, and nothing wakes the core again. */
    for (;;) __wfi();
}
