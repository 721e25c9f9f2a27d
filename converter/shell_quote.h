// A file name as the system's shell takes it in a command line.
#pragma once

#include <cstdio>

// Writes name to out, quoted where the shell would otherwise split or expand it.
void shell_quote(FILE* out, const char* name);
