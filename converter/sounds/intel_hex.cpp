/*
 * Cuts a byte vector into text records, each formatted by write_record; the first failed write
 * ends the loop and also keeps the end record from being written.
 */
#include "intel_hex.h"

namespace {

enum record_type : uint8_t { data_record = 0x00, end_record = 0x01, linear_address_record = 0x04 };
constexpr size_t record_bytes = 16;

// One record: its checksum makes the sum of all its bytes, from the length on, 0.
bool write_record(FILE* out, uint16_t address, record_type type, const uint8_t* data, size_t length)
{
    unsigned sum = static_cast<unsigned>(length) + (address >> 8) + (address & 0xff) + type;
    bool written = std::fprintf(out, ":%02X%04X%02X", static_cast<unsigned>(length), address, type) > 0;
    for (size_t i = 0; i < length; ++i) {
        sum += data[i];
        written = written && std::fprintf(out, "%02X", data[i]) > 0;
    }
    // The outer mask matters when the sum's low byte is 0: 0x100 becomes 00, still two digits. The
    // end record sums to 1 and gets FF.
    return written && std::fprintf(out, "%02X\n", (0x100 - (sum & 0xff)) & 0xff) > 0;
}

}  // namespace

bool intel_hex_write(FILE* out, uint32_t address, const std::vector<uint8_t>& bytes)
{
    bool written = true;
    // Readers start from upper half 0, so data below 0x10000 needs no address record.
    uint32_t upper = 0;
    for (size_t at = 0; written && at < bytes.size();) {
        const uint32_t here = address + static_cast<uint32_t>(at);
        if (here >> 16 != upper) {
            upper = here >> 16;
            const uint8_t high[] = {static_cast<uint8_t>(upper >> 8), static_cast<uint8_t>(upper)};
            written = write_record(out, 0, linear_address_record, high, sizeof high);
        }
        size_t length = record_bytes;
        if (length > bytes.size() - at) length = bytes.size() - at;
        // At 0x1FFF8 only 8 bytes remain before 0x20000: the record stops there, and the next pass
        // writes upper half 2 first.
        if (length > 0x10000 - (here & 0xffff)) length = 0x10000 - (here & 0xffff);
        written = written && write_record(out, static_cast<uint16_t>(here), data_record, &bytes[at], length);
        at += length;
    }
    return written && write_record(out, 0, end_record, nullptr, 0);
}
