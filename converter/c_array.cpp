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
const char declaration[] = "const char samplewave[]={\n";
const char ending[] = "\n};\n";
constexpr int values_per_line = 16;
constexpr int value_length = 5;  // " 0x%02x"

FILE* text_stream = nullptr;
uint32_t value_count = 0;
char text_block[1 << 16];
size_t text_length = 0;
// Each value's text, " 0xNN", padded to 8 bytes so that it is copied whole.
char value_texts[256][8];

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

}  // namespace

void c_array_begin(FILE* out)
{
    static const char hex_digits[] = "0123456789abcdef";
    for (int v = 0; v < 256; ++v) {
        const char text[8] = {' ', '0', 'x', hex_digits[v >> 4], hex_digits[v & 15], 0, 0, 0};
        std::memcpy(value_texts[v], text, sizeof text);
    }
    text_stream = out;
    value_count = 0;
    text_length = 0;
    append(reinterpret_cast<const char*>(comment_line), sizeof comment_line);
    append(declaration, sizeof declaration - 1);
}

// Written for speed: values are copied from a table into a large block that goes
// out in one write, rather than formatted one by one.
void c_array_values(const int16_t* samples, int count)
{
    for (int i = 0; i < count; ++i, ++value_count) {
        if (text_length > sizeof text_block - 16) flush_block();
        if (value_count % values_per_line != 0) {
            text_block[text_length++] = ',';
        } else if (value_count == 0) {
            text_block[text_length++] = '\t';
        } else {
            append(",\n\t", 3);
        }
        // The sample's high byte offset by 128: the 8-bit value, truncated, not rounded.
        const auto value = static_cast<unsigned char>((static_cast<uint16_t>(samples[i]) >> 8) ^ 0x80);
        std::memcpy(text_block + text_length, value_texts[value], 8);
        text_length += value_length;
    }
}

bool c_array_end()
{
    append(ending, sizeof ending - 1);
    flush_block();
    return std::fflush(text_stream) == 0 && !std::ferror(text_stream);
}
