// The C array text: a Shift_JIS comment line, "const char samplewave[]={",
// the values as " 0x%02x" sixteen to a line, and "};".
#pragma once

#include <cstdint>
#include <cstdio>

// The name romtone gives the array.
inline constexpr char c_array_name[] = "samplewave";

// Starts the text on out: the comment line and the declaration of the array name.
void c_array_begin(FILE* out, const char* name);
// Appends the 8-bit values of count samples, after those already appended.
void c_array_values(const int16_t* samples, int count);
// Ends the text and flushes it. Returns false if any write or the flush failed.
bool c_array_end();
