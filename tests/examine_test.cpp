// Examining a file in-process: what it says of every file of the shared tables, which
// samples it keeps, that it leaves the input open only for a file romtone converts,
// and which files a player can play.
#include "examine.h"

#include <cerrno>
#include <optional>

#include <gtest/gtest.h>

#include "conversion.h"
#include "support.h"
#include "wave_cases.h"
#include "wave_state.h"

using support::mono8;
using support::wave_bytes;
using support::wave_layout;

namespace {

// Each file that romtone refuses is examined as refused for the cause its line gives,
// reading it once or keeping it, and the conversion opens it with that failure; the
// input is closed every time.
TEST(Examine, RefusesEveryFileRomtoneRefusesForItsCause)
{
    for (const auto& r : support::refusals()) {
        SCOPED_TRACE(r.name);
        support::scratch dir;
        const std::string input = dir.path("in.wav");
        support::write_file(input, r.file);
        const bool mono_refusal = r.message == support::not_single;
        const examination read = examine(input.c_str());
        EXPECT_EQ(read.cause == file_not_mono, mono_refusal) << read.cause;
        EXPECT_NE(read.cause, file_converts);
        EXPECT_EQ(read.values, 0u);
        EXPECT_FALSE(file_playable(read));
        EXPECT_EQ(romtone::in_stream, nullptr) << "examine left the input open";

        int16_t first[4];
        EXPECT_EQ(examine_keeping(input.c_str(), first, 4).cause, read.cause);
        EXPECT_EQ(romtone::in_stream, nullptr) << "examine_keeping left a refused input open";
        static conversion record;
        EXPECT_EQ(conversion_open(input.c_str(), record),
                  mono_refusal ? conversion_failure::not_mono : conversion_failure::not_normal);
        EXPECT_EQ(romtone::in_stream, nullptr) << "conversion_open left a refused input open";
    }
}

// Each file that romtone converts: its values counted without reading them, and kept
// (their 8-bit values are the samples' high bytes) with the input left open after
// them, up to the room given.
TEST(Examine, CountsAndKeepsTheValuesOfEveryFileRomtoneConverts)
{
    for (const auto& c : support::conversions()) {
        SCOPED_TRACE(c.name);
        support::scratch dir;
        const std::string input = dir.path("in.wav");
        support::write_file(input, c.file);
        const examination read = examine(input.c_str());
        EXPECT_EQ(read.cause, file_converts);
        EXPECT_EQ(read.values, c.values.size());
        EXPECT_TRUE(file_playable(read));
        EXPECT_EQ(romtone::in_stream, nullptr) << "examine left the input open";

        for (const size_t room : {size_t{1}, c.values.size()}) {
            std::vector<int16_t> first(room);
            const examination kept = examine_keeping(input.c_str(), first.data(), int(room));
            EXPECT_EQ(kept.cause, file_converts);
            ASSERT_EQ(kept.values, room);
            for (size_t i = 0; i < room; ++i) EXPECT_EQ((first[i] >> 8) + 128, c.values[i]) << "value " << i;
            EXPECT_NE(romtone::in_stream, nullptr) << "examine_keeping closed an input romtone converts";
            wave_close_read();
        }
    }
}

// The facts of the causes that the refusal alone does not give, and the count romtone
// keeps where the block align is not what the channel and bits take.
TEST(Examine, GivesTheFactsOfEachCause)
{
    wave_layout stereo = mono8("abcd");
    stereo.channels = 2;
    wave_layout piped = mono8("");
    piped.data_size = 0xFFFFFFFF;
    wave_layout no_rate = mono8("ab");
    no_rate.sample_rate = 0;
    const struct {
        const char* name;
        std::optional<std::string> file;  // none: no file at all
        examined_cause cause;
        uint32_t frames, values;
        bool playable;
    } cases[] = {
        {"missing", std::nullopt, file_refused, 0, 0, false},
        {"stereo", wave_bytes(stereo), file_not_mono, 2, 0, false},
        {"a pipe's header, no sample", wave_bytes(piped), file_without_frame, 0xFFFFFFFF, 0, false},
        {"0 Hz", wave_bytes(no_rate), file_converts, 2, 2, false},
        {"block align of 2 at 8 bits", wave_bytes(support::block_align_of_two()), file_converts, 8, 8, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        support::scratch dir;
        const std::string input = dir.path("in.wav");
        if (c.file) support::write_file(input, *c.file);
        const examination read = examine(input.c_str());
        EXPECT_EQ(read.cause, c.cause);
        EXPECT_EQ(read.info.frame_count, c.frames);
        EXPECT_EQ(read.values, c.values);
        EXPECT_EQ(file_playable(read), c.playable);
        if (!c.file) {
            EXPECT_EQ(read.refusal.cause, wave_cannot_open);
            EXPECT_EQ(read.refusal.error, ENOENT);
        }
    }
}

}  // namespace
