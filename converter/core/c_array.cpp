#include "c_array.h"

#include <cstring>

namespace {

// "/*音響信号の配列　const宣言になっているのでROM上に定数として置かれる*/" and a line end,
// in Shift_JIS: the array of the sound signal is declared const and so sits in ROM.
const unsigned char comment_line[] = {
    0x2F, 0x2A, 0x89, 0xB9, 0x8B, 0xBF, 0x90, 0x4D, 0x8D, 0x86, 0x82, 0xCC, 0x94, 0x7A, 0x97, 0xF1, 0x81, 0x40,
    0x63, 0x6F, 0x6E, 0x73, 0x74, 0x90, 0xE9, 0x8C, 0xBE, 0x82, 0xC9, 0x82, 0xC8, 0x82, 0xC1, 0x82, 0xC4, 0x82,
    0xA2, 0x82, 0xE9, 0x82, 0xCC, 0x82, 0xC5, 0x52, 0x4F, 0x4D, 0x8F, 0xE3, 0x82, 0xC9, 0x92, 0xE8, 0x90, 0x94,
    0x82, 0xC6, 0x82, 0xB5, 0x82, 0xC4, 0x92, 0x75, 0x82, 0xA9, 0x82, 0xEA, 0x82, 0xE9, 0x2A, 0x2F, 0x0A};
const char declaration_end[] = "[]={\n";
const char ending[] = "\n};\n";
constexpr int values_per_line = 16;
// A value after the first of its line is ", 0xNN"; one that starts a line is ",\n\t 0xNN".
constexpr int joined_length = 6;
constexpr int line_start_length = 8;
constexpr int line_length = line_start_length + (values_per_line - 1) * joined_length;
// Each text is copied as 8 bytes, so a line may touch 2 bytes past its end.
constexpr size_t line_room = line_length + 2;

FILE* text_stream = nullptr;
uint32_t value_count = 0;
// Few large writes cost the kernel much less per byte than many small ones.
char text_block[1 << 20];
size_t text_length = 0;
// Indexed by a sample's high byte; each shows that byte offset by 128, the 8-bit
// value (truncated, not rounded), so finding a text takes no arithmetic.
char joined_texts[256][8];
char line_start_texts[256][8];

void flush_block()
{
    std::fwrite(text_block, 1, text_length, text_stream);
    text_length = 0;
}

void append(const char* text, size_t length)
{
    std::memcpy(text_block + text_length, text, length);
    text_length += length;
}

// A text of any length, such as the array's name.
void append_any(const char* text, size_t length)
{
    if (length > sizeof text_block - text_length) {
        flush_block();
        std::fwrite(text, 1, length, text_stream);
        return;
    }
    append(text, length);
}

// A value's index into joined_texts and line_start_texts.
unsigned high_byte(int16_t sample) { return static_cast<uint16_t>(sample) >> 8; }
unsigned byte_shown(uint8_t byte) { return byte ^ 0x80u; }

void append_value(unsigned high)
{
    if (text_length > sizeof text_block - line_room) flush_block();
    if (value_count == 0) {
        append("\t", 1);
        append(joined_texts[high] + 1, joined_length - 1);
    } else if (value_count % values_per_line == 0) {
        append(line_start_texts[high], line_start_length);
    } else {
        append(joined_texts[high], joined_length);
    }
    ++value_count;
}

}  // namespace

void c_array_begin(FILE* out, const char* name, const char* type)
{
    static const char hex_digits[] = "0123456789abcdef";
    for (unsigned high = 0; high < 256; ++high) {
        const unsigned v = high ^ 0x80;
        const char joined[8] = {',', ' ', '0', 'x', hex_digits[v >> 4], hex_digits[v & 15], 0, 0};
        const char line_start[8] = {',', '\n', '\t', ' ', '0', 'x', hex_digits[v >> 4], hex_digits[v & 15]};
        std::memcpy(joined_texts[high], joined, sizeof joined);
        std::memcpy(line_start_texts[high], line_start, sizeof line_start);
    }
    text_stream = out;
    value_count = 0;
    text_length = 0;
    append(reinterpret_cast<const char*>(comment_line), sizeof comment_line);
    append_any(type, std::strlen(type));
    append(" ", 1);
    append_any(name, std::strlen(name));
    append(declaration_end, sizeof declaration_end - 1);
}

// Appends the text of count values, each shown as index_of gives it.
template <typename T, unsigned (*index_of)(T)>
void append_values(const T* samples, int count)
{
    int i = 0;
    // Value by value up to the start of a line.
    while (i < count && (value_count == 0 || value_count % values_per_line != 0)) append_value(index_of(samples[i++]));
    // Written for speed: whole lines at a time, each value one 8-byte copy from a
    // table at a fixed place in the line, with no test per value.
    for (; count - i >= values_per_line; i += values_per_line) {
        if (text_length > sizeof text_block - line_room) flush_block();
        char* line = text_block + text_length;
        std::memcpy(line, line_start_texts[index_of(samples[i])], 8);
        for (int k = 1; k < values_per_line; ++k)
            std::memcpy(line + line_start_length + (k - 1) * joined_length, joined_texts[index_of(samples[i + k])], 8);
        text_length += line_length;
        value_count += values_per_line;
    }
    while (i < count) append_value(index_of(samples[i++]));
}

void c_array_values(const int16_t* samples, int count) { append_values<int16_t, high_byte>(samples, count); }

void c_array_bytes(const uint8_t* bytes, int count) { append_values<uint8_t, byte_shown>(bytes, count); }

uint64_t c_array_text_bytes(uint64_t count)
{
    // The first value takes a tab and " 0xNN", as joined_length; each that starts a line two more.
    if (count == 0) return 0;
    return count * joined_length + (count - 1) / values_per_line * (line_start_length - joined_length);
}

bool c_array_end()
{
    if (text_length > sizeof text_block - sizeof ending) flush_block();
    append(ending, sizeof ending - 1);
    flush_block();
    return std::fflush(text_stream) == 0 && !std::ferror(text_stream);
}
