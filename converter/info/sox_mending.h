// Whether sox makes, from a file that romtone refuses, a copy that romtone converts:
// the rules of what sox reads, for romtone-info's suggested copies.
#pragma once

#include "examine.h"

// True where sox reads the examined file and writes an 8-bit mono copy of it.
bool sox_mends(const examination& file);
