// Comparing a finished text with the output it would replace.
#include <cstring>

#include "output_file.h"

bool output_same_bytes(FILE* written, FILE* existing)
{
    static char written_block[1 << 16];
    static char existing_block[1 << 16];
    std::rewind(written);
    for (;;) {
        const size_t got = std::fread(written_block, 1, sizeof written_block, written);
        // A longer existing file differs too: it must end where the text ends.
        const size_t wanted = got == 0 ? 1 : got;
        if (std::fread(existing_block, 1, wanted, existing) != got) return false;
        if (got == 0) return !std::ferror(written) && !std::ferror(existing);
        if (std::memcmp(written_block, existing_block, got) != 0) return false;
    }
}
