// The conversion of one wave file into romtone's text, shared by the commands: a
// record that holds the open input and its first samples, opened by one call and
// written by another, and the outcome of each as a type that every command words
// its own way.
#pragma once

#include <cstdint>
#include <cstdio>

#include "examine.h"

enum class conversion_failure {
    none,
    not_normal,    // the reader refused the file, or it holds no whole frame
    not_mono,      // it has more than one channel, or none
    cannot_read,   // reading its samples failed
    cannot_write,  // writing the text failed
};

// The samples are read and written in blocks of this many.
inline constexpr int conversion_block_samples = 1 << 15;

struct conversion {
    examination file;  // what examining the input found, and why it is refused
    int16_t samples[conversion_block_samples];
    int buffered;  // samples read into samples[] and not yet written
};

// Opens path and checks it as romtone does, reading its first block of samples into
// the record. On none the input stays open for conversion_write; on any failure
// nothing is left open and record.file says why.
conversion_failure conversion_open(const char* path, conversion& record);
// Gives the open input's samples, the very ones conversion_write writes, to take a
// block at a time, and closes the input. False where reading them failed.
using conversion_take = void (*)(const int16_t* samples, int count, void* context);
bool conversion_read(conversion& record, conversion_take take, void* context);
// Writes the open input's text to out, its array named name, and closes the input.
conversion_failure conversion_write(conversion& record, FILE* out, const char* name);
// Closes the input that conversion_open left open, writing nothing.
void conversion_abandon(conversion& record);
