// The romtone-info command: for each wave file named, what romtone makes of it or,
// for a file it refuses, why, and a command that makes a copy it converts.
#pragma once

#include <cstdio>

#include "examine.h"

// Prints romtone-info's lines for the file at path. Returns true when romtone converts it.
bool info_describe(const char* path);
// The same lines on out for a file examined already, as path names it, reading
// nothing again (a pipe can be read only once).
bool info_say(FILE* out, const char* path, const examination& file);
// Runs the whole command. Returns the exit status: 0 when romtone converts every file.
int romtone_info_main(int argc, char** argv);
