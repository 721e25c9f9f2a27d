// A player's firmware with sounds in it (--firmware): the player's image as romtone
// built it, found beside romtone-sounds, its table of sounds filled and the sounds'
// bytes placed after it, written as the board loads it: Intel HEX for the AVR boards,
// UF2 for the Pico.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "boards.h"

// A board's player as romtone builds it.
struct firmware_player {
    board_chip chip;
    const char* file;        // its image's name, in romtone's firmware folder
    const char* missing;     // why this romtone was built without it, or "" where it was
    const char* extension;   // of the file the board loads
    uint32_t base;           // the flash address of the image's first byte
    unsigned buttons;        // the sounds that have a button, from the first
    const char* button_pins; // the buttons' pins, as the board's pinout names them
    uint32_t ima_rate;       // the highest rate a button plays IMA ADPCM at
    // Writes the image's bytes, the first at base, in the file's format; false where a write failed.
    bool (*write)(FILE* out, uint32_t base, const std::vector<uint8_t>& bytes);
};

// The player of the board, or nullptr where romtone has none for it.
const firmware_player* firmware_player_of(const board& target);

// A player's image, its table found.
struct firmware_image {
    const firmware_player* player;
    std::vector<uint8_t> bytes;  // from player->base on
    size_t table;                // the header's offset in bytes
};

// A sound as the firmware keeps it: its array's bytes, in either codec.
struct firmware_sound {
    std::vector<uint8_t> bytes;
    uint32_t rate;
    uint32_t samples;
    uint8_t codec;  // ROMTONE_CODEC_PCM or ROMTONE_CODEC_IMA
};

// Reads the player's image from romtone's firmware folder: beside romtone-sounds
// (a build folder) or in share/romtone/firmware above it (installed). Returns the
// exit status, having said which image is missing and why.
int firmware_read(const firmware_player& player, firmware_image& image);
// Names the sounds in the image's program information, where the board's tools
// read one (the Pico's, for picotool info), before the table's records. Returns
// the exit status, having said why where the image holds no program information.
int firmware_describe(firmware_image& image, const std::vector<std::string>& names);
// The bytes that count sounds' arrays may take in the board's flash, after the
// image and the table's records; 0 where none fit.
uint64_t firmware_room(const firmware_image& image, const board& target, size_t count);
// Places the sounds after the image, fills the table and writes path in the board's
// format through a temporary file. Returns false, having said why, where not whole.
bool firmware_write(const std::string& path, firmware_image& image, const std::vector<firmware_sound>& sounds);
