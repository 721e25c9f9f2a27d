// romtone-info's words for why the wave reader refused a file.
#pragma once

#include <romtone/wave.h>

// Prints the cause of a refusal with its facts, without a line end. Returns true
// when sox makes a copy of such a file that romtone converts.
bool say_refusal(const wave_refusal& why);
