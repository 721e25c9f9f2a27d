// The romtone command: converts the wave file named by argv[1] into argv[1].txt.
#pragma once

#include <cstdio>

#include "examine.h"

// Runs the whole command. Returns the exit status; prints a failure's one line on stdout.
int romtone_main(int argc, char** argv);

// The conversion in two steps, for romtone-sounds too. Opens path and checks it as
// romtone does, reading its first samples; fills file, the examination that says
// why where it is refused. Returns nullptr, the input left open, or the line romtone
// prints for the file, nothing left open.
const char* conversion_open(const char* path, examination& file);
// Writes the open input's text to out, its array named name, and closes the input.
// Returns nullptr, or the line romtone prints when reading or writing failed.
const char* conversion_write(FILE* out, const char* name, const wave_info& info);
