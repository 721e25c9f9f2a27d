// cmd.exe and PowerShell: a name goes in double quotes, which no Windows file name
// holds, and inside which cmd takes every character literally but %, which it expands
// even there (and !, but only where delayed expansion was turned on), and PowerShell
// all but $ and `, which it expands there, and the curly double quotes, which it takes
// for straight ones; a backslash stays as it is.
#include "shell_quote.h"

#include <io.h>

#include <cstring>
#include <initializer_list>

const char shell_name[] = "cmd or PowerShell";

const char* shell_refusal(const char* name)
{
    if (std::strchr(name, '%') != nullptr) return "cmd expands the % in its name, even in quotes";
    if (std::strchr(name, '$') != nullptr) return "PowerShell expands the $ in its name, even in double quotes";
    if (std::strchr(name, '`') != nullptr) return "PowerShell takes the ` in its name for an escape, even in double quotes";
    // U+201C, U+201D and U+201E in UTF-8.
    for (const char* quote : {"\xE2\x80\x9C", "\xE2\x80\x9D", "\xE2\x80\x9E"})
        if (std::strstr(name, quote) != nullptr) return "PowerShell takes the curly double quote in its name for a straight one";
    return nullptr;
}

void shell_quote(FILE* out, const char* name)
{
    // A name from the root (\x), a drive (C:) or a share (\\host) is given whole, and so
    // is one from here already (.\x, ..\x); sox takes "./" as the current folder, as
    // any program's fopen does.
    const bool from_root = name[0] == '\\' || name[0] == '/' || (name[0] != '\0' && name[1] == ':');
    const size_t dots = std::strspn(name, ".");
    const bool from_here = (dots == 1 || dots == 2) && (name[dots] == '/' || name[dots] == '\\');
    std::fprintf(out, "\"%s%s\"", from_root || from_here ? "" : "./", name);
}

bool is_terminal(FILE* stream) { return _isatty(_fileno(stream)) != 0; }
