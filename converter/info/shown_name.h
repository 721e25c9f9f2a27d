// A file name printed so that no byte of it can steer the terminal: move the cursor,
// overwrite a line, forge one or reach the clipboard.
#pragma once

#include <cstdio>

// Writes name to out with its control characters escaped as C writes them ("\n",
// "\033"); on a terminal also the bytes that are not valid in the locale's encoding,
// and the locale's own control characters (C1), each as "\ooo". Returns true when
// the name went out as its very bytes, nothing escaped.
bool put_name(FILE* out, const char* name);
// Whether name holds an ASCII control character (or DEL).
bool has_control(const char* name);
