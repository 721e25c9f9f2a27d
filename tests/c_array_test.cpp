// The C array text: its bytes for any number of values, however they are handed in.
#include "c_array.h"

#include <algorithm>
#include <cstdio>

#include <gtest/gtest.h>

#include "support.h"

namespace {

// The text written for samples handed over in pieces of the given sizes, in turn, to
// a stream in binary mode: the unit's own "\n" line ends.
std::string text_of(const std::vector<int16_t>& samples, std::vector<int> pieces = {})
{
    support::scratch dir;
    const std::string path = dir.path("text");
    FILE* out = std::fopen(path.c_str(), "wb");
    c_array_begin(out, c_array_name);
    size_t done = 0;
    for (size_t k = 0; done < samples.size(); ++k) {
        const int piece = pieces.empty() ? int(samples.size()) : pieces[k % pieces.size()];
        const int count = std::min(piece, int(samples.size() - done));
        c_array_values(samples.data() + done, count);
        done += size_t(count);
    }
    EXPECT_TRUE(c_array_end());
    std::fclose(out);
    return support::read_file(path);
}

// Samples whose high bytes give these 8-bit values, with low bytes that must not matter.
std::vector<int16_t> samples_for(const std::vector<uint8_t>& values)
{
    std::vector<int16_t> samples;
    for (size_t i = 0; i < values.size(); ++i) samples.push_back(int16_t((values[i] ^ 0x80) << 8 | (i * 37 & 0xFF)));
    return samples;
}

TEST(CArray, SixteenBitSamplesShowTheirHighByteOffsetBy128)
{
    EXPECT_EQ(text_of({-32768, -1, 0, 255, 256, 32767}), support::expected_text({0x00, 0x7f, 0x80, 0x80, 0x81, 0xff}, "\n"));
}

// Around each line break, and past the size of the block the text is built in.
TEST(CArray, AnyCountHandedInAnyPiecesGivesTheSameText)
{
    const std::vector<std::vector<int>> piecings = {{}, {1}, {7}, {16}, {15, 17}, {1000}};
    for (const size_t count : {1u, 15u, 16u, 17u, 32u, 33u, 200001u}) {
        std::vector<uint8_t> values(count);
        for (size_t i = 0; i < count; ++i) values[i] = uint8_t(i * 7 + 3);
        const std::string expected = support::expected_text(values, "\n");
        for (const auto& pieces : piecings) {
            const std::string text = text_of(samples_for(values), pieces);
            EXPECT_PRED_FORMAT2(support::same_text, text, expected)
                << count << " values in pieces of " << testing::PrintToString(pieces);
        }
    }
}

TEST(CArray, AFailedWriteIsReportedAtTheEnd)
{
    FILE* full = support::full_stream();
    ASSERT_NE(full, nullptr);
    c_array_begin(full, c_array_name);
    const std::vector<int16_t> samples(100000, 0);
    c_array_values(samples.data(), int(samples.size()));
    EXPECT_FALSE(c_array_end());
    std::fclose(full);
}

}  // namespace
