// The program information of a Pico SDK program, which picotool info reads:
// a header in the first 256 bytes after the flash's second-stage boot code
// points to a list of pointers to entries, each of a type and a tag, here the
// Raspberry Pi's strings (a program's name, description, features).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Appends to an image (bytes, the first at base) a feature entry of text: a copy of
// the image's list of entries with the new one after them, the entry and its text,
// all at multiples of 4 past the image's end, and points the header at the copy.
// False, the image unchanged, where it has no header or one pointing outside it.
bool pico_binary_info_add_feature(std::vector<uint8_t>& bytes, uint32_t base, const std::string& text);
// Sets the image's binary end entry to the end of bytes, the first at base, as the
// image grew. False where the image has no header or no such entry.
bool pico_binary_info_set_end(std::vector<uint8_t>& bytes, uint32_t base);
