/*
 * Opens the input, builds the output's name, opens the output, then converts and closes, stopping
 * at the first failure with one printed line. Between conversion_open and conversion_write, a
 * failure must also abandon the record.
 */
#include "romtone.h"

#include <cstdio>
#include <cstring>

#include "c_array.h"
#include "conversion.h"
#include "print_failure.h"
#include "host_file.h"
#include "messages.h"
#include "output_file.h"

namespace {

const char output_suffix[] = ".txt";

// romtone's line for each outcome of the conversion.
const char* const failure_lines[] = {
    nullptr,               // none
    message_not_normal,    // not_normal
    message_not_single,    // not_mono
    message_cannot_read,   // cannot_read
    message_cannot_write,  // cannot_write
};

// The enum's value is the index, so the table must follow the enum's order; none yields null.
const char* line_of(conversion_failure failure) { return failure_lines[static_cast<int>(failure)]; }

conversion record;
char output_name[host_path_room + sizeof output_suffix];

}  // namespace

int romtone_main(int argc, char** argv)
{
    if (argc != 2) return print_failure(message_usage);
    if (const conversion_failure refused = conversion_open(argv[1], record); refused != conversion_failure::none)
        return print_failure(line_of(refused));
    const size_t path_length = std::strlen(argv[1]);
    // The suffix counts 5 with its terminator, so a path of exactly host_path_room characters
    // still fits.
    if (path_length + sizeof output_suffix > sizeof output_name) {
        conversion_abandon(record);
        return print_failure(message_cannot_open);
    }
    std::memcpy(output_name, argv[1], path_length);
    // Copies the suffix's terminator too, which ends the name.
    std::memcpy(output_name + path_length, output_suffix, sizeof output_suffix);
    FILE* const out = output_open(output_name);
    if (out == nullptr) {
        conversion_abandon(record);
        return print_failure(message_cannot_open);
    }
    const conversion_failure failure = conversion_write(record, out, c_array_name);
    // The close also runs after a failed conversion, whose own reason is then printed; a failed
    // close alone counts as cannot_write.
    if (!output_close(failure == conversion_failure::none, false))
        return print_failure(line_of(failure != conversion_failure::none ? failure : conversion_failure::cannot_write));
    return 0;
}
