#include "pico_binary_info.h"

namespace {

constexpr uint32_t marker_start = 0x7188ebf2, marker_end = 0xe71aa390;
// The header: the start marker, the list's first and end addresses, the table of
// data copied to RAM, the end marker; after the 256 bytes of second-stage boot code.
constexpr size_t header_from = 256, header_to = 512;
constexpr size_t list_start_at = 4, list_end_at = 8, marker_end_at = 16;
// An entry of an id and a string: its type and tag (16 bits each), the id, the string's address.
constexpr uint16_t type_id_and_int = 5, type_id_and_string = 6;
constexpr uint16_t tag_raspberry_pi = 'R' | 'P' << 8;
constexpr uint32_t id_program_feature = 0xa1f4b453, id_binary_end = 0x68f465de;

uint32_t get_word(const std::vector<uint8_t>& bytes, size_t at)
{
    uint32_t word = 0;
    for (int i = 3; i >= 0; --i) word = word << 8 | bytes[at + static_cast<size_t>(i)];
    return word;
}

void append_word(std::vector<uint8_t>& bytes, uint32_t value)
{
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

void put_word(std::vector<uint8_t>& bytes, size_t at, uint32_t value)
{
    for (int i = 0; i < 4; ++i) bytes[at + static_cast<size_t>(i)] = static_cast<uint8_t>(value >> (8 * i));
}

// The header's offset in bytes, its list's addresses within them; 0 where there is none.
size_t header_of(const std::vector<uint8_t>& bytes, uint32_t base)
{
    for (size_t at = header_from; at + marker_end_at + 4 <= header_to && at + marker_end_at + 4 <= bytes.size(); at += 4) {
        if (get_word(bytes, at) != marker_start || get_word(bytes, at + marker_end_at) != marker_end) continue;
        const uint32_t start = get_word(bytes, at + list_start_at), end = get_word(bytes, at + list_end_at);
        if (start < base || end < start || end - base > bytes.size() || (end - start) % 4 != 0) return 0;
        return at;
    }
    return 0;
}

}  // namespace

bool pico_binary_info_set_end(std::vector<uint8_t>& bytes, uint32_t base)
{
    const size_t header = header_of(bytes, base);
    if (header == 0) return false;
    const uint32_t start = get_word(bytes, header + list_start_at), end = get_word(bytes, header + list_end_at);
    for (uint32_t pointer = start; pointer < end; pointer += 4) {
        const uint32_t entry = get_word(bytes, pointer - base);
        if (entry < base || entry - base + 12 > bytes.size()) continue;
        const uint32_t kind = get_word(bytes, entry - base);
        if (kind == (type_id_and_int | uint32_t{tag_raspberry_pi} << 16) && get_word(bytes, entry - base + 4) == id_binary_end) {
            put_word(bytes, entry - base + 8, base + static_cast<uint32_t>(bytes.size()));
            return true;
        }
    }
    return false;
}

bool pico_binary_info_add_feature(std::vector<uint8_t>& bytes, uint32_t base, const std::string& text)
{
    const size_t header = header_of(bytes, base);
    if (header == 0) return false;
    const uint32_t start = get_word(bytes, header + list_start_at), end = get_word(bytes, header + list_end_at);
    bytes.resize((bytes.size() + 3) & ~size_t{3}, 0xff);
    const uint32_t list = base + static_cast<uint32_t>(bytes.size());
    const size_t old_entries = (end - start) / 4;
    // The list, then the entry (12 bytes) and the text, which ends in its NUL.
    const uint32_t entry = list + static_cast<uint32_t>(4 * (old_entries + 1));
    for (size_t i = 0; i < old_entries; ++i) append_word(bytes, get_word(bytes, start - base + 4 * i));
    append_word(bytes, entry);
    append_word(bytes, type_id_and_string | uint32_t{tag_raspberry_pi} << 16);
    append_word(bytes, id_program_feature);
    append_word(bytes, entry + 12);
    bytes.insert(bytes.end(), text.begin(), text.end());
    bytes.push_back(0);
    put_word(bytes, header + list_start_at, list);
    put_word(bytes, header + list_end_at, entry);
    return true;
}
