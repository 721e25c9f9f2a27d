/*
 * Walks a name byte by byte: put_name passes printable characters through and hands the rest to
 * put_escape. Only when out is a terminal are bytes from 0x80 up decoded, by the current locale;
 * elsewhere they go out untouched.
 */
#include "shown_name.h"

#include <cstring>
#include <cwchar>
#include <cwctype>

#include "shell_quote.h"

namespace {

bool is_control(unsigned char byte) { return byte < 0x20 || byte == 0x7F; }

void put_escape(FILE* out, unsigned char byte)
{
    const char* const letters = std::strchr("\a\b\t\n\v\f\r", byte);
    if (byte != 0 && letters != nullptr) std::fprintf(out, "\\%c", "abtnvfr"[letters - "\a\b\t\n\v\f\r"]);
    else std::fprintf(out, "\\%03o", byte);
}

}  // namespace

bool has_control(const char* name)
{
    for (const char* c = name; *c != '\0'; ++c)
        if (is_control(static_cast<unsigned char>(*c))) return true;
    return false;
}

bool put_name(FILE* out, const char* name)
{
    const bool terminal = is_terminal(out);
    bool as_is = true;
    std::mbstate_t state{};
    for (const char* c = name; *c != '\0';) {
        const auto byte = static_cast<unsigned char>(*c);
        if (is_control(byte) || (terminal && byte >= 0x80)) {
            // A character of the encoding is shown, unless it is a control one (C1):
            // all its bytes are escaped then; a byte of no character alone.
            size_t length = 1;
            if (!is_control(byte)) {
                wchar_t wide = 0;
                const size_t got = std::mbrtowc(&wide, c, std::strlen(c), &state);
                const bool whole = got != static_cast<size_t>(-1) && got != static_cast<size_t>(-2) && got != 0;
                if (whole && !std::iswcntrl(static_cast<wint_t>(wide))) {
                    std::fwrite(c, 1, got, out);
                    c += got;
                    continue;
                }
                // In a UTF-8 locale the C1 character U+0085 is the bytes C2 85, so length becomes
                // 2 and \302\205 goes out; a byte that does not decode keeps length 1.
                if (whole) length = got;
                // A failed decode leaves the state unspecified and a cut-off one leaves it half
                // full, so the next byte must start from a fresh state.
                state = {};
            }
            for (size_t i = 0; i < length; ++i) put_escape(out, static_cast<unsigned char>(c[i]));
            c += length;
            as_is = false;
            continue;
        }
        std::fputc(byte, out);
        ++c;
    }
    return as_is;
}
