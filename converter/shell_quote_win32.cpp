// cmd.exe: a name goes in double quotes, which no Windows file name holds; a
// backslash stays as it is.
#include "shell_quote.h"

void shell_quote(FILE* out, const char* name) { std::fprintf(out, "\"%s\"", name); }
