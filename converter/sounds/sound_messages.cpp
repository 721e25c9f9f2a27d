/*
 * Prints the program's lines, to standard output through say and to standard error through
 * say_failure. Both hand their arguments to one small formatter, which puts each %s through
 * put_name.
 */
#include "sound_messages.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "shown_name.h"

namespace {

void say_list(FILE* out, const char* format, std::va_list arguments)
{
    for (const char* c = format; *c != '\0'; ++c) {
        // A % that ends the format is printed as it is, so the step past it never skips the
        // terminating null.
        if (*c != '%' || c[1] == '\0') {
            std::fputc(*c, out);
            continue;
        }
        switch (*++c) {
        case 's': put_name(out, va_arg(arguments, const char*)); break;
        case 'u': std::fprintf(out, "%u", va_arg(arguments, unsigned)); break;
        case 'l':
            if (std::strncmp(c, "llu", 3) == 0) {
                std::fprintf(out, "%llu", va_arg(arguments, unsigned long long));
                // Stops on the u, which the loop's own step then passes.
                c += 2;
                break;
            }
            [[fallthrough]];
        // %% comes here and prints one %.
        default: std::fputc(*c, out); break;
        }
    }
}

}  // namespace

void say(const char* format, ...)
{
    std::va_list arguments;
    va_start(arguments, format);
    say_list(stdout, format, arguments);
    va_end(arguments);
}

int say_failure(const char* format, ...)
{
    std::va_list arguments;
    va_start(arguments, format);
    say_list(stderr, format, arguments);
    va_end(arguments);
    return 1;
}

// The next call overwrites the returned words, so print them first.
const char* system_reason(int error)
{
    // "no such file or directory", "permission denied", as every line is written.
    static char words[256];
    std::snprintf(words, sizeof words, "%s", error == 0 ? "the system gave no reason" : std::strerror(error));
    if (words[0] >= 'A' && words[0] <= 'Z') words[0] = static_cast<char>(words[0] - 'A' + 'a');
    return words;
}
