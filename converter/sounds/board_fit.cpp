#include "board_fit.h"

#include "player_figures.h"

namespace {

// The Arduino core's own code on each board: an empty sketch's "Sketch uses", built by
// Debian's arduino-core-avr 1.8.7 with avr-gcc 5.4.0 (the Leonardo's holds its USB
// serial port). The Pico has no Arduino core: a bound for the SDK's start and its
// player, stated, not measured.
uint64_t core_bytes(const board& target)
{
    switch (target.chip) {
    case board_chip::atmega328p: return 444;
    case board_chip::atmega2560: return 656;
    case board_chip::atmega32u4: return 3620;
    case board_chip::rp2040: return 65536;
    }
    return 0;
}

}  // namespace

board_code board_code_of(const board& target)
{
    switch (target.chip) {
    case board_chip::atmega328p: return {core_bytes(target), player_atmega328p, player_measured};
    case board_chip::atmega2560: return {core_bytes(target), player_atmega2560, player_measured};
    case board_chip::atmega32u4: return {core_bytes(target), player_atmega32u4, player_measured};
    case board_chip::rp2040: return {core_bytes(target), 0, false};
    }
    return {};
}

unsigned sketch_margin_of(const board& target)
{
    return target.chip == board_chip::atmega2560 ? mega_sketch_margin : sketch_margin;
}

uint64_t board_sound_bytes(const board& target)
{
    const board_code code = board_code_of(target);
    const uint64_t taken = code.core + code.player + sketch_margin_of(target);
    return target.program_flash > taken ? target.program_flash - taken : 0;
}

uint64_t linker_flash(const board& target)
{
    // The ATmega328P's and ATmega32u4's 32 KiB; the Mega's player tells the linker the
    // board's own 253952 bytes.
    return target.chip == board_chip::atmega2560 || target.chip == board_chip::rp2040 ? target.program_flash : 32768;
}

bool board_is_avr(const board& target) { return target.chip != board_chip::rp2040; }

const char* player_toolchain_line() { return player_toolchain; }
