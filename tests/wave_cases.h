// The table of files that the command refuses, with its message for each, and of
// files that it converts, with the values of each: shared by the tests of both commands.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include "support.h"

namespace support {

// The bytes of these values, each a byte.
std::string bytes_of(std::initializer_list<int> values);
// The little-endian bytes of these 16-bit samples.
std::string words_of(std::initializer_list<int> samples);

// A mono 8-bit file whose block align says 2, with the 16 data bytes 0x40 to 0x4f:
// romtone counts 8 frames by the block align, other readers 16 values by the width.
wave_layout block_align_of_two();

struct refusal {
    const char* name;
    std::string file;  // the input's bytes
    std::string message;
};
std::vector<refusal> refusals();
inline void PrintTo(const refusal& r, std::ostream* os) { *os << r.name; }

struct conversion {
    const char* name;
    std::string file;
    std::vector<uint8_t> values;
};
std::vector<conversion> conversions();
inline void PrintTo(const conversion& c, std::ostream* os) { *os << c.name; }

}  // namespace support
