// POSIX shells (dash among them, which has no $'...'): a name of only safe characters
// stands as it is; any other goes in single quotes, inside which only the single
// quote itself needs care, and every byte else, glob characters too, is literal.
#include "shell_quote.h"

#include <unistd.h>

#include <cstring>

const char shell_name[] = "sh";

const char* shell_refusal(const char*) { return nullptr; }

void shell_quote(FILE* out, const char* name)
{
    const char safe[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-+./,:@%";
    // "-n" would be an option, "|cmd" a command and "http:..." a URL to sox.
    const bool from_here_already = name[0] == '/' || std::strncmp(name, "./", 2) == 0 || std::strncmp(name, "../", 3) == 0;
    const char* const from_here = from_here_already ? "" : "./";
    if (*name != '\0' && std::strspn(name, safe) == std::strlen(name)) {
        std::fprintf(out, "%s%s", from_here, name);
        return;
    }
    std::fprintf(out, "'%s", from_here);
    for (const char* c = name; *c != '\0'; ++c) {
        if (*c == '\'') std::fputs("'\\''", out);
        else std::fputc(*c, out);
    }
    std::fputc('\'', out);
}

bool is_terminal(FILE* stream) { return isatty(fileno(stream)) == 1; }
