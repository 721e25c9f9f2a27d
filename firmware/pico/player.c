/* The firmware romtone-sounds fills for a Raspberry Pi Pico (an RP2040): at
 * power-on it plays every sound of its table once, in order; then a button
 * from GP2 to GP9 to ground plays sound 1 to 8 from its start, stopping any
 * that plays. Audio is PWM on GPIO 15 (channel B of slice 7), as the Pico
 * example plays it: the slice wraps at 255 at the 125 MHz system clock, and
 * the timer's alarm 0 moves each next value into the compare register at the
 * sound's rate. The table (romtone_firmware.h) lies in flash: its header
 * here, as built with no sound, and its records and the sounds' bytes after
 * the image, where romtone-sounds puts them, all read through XIP. Between
 * sounds and presses the core sleeps: a button's edge wakes it, and alarm 1
 * paces the debouncing a millisecond at a time. */
#include "hardware/gpio.h"
#include "hardware/irq.h"
#include "hardware/pwm.h"
#include "hardware/sync.h"
#include "hardware/timer.h"
#include "pico/binary_info.h"

#include "romtone_firmware.h"
#include "romtone_sound.h"

/* The decoder's step table in RAM, beside the handler, out of the way of the
 * sounds that stream through the flash cache. */
#define ROMTONE_IMA_STEPS_IN __not_in_flash("romtone_ima_steps")
#define ROMTONE_IMA_STEP(i) romtone_ima_steps[i]
#include "romtone_ima.h"

enum { speaker_pin = 15, first_button = ROMTONE_FIRMWARE_FIRST_BUTTON_RP2040, buttons = ROMTONE_FIRMWARE_BUTTONS_RP2040 };
enum { sound_alarm = 0, tick_alarm = 1, wrap = 255, silence = 0x80 };
/* The slice takes a new value once a period: a faster sound is skipped. */
#define PWM_HZ (SYS_CLK_HZ / (wrap + 1))
/* Far enough ahead for start() to arm the alarm before it is due. */
enum { lead_us = 100 };

/* The header romtone-sounds finds by its magic and fills, read through a
 * volatile pointer so that the compiler cannot take the count of 0 it sees
 * here for the count the board has. */
__attribute__((used, aligned(4))) static const unsigned char table[ROMTONE_FIRMWARE_HEADER_BYTES] =
    ROMTONE_FIRMWARE_MAGIC;

static uint32_t flash_word(uint32_t at, unsigned int bytes)
{
    uint32_t word = 0;
    while (bytes-- > 0) word = word << 8 | *(const volatile unsigned char*)(uintptr_t)(at + bytes);
    return word;
}

/* What the alarm's handler plays: the next byte, the samples left, and the
 * value fetched one interrupt ahead. IMA: the decoder, the nibbles left in
 * the block (0 before a block's header) and the byte whose high nibble comes
 * next. The alarm's targets are absolute, in microseconds: 1/rate is `whole`
 * microseconds and `rest`/rate of one more, the rests gathered as in
 * Bresenham's line so that the mean interval is 1/rate exactly. */
static const unsigned char* next;
static uint32_t left;
static unsigned int upcoming;
static volatile bool playing;
static bool ima;
static struct romtone_ima decoder;
static unsigned int in_block;
static unsigned char held;
static uint32_t target, whole, rest, rate, gathered;

/* The next value: a byte as it is, or an IMA sample decoded. A block's header
 * gives its first sample as it is; each byte after it two, its low nibble first. */
static inline unsigned int __not_in_flash_func(next_value)(void)
{
    if (!ima) return *next++;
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

/* Writes the value fetched before, first thing, so that every write comes as
 * long after its alarm, then fetches the next and arms the next target. From
 * RAM, so that the sound's bytes streaming through the flash cache do not
 * evict it. */
static void __not_in_flash_func(on_sound_alarm)(void)
{
    pwm_set_gpio_level(speaker_pin, upcoming);
    timer_hw->intr = 1u << sound_alarm;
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
    timer_hw->alarm[sound_alarm] = target;
    /* Late (another interrupt ran first): a target that passed before it was
     * armed would wait for the timer to wrap, 71 minutes on. Taken at once. */
    if ((int32_t)(timer_hw->timerawl - target) >= 0 && (timer_hw->armed & 1u << sound_alarm)) {
        timer_hw->armed = 1u << sound_alarm;
        timer_hw->intf = 1u << sound_alarm;
    }
}

/* Plays the table's sound INDEX from its start, in place of any that plays;
 * stops the one that plays where the sound is of a rate or codec it cannot play. */
static void start(unsigned int index)
{
    uint32_t records = flash_word((uint32_t)(uintptr_t)&table[ROMTONE_FIRMWARE_RECORDS_AT], 4);
    uint32_t record = records + index * ROMTONE_FIRMWARE_RECORD_BYTES;
    uint32_t sound_rate = flash_word(record + ROMTONE_FIRMWARE_RATE_AT, 4);
    uint32_t samples = flash_word(record + ROMTONE_FIRMWARE_SAMPLES_AT, 4);
    uint32_t codec = flash_word(record + ROMTONE_FIRMWARE_CODEC_AT, 1);
    uint32_t status = save_and_disable_interrupts();
    /* The sound that plays, if any, ends here: its alarm disarmed, and its
     * interrupt, if it came while interrupts were off, let go. */
    timer_hw->armed = 1u << sound_alarm;
    timer_hw->intr = 1u << sound_alarm;
    irq_clear(hardware_alarm_get_irq_num(sound_alarm));
    playing = false;
    if (sound_rate != 0 && sound_rate <= PWM_HZ && samples != 0 &&
        (codec == ROMTONE_CODEC_PCM || codec == ROMTONE_CODEC_IMA)) {
        ima = codec == ROMTONE_CODEC_IMA;
        in_block = 0;
        next = (const unsigned char*)(uintptr_t)flash_word(record + ROMTONE_FIRMWARE_ADDRESS_AT, 4);
        upcoming = next_value();
        left = samples;
        rate = sound_rate;
        whole = 1000000u / rate;
        rest = 1000000u % rate;
        gathered = 0;
        playing = true;
        target = time_us_32() + lead_us;
        timer_hw->alarm[sound_alarm] = target;
    }
    restore_interrupts(status);
}

/* Set by a button's edge, cleared when the buttons are read. */
static volatile bool changed;

static void on_button_edge(void)
{
    for (unsigned int pin = first_button; pin < first_button + buttons; ++pin) {
        uint32_t events = gpio_get_irq_event_mask(pin);
        if (events != 0) gpio_acknowledge_irq(pin, events);
    }
    changed = true;
}

static void on_tick_alarm(void) { timer_hw->intr = 1u << tick_alarm; }

static bool sound_done(void) { return !playing; }
static bool button_changed(void) { return changed; }
static bool tick_passed(void) { return (timer_hw->armed & 1u << tick_alarm) == 0; }

/* Sleeps until an interrupt makes DONE true. With interrupts off between the
 * check and the wait, that interrupt cannot slip in between them: __wfi()
 * wakes for it all the same. */
static void sleep_until(bool (*done)(void))
{
    for (;;) {
        uint32_t status = save_and_disable_interrupts();
        if (done()) {
            restore_interrupts(status);
            return;
        }
        __wfi();
        restore_interrupts(status);
    }
}

static void alarm_handle(unsigned int alarm, irq_handler_t handler)
{
    hardware_alarm_claim(alarm);
    irq_set_exclusive_handler(hardware_alarm_get_irq_num(alarm), handler);
    hw_set_bits(&timer_hw->inte, 1u << alarm);
    irq_set_enabled(hardware_alarm_get_irq_num(alarm), true);
}

int main(void)
{
    /* What picotool info shows of the program, besides its name and description. */
    bi_decl(bi_1pin_with_name(speaker_pin, "Speaker, through PWM"));
    bi_decl(bi_pin_mask_with_name(((1u << buttons) - 1) << first_button, "Buttons to ground, sounds 1 to 8"));

    unsigned int count = (unsigned int)flash_word((uint32_t)(uintptr_t)&table[ROMTONE_FIRMWARE_COUNT_AT], 2);
    unsigned int in_use = count < buttons ? count : buttons;
    for (unsigned int b = 0; b < in_use; ++b) {
        gpio_init(first_button + b);
        gpio_pull_up(first_button + b);
    }

    /* The slice is as the SDK's start-up code left it, reset: free-running at
     * the system clock, undivided. Its compare register's first value is silence. */
    uint slice = pwm_gpio_to_slice_num(speaker_pin);
    pwm_set_wrap(slice, wrap);
    pwm_set_gpio_level(speaker_pin, silence);
    pwm_set_enabled(slice, true);
    gpio_set_function(speaker_pin, GPIO_FUNC_PWM);
    alarm_handle(sound_alarm, on_sound_alarm);
    alarm_handle(tick_alarm, on_tick_alarm);

    for (unsigned int i = 0; i < count; ++i) {
        start(i);
        sleep_until(sound_done);
    }

    irq_set_exclusive_handler(IO_IRQ_BANK0, on_button_edge);
    for (unsigned int b = 0; b < in_use; ++b)
        gpio_set_irq_enabled(first_button + b, GPIO_IRQ_EDGE_FALL | GPIO_IRQ_EDGE_RISE, true);
    irq_set_enabled(IO_IRQ_BANK0, true);
    /* A button counts as pressed, or released, once it has read so for the
     * debounce's milliseconds in a row; until every button has, the buttons
     * are read each millisecond, and then the core sleeps until an edge. */
    uint32_t pressed = 0;
    unsigned char steady[buttons] = {0};
    bool settling = true;
    for (;;) {
        if (!settling) sleep_until(button_changed);
        changed = false;
        timer_hw->alarm[tick_alarm] = time_us_32() + 1000;
        sleep_until(tick_passed);
        uint32_t low = ~gpio_get_all() >> first_button;
        settling = false;
        for (unsigned int b = 0; b < in_use; ++b) {
            uint32_t bit = 1u << b;
            /* A reading unlike the button's state counts towards its change. */
            if (((low ^ pressed) & bit) == 0) {
                steady[b] = 0;
            } else if (++steady[b] == ROMTONE_FIRMWARE_DEBOUNCE_MS) {
                steady[b] = 0;
                pressed ^= bit;
                if (pressed & bit) start(b);
            }
            if (steady[b] != 0) settling = true;
        }
    }
}
