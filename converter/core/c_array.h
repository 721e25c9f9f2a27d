// The C array text: a Shift_JIS comment line, "const char samplewave[]={",
// the values as " 0x%02x" sixteen to a line, and "};". The same text holds other
// bytes than romtone's values too, under another type: IMA ADPCM's blocks, which
// ima_array.h writes beside it.
#pragma once

#include <cstdint>
#include <cstdio>

// The name romtone gives the array.
inline constexpr char c_array_name[] = "samplewave";

// The type romtone gives the array.
inline constexpr char c_array_type[] = "const char";

// Starts the text on out: the comment line and the declaration of the array name.
void c_array_begin(FILE* out, const char* name, const char* type = c_array_type);
// Appends the 8-bit values of count samples, after those already appended.
void c_array_values(const int16_t* samples, int count);
// Appends count bytes as they are, after those already appended.
void c_array_bytes(const uint8_t* bytes, int count);
// The bytes of the text of count values, between the declaration and the end.
uint64_t c_array_text_bytes(uint64_t count);
// Ends the text and flushes it. Returns false if any write or the flush failed.
bool c_array_end();
