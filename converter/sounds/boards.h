// The boards romtone's players play on, by the names romtone-sounds takes
// (--board): one vocabulary for fitting sounds to a sketch and for writing a
// whole firmware. A program's flash is the board's less its bootloader's.
#ifndef ROMTONE_BOARDS_H
#define ROMTONE_BOARDS_H

#include <string_view>

enum class board_chip { atmega328p, atmega2560, atmega32u4, rp2040 };

struct board {
    std::string_view name;
    board_chip chip;
    unsigned long program_flash; // bytes a program may take
    unsigned long max_rate;      // the highest rate its player keeps, in Hz
    std::string_view audio_pin;  // as the board's own pinout names it
};

inline constexpr board boards[] = {
    {"uno", board_chip::atmega328p, 32256, 62500, "pin 11"},
    {"nano", board_chip::atmega328p, 30720, 62500, "pin 11"},
    {"mega", board_chip::atmega2560, 253952, 62500, "pin 10"},
    {"leonardo", board_chip::atmega32u4, 28672, 62500, "pin 9"},
    {"pico", board_chip::rp2040, 2097152, 488281, "GP15"},
};

// The board named NAME, or nullptr.
inline const board* board_named(std::string_view name)
{
    for (const board& b : boards) {
        if (b.name == name) return &b;
    }
    return nullptr;
}

#endif
