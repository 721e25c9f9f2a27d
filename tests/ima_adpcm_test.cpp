// The IMA ADPCM codec in-process: the block layout and its sizes, the boards' decoder
// (IMA's reference) on bytes worked out by hand, the encoder's search against a greedy one, and
// the 8-bit values at the pin.
#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>
#include <vector>

#include <gtest/gtest.h>

#include "ima_adpcm.h"

namespace {

std::vector<uint8_t> encode(const std::vector<int16_t>& samples)
{
    // Past the encoding, bytes the encoder must leave alone.
    std::vector<uint8_t> bytes(ima_encoded_size(samples.size()) + 16, 0xA5);
    auto search = std::make_unique<ima_search>();
    ima_encode(samples.data(), samples.size(), bytes.data(), *search);
    for (size_t i = bytes.size() - 16; i < bytes.size(); ++i) EXPECT_EQ(bytes[i], 0xA5) << "written past the end at " << i;
    bytes.resize(bytes.size() - 16);
    return bytes;
}

std::vector<int16_t> decode(const std::vector<uint8_t>& bytes, size_t count)
{
    std::vector<int16_t> samples(count);
    ima_decode(bytes.data(), count, samples.data());
    return samples;
}

double squared_error(const int16_t* a, const int16_t* b, size_t count)
{
    double sum = 0;
    for (size_t i = 0; i < count; ++i) sum += (double(a[i]) - b[i]) * (double(a[i]) - b[i]);
    return sum;
}

// Test sounds made here: each is what some sounds are like to an ADPCM coder.
struct made_sound {
    const char* name;
    std::vector<int16_t> (*make)();
};

std::vector<int16_t> sine()
{
    std::vector<int16_t> s(3000);
    for (size_t i = 0; i < s.size(); ++i) s[i] = int16_t(12000 * std::sin(2 * std::numbers::pi * 440 * double(i) / 8000));
    return s;
}
std::vector<int16_t> noise()
{
    std::vector<int16_t> s(3000);
    uint32_t state = 12345;
    for (int16_t& v : s) {
        state = state * 1664525u + 1013904223u;
        v = int16_t(int32_t(state >> 16) % 16001 - 8000);
    }
    return s;
}
// Edges a large step has to meet at once.
std::vector<int16_t> square()
{
    std::vector<int16_t> s(3000);
    for (size_t i = 0; i < s.size(); ++i) s[i] = (i / 20) % 2 ? 20000 : -20000;
    return s;
}
// At the limits of the range, where predictors are clamped.
std::vector<int16_t> full_scale()
{
    std::vector<int16_t> s(3000);
    for (size_t i = 0; i < s.size(); ++i) s[i] = (i / 37) % 2 ? 32767 : -32768;
    return s;
}
// Silence, then a loud burst in the middle of a block.
std::vector<int16_t> burst()
{
    std::vector<int16_t> s(3000, 0);
    for (size_t i = 700; i < 900; ++i) s[i] = int16_t(30000 * std::sin(2 * std::numbers::pi * 1000 * double(i) / 8000));
    return s;
}

const made_sound made_sounds[] = {
    {"sine", sine}, {"noise", noise}, {"square", square}, {"full_scale", full_scale}, {"burst", burst},
};

void PrintTo(const made_sound& sound, std::ostream* os) { *os << sound.name; }

// A last block of r samples takes 4 + 4 * ceil((r - 1) / 8) bytes.
TEST(ImaLayout, EncodedSizes)
{
    const struct {
        size_t samples, bytes;
    } cases[] = {{0, 0},     {1, 4},     {2, 8},     {9, 8},      {10, 12},    {17, 12},    {18, 16},
                 {504, 256}, {505, 256}, {506, 260}, {507, 264},  {514, 264},  {1010, 512}, {1011, 516},
                 {5050, 2560}, {5051, 2564}};
    for (const auto& c : cases) EXPECT_EQ(ima_encoded_size(c.samples), c.bytes) << c.samples << " samples";
}

// Each block's header holds its first sample, a step index the decoder takes and a
// zero byte; a last block's unused nibbles are 0; nothing is written past the end.
TEST(ImaLayout, HeadersAndPadding)
{
    for (size_t count : {size_t{1}, size_t{2}, size_t{9}, size_t{10}, size_t{505}, size_t{506}, size_t{1011},
                         size_t{1017}}) {
        std::vector<int16_t> samples(count);
        for (size_t i = 0; i < count; ++i) samples[i] = int16_t(9000 * std::sin(double(i) / 3) - 20);
        const std::vector<uint8_t> bytes = encode(samples);
        ASSERT_EQ(bytes.size(), ima_encoded_size(count));
        for (size_t first = 0; first < count; first += ROMTONE_IMA_BLOCK_SAMPLES) {
            const uint8_t* header = &bytes[first / ROMTONE_IMA_BLOCK_SAMPLES * ROMTONE_IMA_BLOCK_BYTES];
            EXPECT_EQ(int16_t(header[0] | header[1] << 8), samples[first]) << count << " samples, block at " << first;
            EXPECT_LE(header[2], romtone_ima_last_index);
            EXPECT_EQ(header[3], 0);
        }
        const size_t rest = (count - 1) % ROMTONE_IMA_BLOCK_SAMPLES + 1;
        const size_t used_nibbles = rest - 1;
        const size_t last_block = (count - 1) / ROMTONE_IMA_BLOCK_SAMPLES * ROMTONE_IMA_BLOCK_BYTES;
        for (size_t nibble = used_nibbles; nibble < (bytes.size() - last_block - ROMTONE_IMA_HEADER_BYTES) * 2;
             ++nibble) {
            const uint8_t pair = bytes[last_block + ROMTONE_IMA_HEADER_BYTES + nibble / 2];
            EXPECT_EQ(nibble % 2 ? pair >> 4 : pair & 15, 0) << count << " samples, padding nibble " << nibble;
        }
    }
}

// Worked out by hand from IMA's reference: the difference is step >> 3, plus step for
// bit 4, step >> 1 for bit 2 and step >> 2 for bit 1; a product, (2 * m + 1) * step >> 3,
// would differ. The low nibble comes first.
TEST(ImaDecoder, ShiftedStepsLowNibbleFirst)
{
    // First sample 1000 at step index 0 (step 7); nibbles 1, 7, then 0xF and 0x8.
    const std::vector<uint8_t> bytes = {0xE8, 0x03, 0, 0, 0x71, 0x8F, 0, 0};
    // 1: 7 >> 3 + 7 >> 2 = 1, index stays 0. 7: 0 + 7 + 3 + 1 = 11, index 8 (step 16).
    // 0xF: -(2 + 16 + 8 + 4) = -30, index 16 (step 34). 0x8: -(34 >> 3) = -4, index 15.
    EXPECT_EQ(decode(bytes, 5), (std::vector<int16_t>{1000, 1001, 1012, 982, 978}));
}

TEST(ImaDecoder, ClampsAtTheRangeAndReadsAStepIndexPast88AsSox)
{
    // 32700 at step index 88 (step 32767), where nibble 7 adds 61436: clamped to 32767;
    // then 0xF twice: -28669, and clamped to -32768.
    const std::vector<uint8_t> loud = {0xBC, 0x7F, 88, 0, 0xF7, 0x0F, 0, 0};
    EXPECT_EQ(decode(loud, 4), (std::vector<int16_t>{32700, 32767, -28669, -32768}));
    // Step index 200 reads as 0: nibble 7 adds 11, as at step 7.
    const std::vector<uint8_t> past = {0, 0, 200, 0, 0x07, 0, 0, 0};
    EXPECT_EQ(decode(past, 2), (std::vector<int16_t>{0, 11}));
}

// The squared error of a block encoded greedily, each nibble the one that the boards'
// decoder takes nearest, from the given step index.
double greedy_block_error(const int16_t* samples, size_t count, int start_index)
{
    romtone_ima decoder;
    romtone_ima_begin(&decoder, uint8_t(samples[0] & 0xff), uint8_t(uint16_t(samples[0]) >> 8), uint8_t(start_index));
    double error = 0;
    for (size_t i = 1; i < count; ++i) {
        romtone_ima best_decoder = decoder;
        double best = INFINITY;
        for (uint8_t nibble = 0; nibble < 16; ++nibble) {
            romtone_ima tried = decoder;
            romtone_ima_next(&tried, nibble);
            const double e = double(samples[i]) - romtone_ima_sample(&tried);
            if (e * e < best) {
                best = e * e;
                best_decoder = tried;
            }
        }
        error += best;
        decoder = best_decoder;
    }
    return error;
}

class ImaSearch : public testing::TestWithParam<made_sound> {};

// On every block the search does at least as well as the nearest nibble taken alone
// from the best of all step indexes to start at; on the whole sound clearly better.
TEST_P(ImaSearch, BeatsTheGreedyEncodingOnEveryBlock)
{
    const std::vector<int16_t> samples = GetParam().make();
    const std::vector<int16_t> decoded = decode(encode(samples), samples.size());
    double searched_total = 0, greedy_total = 0;
    for (size_t first = 0; first < samples.size(); first += ROMTONE_IMA_BLOCK_SAMPLES) {
        const size_t count = std::min<size_t>(ROMTONE_IMA_BLOCK_SAMPLES, samples.size() - first);
        EXPECT_EQ(decoded[first], samples[first]);
        double greedy = INFINITY;
        for (int index = 0; index <= romtone_ima_last_index; ++index)
            greedy = std::min(greedy, greedy_block_error(&samples[first], count, index));
        const double searched = squared_error(&samples[first], &decoded[first], count);
        EXPECT_LE(searched, greedy) << "block at " << first;
        searched_total += searched;
        greedy_total += greedy;
    }
    // Silence costs nothing either way.
    if (greedy_total > 0) {
        EXPECT_LT(searched_total, 0.9 * greedy_total);
    }
}

INSTANTIATE_TEST_SUITE_P(Made, ImaSearch, testing::ValuesIn(made_sounds),
                         [](const auto& info) { return std::string(info.param.name); });

// Encoding the same samples twice gives the same bytes, whatever the search held.
TEST(ImaSearchState, SameBytesFromAUsedSearch)
{
    const std::vector<int16_t> first = noise(), second = sine();
    auto search = std::make_unique<ima_search>();
    std::vector<uint8_t> fresh(ima_encoded_size(second.size())), reused(fresh.size()), other(ima_encoded_size(first.size()));
    ima_encode(second.data(), second.size(), fresh.data(), *search);
    ima_encode(first.data(), first.size(), other.data(), *search);
    ima_encode(second.data(), second.size(), reused.data(), *search);
    EXPECT_EQ(fresh, reused);
}

// (s + 128) >> 8 limited to -128..127, plus 128: the nearest high byte.
TEST(ImaPinValue, RoundsToTheNearestAndLimits)
{
    const struct {
        int16_t sample;
        uint8_t value;
    } cases[] = {{-32768, 0}, {-32641, 0},   {-32640, 1},   {-129, 127},   {-128, 128},   {0, 128},
                 {127, 128},  {128, 129},    {383, 129},    {384, 130},    {32383, 254},  {32384, 255},
                 {32767, 255}};
    for (const auto& c : cases) EXPECT_EQ(ima_pin_value(c.sample), c.value) << c.sample;
}

}  // namespace
