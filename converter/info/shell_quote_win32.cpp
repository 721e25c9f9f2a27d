// cmd.exe: a name goes in double quotes, which no Windows file name holds, and inside
// which cmd takes every character literally but %, which it expands even there (and
// !, but only where delayed expansion was turned on); a backslash stays as it is.
#include "shell_quote.h"

#include <io.h>

#include <cstring>

const char* shell_refusal(const char* name)
{
    return std::strchr(name, '%') != nullptr ? "cmd expands the % in its name, even in quotes" : nullptr;
}

void shell_quote(FILE* out, const char* name)
{
    // A name from the root (\x), a drive (C:) or a share (\\host) is given whole; sox
    // takes "./" as the current folder, as any program's fopen does.
    const bool from_root = name[0] == '\\' || name[0] == '/' || (name[0] != '\0' && name[1] == ':');
    std::fprintf(out, "\"%s%s\"", from_root ? "" : "./", name);
}

bool is_terminal(FILE* stream) { return _isatty(_fileno(stream)) != 0; }
