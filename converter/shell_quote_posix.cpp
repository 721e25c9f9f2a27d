// POSIX shells: a name of only safe characters stands as it is; any other goes in
// single quotes, inside which only the single quote itself needs care.
#include "shell_quote.h"

#include <cstring>

void shell_quote(FILE* out, const char* name)
{
    const char safe[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-+./,:@%";
    if (*name != '\0' && std::strspn(name, safe) == std::strlen(name)) {
        std::fputs(name, out);
        return;
    }
    std::fputc('\'', out);
    for (const char* c = name; *c != '\0'; ++c) {
        if (*c == '\'') std::fputs("'\\''", out);
        else std::fputc(*c, out);
    }
    std::fputc('\'', out);
}
