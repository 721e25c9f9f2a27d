// romtone-info's words for why the wave reader refused a file.
#pragma once

#include <cstdio>

#include <romtone/wave.h>

// Prints the cause of a refusal with its facts on out, without a line end.
void say_refusal(FILE* out, const wave_refusal& why);
// Prints the system's text for an errno value, in lower case like every line's.
void say_error(FILE* out, int error);
