// What a board leaves for sounds: its flash for a program less the code beside
// them, the Arduino core's and the player's, which --fit board counts, and the
// sketch's own, which --sketch-uses and --sketch-over learn from a build.
#pragma once

#include <cstdint>

#include "boards.h"

// The bytes --fit board leaves for the sketch's own code, and for another avr-gcc
// than the one the player was measured with: a sketch of a few hundred bytes links.
// The Mega's is larger: the pin tables its core links for a sketch's first
// digitalWrite are, and far sounds add their parts' addresses and padding.
inline constexpr unsigned sketch_margin = 512;
inline constexpr unsigned mega_sketch_margin = 1024;
// The most bytes of near sounds (.progmem.data) on the Mega: LPM reaches 64 KiB, and
// the vectors, the core's PROGMEM tables and the player's step table lie there too.
// A fit to more is written far (--far).
inline constexpr unsigned mega_near_bytes = 63488;

struct board_code {
    uint64_t core;    // the Arduino core's own code (on the Pico, its SDK's start and player)
    uint64_t player;  // the player's, as measured when building or as stated
    bool measured;    // the player's figure was measured when romtone-sounds was built
};

// The code beside the sounds on board.
board_code board_code_of(const board& target);
// The margin --fit board leaves on board: sketch_margin, or the Mega's.
unsigned sketch_margin_of(const board& target);
// The bytes --fit board gives the sounds: the board's flash for a program less its
// code and sketch_margin_of it.
uint64_t board_sound_bytes(const board& target);
// The flash the linker counts to before it says "region `text' overflowed by N
// bytes": the chip's (on the Mega, the player's guard of the board's own).
uint64_t linker_flash(const board& target);
// Whether the board is an AVR, whose sounds go to .progmem.data.
bool board_is_avr(const board& target);
// avr-gcc's version line the player was measured with, or "" where stated.
const char* player_toolchain_line();
