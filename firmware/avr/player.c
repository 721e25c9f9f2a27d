/* The firmware romtone-sounds fills for an Arduino Uno or Nano (ATmega328P)
 * or a Mega 2560 (ATmega2560), with the player of the Romtone library: at
 * power-on it plays every sound of its table once, in order; then a button
 * from a pin to ground plays its sound from its start, stopping any that
 * plays (the Uno's pins 2 to 8 for sounds 1 to 7, the Mega's 22 to 37 for 1
 * to 16). The table (romtone_firmware.h) lies in flash: its header here, as
 * built with no sound, and its records and the sounds' bytes after the
 * image, where romtone-sounds puts them. Timer2 is the player's; Timer0,
 * polled, counts the milliseconds of the buttons' debouncing. */
#include <avr/interrupt.h>
#include <avr/io.h>
#include <avr/pgmspace.h>

#include <Romtone.h>

#include "romtone_firmware.h"

/* The header romtone-sounds finds by its magic and fills: in .progmem.data,
 * within the first 64 KiB, read with lpm, so that the compiler cannot take
 * the count of 0 it sees here for the count the board has. */
__attribute__((used)) static const unsigned char table[ROMTONE_FIRMWARE_HEADER_BYTES] PROGMEM = ROMTONE_FIRMWARE_MAGIC;

#if defined(__AVR_ATmega2560__)
enum { buttons = ROMTONE_FIRMWARE_BUTTONS_ATMEGA2560 };
typedef unsigned long flash_address;
static unsigned char flash_byte(flash_address at) { return pgm_read_byte_far(at); }
/* A sound of the Mega's flash, up to its 253952 bytes, in parts. */
#define MOST_PARTS ((253952UL + ROMTONE_PART_BYTES - 1) / ROMTONE_PART_BYTES)
#else
enum { buttons = ROMTONE_FIRMWARE_BUTTONS_ATMEGA328P };
typedef unsigned int flash_address;
static unsigned char flash_byte(flash_address at) { return pgm_read_byte(at); }
#endif

static unsigned long flash_word(unsigned long at, unsigned char bytes)
{
    unsigned long word = 0;
    while (bytes-- > 0) word = word << 8 | flash_byte((flash_address)(at + bytes));
    return word;
}

/* A sound's record as the player reads it, made from the table's in RAM. */
struct slot {
    struct romtone_sound sound;
    unsigned int length;
    unsigned long rate, samples;
    unsigned char codec;
#if defined(__AVR_ATmega2560__)
    unsigned long parts[MOST_PARTS];
#endif
};

/* Two: the sound that plays reads its own slot's parts while the next is made. */
static struct slot slots[2];
static unsigned char next_slot;

static const struct romtone_sound* sound_at(unsigned int index)
{
    struct slot* const slot = &slots[next_slot];
    next_slot ^= 1;
    unsigned long record = flash_word((unsigned long)(uintptr_t)&table[ROMTONE_FIRMWARE_RECORDS_AT], 4) +
                           (unsigned long)index * ROMTONE_FIRMWARE_RECORD_BYTES;
    unsigned long address = flash_word(record + ROMTONE_FIRMWARE_ADDRESS_AT, 4);
    unsigned long bytes = flash_word(record + ROMTONE_FIRMWARE_BYTES_AT, 4);
    slot->rate = flash_word(record + ROMTONE_FIRMWARE_RATE_AT, 4);
    slot->samples = flash_word(record + ROMTONE_FIRMWARE_SAMPLES_AT, 4);
    slot->codec = flash_byte((flash_address)(record + ROMTONE_FIRMWARE_CODEC_AT));
    slot->sound.rate = &slot->rate;
    slot->sound.samples = &slot->samples;
    slot->sound.codec = &slot->codec;
#if defined(__AVR_ATmega2560__)
    /* Every sound in parts: any of them may lie past 64 KiB. */
    for (unsigned char part = 0; part < MOST_PARTS; ++part)
        slot->parts[part] = address + (unsigned long)part * ROMTONE_PART_BYTES;
    (void)bytes;
    slot->sound.parts = slot->parts;
#else
    slot->length = (unsigned int)bytes;
    slot->sound.values = (const char*)(uintptr_t)address;
    slot->sound.length = &slot->length;
#endif
    return &slot->sound;
}

/* The buttons held to ground now, bit 0 the first's: the Uno's pins 2 to 7
 * (PD2 to PD7) and 8 (PB0); the Mega's 22 to 29 (PA0 to PA7) and 30 to 37
 * (PC7 down to PC0). */
static unsigned int buttons_low(void)
{
#if defined(__AVR_ATmega2560__)
    unsigned char high = (unsigned char)~PINC, reversed = 0;
    for (unsigned char bit = 0; bit < 8; ++bit) reversed = (unsigned char)(reversed << 1 | ((high >> bit) & 1));
    return (unsigned int)(unsigned char)~PINA | (unsigned int)reversed << 8;
#else
    return (unsigned int)((unsigned char)~PIND >> 2) | (unsigned int)(~PINB & 1) << 6;
#endif
}

static void buttons_pull_up(void)
{
#if defined(__AVR_ATmega2560__)
    DDRA = 0, PORTA = 0xff;
    DDRC = 0, PORTC = 0xff;
#else
    DDRD &= (unsigned char)~0xfc, PORTD |= 0xfc;
    DDRB &= (unsigned char)~_BV(PB0), PORTB |= _BV(PB0);
#endif
}

/* Timer0 in CTC mode at F_CPU / 64 / 250: a compare match a millisecond. */
static void milliseconds_start(void)
{
    TCCR0A = _BV(WGM01);
    OCR0A = (unsigned char)(F_CPU / 64 / 1000 - 1);
    TCCR0B = _BV(CS01) | _BV(CS00);
}

static void millisecond_wait(void)
{
    while (!(TIFR0 & _BV(OCF0A))) {}
    TIFR0 = _BV(OCF0A);
}

int main(void)
{
    unsigned int count = (unsigned int)flash_word((unsigned long)(uintptr_t)&table[ROMTONE_FIRMWARE_COUNT_AT], 2);
    buttons_pull_up();
    for (unsigned int i = 0; i < count; ++i) romtone_play_sound(sound_at(i));
    unsigned int in_use = count < buttons ? count : buttons;
    unsigned int pressed = 0;
    unsigned char steady[buttons] = {0};
    milliseconds_start();
    /* romtone_start plays from Timer2's overflow interrupt. */
    sei();
    for (;;) {
        millisecond_wait();
        unsigned int low = buttons_low();
        for (unsigned char b = 0; b < in_use; ++b) {
            unsigned int bit = 1U << b;
            /* A reading unlike the button's state counts towards its change. */
            if (((low ^ pressed) & bit) == 0) {
                steady[b] = 0;
            } else if (++steady[b] == ROMTONE_FIRMWARE_DEBOUNCE_MS) {
                steady[b] = 0;
                pressed ^= bit;
                if (pressed & bit) romtone_start(sound_at(b));
            }
        }
    }
}
