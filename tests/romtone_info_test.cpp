// romtone-info through the real binary: the line for each cause of a refusal, the
// shape of a file romtone converts, and its agreement with romtone on every file.
#include <optional>

#include <gtest/gtest.h>

#include "info_messages.h"
#include "support.h"
#include "wave_cases.h"

using support::for_the_shell;
using support::le16;
using support::le32;
using support::lines_of;
using support::mono8;
using support::run_romtone;
using support::run_romtone_info;
using support::wave_bytes;
using support::wave_layout;
using support::with_line_end;

namespace {

// An absolute path of safe characters as the suggested command gives it: in double
// quotes for cmd, as it is for a POSIX shell.
std::string as_pasted(const std::string& path)
{
    // The library's line end tells the two shells apart: "\r\n" means cmd, and the path gets
    // quotes. The path is not escaped here, so a path given to this helper must hold no character
    // that a shell would treat specially.
    return support::text_line_end == std::string("\r\n") ? "\"" + path + "\"" : path;
}

// One refused input and the output it must give. Set sounds only together with mended: the test
// counts a third line only where a second is expected, yet reads lines[2] wherever sounds is set.
struct cause {
    const char* name;
    std::optional<std::string> file;  // none where there is no file at all
    std::string line;  // after "PATH: "
    bool mended;       // a second line gives a sox command
    bool sounds = false;  // a third line romtone-sounds' command, where libsndfile reads the file
};

// Four data bytes under a format chunk of another kind. block_align follows the bits of one
// channel, so 32 bits make "abcd" a single whole frame and 8 bits make it four; the refusal then
// comes from the format and not from the frame size.
wave_layout with_format(uint16_t format, uint16_t bits = 8, const std::string& extra = "")
{
    wave_layout layout = mono8("abcd");
    layout.audio_format = format;
    layout.bits_per_sample = bits;
    layout.block_align = bits / 8;
    layout.format_extra = extra;
    return layout;
}

// The ending of a line that one command follows; the one below is for a line that two commands
// follow. A row's text and its two flags must therefore change together.
const std::string mends = "; sox makes a copy that romtone converts" + for_the_shell;
const std::string mends_and_sounds = "; sox makes a copy that romtone converts" + support::for_the_shell_and_sounds;

std::vector<cause> causes()
{
    const std::string good = wave_bytes(mono8("abcd"));
    // Each copy is patched at a fixed place of the plain header: the tag at byte 0, the form at 8,
    // the format chunk at 12 with its size at 16, the data chunk at 36 with its size at 40, and
    // the samples from 44.
    std::string rifx = good, avi = good, short_format = good;
    rifx.replace(0, 4, "RIFX");
    avi.replace(8, 4, "AVI ");
    // The low byte of the format chunk's size, 16 in a plain file. The other three bytes are zero,
    // so the chunk now declares 14 bytes.
    short_format[16] = 14;
    wave_layout list = mono8("abcd");
    // The fact chunk takes 8 + 4 bytes from byte 36, so LIST starts at byte 48, as the expected
    // line says. The fact chunk in front also shows that it is passed over and not blamed.
    list.before_data = support::chunk("fact", le32(4)) + support::chunk("LIST", "INFOISFT");
    wave_layout stereo = mono8("abcd");
    stereo.channels = 2;
    wave_layout no_channel = mono8("abcd");
    no_channel.channels = 0;
    // One byte a frame, so that the channel count is what gets reported and not a frame of 0
    // bytes, which is the case of no_block below.
    no_channel.block_align = 1;
    wave_layout no_block = mono8("abcd");
    no_block.block_align = 0;
    // One byte of data where a 16-bit frame needs two.
    wave_layout half = mono8("x");
    half.bits_per_sample = 16;
    wave_layout pipe = mono8("");
    // The largest 32-bit size, as a writer leaves it when it cannot go back in a pipe to fill in
    // the real one. No sample follows it here.
    pipe.data_size = 0xFFFFFFFF;
    // The 12 bytes of the RIFF header and the 8 + 16 of the format chunk, so that a row can add a
    // chunk of its own and break it off. Six bytes of a LIST header then end the file at 36 + 6 =
    // 42.
    const std::string header_to_fact = good.substr(0, 36);
    // WAVE_FORMAT_EXTENSIBLE's extension: its size, valid bits, channel mask, the
    // subformat's GUID (PCM).
    const auto extension = [](uint16_t subformat) {
        // The 22 counts what follows it: 2 + 4 + 2 + 14 bytes. The subformat's first two bytes are
        // a format number like the one in the chunk itself, so 1 makes it PCM and 0x55 MP3. The
        // length 14 is given because the literal holds zero bytes, at which a plain string would
        // end.
        return le16(22) + le16(8) + le32(4) + le16(subformat) +
               std::string("\x00\x00\x00\x00\x10\x00\x80\x00\x00\xaa\x00\x38\x9b\x71", 14);
    };
    // Rows with the same words can differ in their commands: float gets them at 32 bits but not at
    // 8, and extensible gets them around PCM but not around MP3, around itself or without its
    // extension. In "fact past the end" the declared size added to position 44 would wrap round to
    // 28 in 32 bits; the expected place is the file's real end, 36 + 4 + 4 + 3 = 47.
    return {
        {"missing", std::nullopt, "no such file or directory", false},
        {"empty", std::string(), "ends at byte 0, inside its header", false},
        {"three bytes", "RIF", "ends at byte 3, inside its header", false},
        {"RIFX", rifx, std::string("begins with RIFX, not RIFF") + mends, true},
        {"not WAVE", avi, "a RIFF file of the form AVI , not WAVE", false},
        {"binary tag", "\x13\x37\xde\xad" + good.substr(4), "begins with 0x13 0x37 0xde 0xad, not RIFF", false},
        {"fact first", "RIFF" + le32(100) + "WAVE" + support::chunk("fact", "1234") + good.substr(12),
         std::string("its first chunk is fact; romtone needs the format chunk (fmt ) first") + mends_and_sounds, true, true},
        {"format 14", short_format, "its format chunk declares 14 bytes, fewer than the 16 of PCM", false},
        {"float", wave_bytes(with_format(3, 32)),
         std::string("format 3 (IEEE float); romtone reads integer PCM (format 1) only") + mends_and_sounds, true, true},
        {"float of 8 bits", wave_bytes(with_format(3)), "format 3 (IEEE float); romtone reads integer PCM (format 1) only",
         false},
        {"extensible", wave_bytes(with_format(0xFFFE, 8, extension(1))),
         std::string("format 65534 (extensible); romtone reads integer PCM (format 1) only") + mends_and_sounds, true, true},
        {"extensible around MP3", wave_bytes(with_format(0xFFFE, 8, extension(0x55))),
         "format 65534 (extensible); romtone reads integer PCM (format 1) only", false},
        {"extensible around extensible", wave_bytes(with_format(0xFFFE, 8, extension(0xFFFE))),
         "format 65534 (extensible); romtone reads integer PCM (format 1) only", false},
        {"extensible without its extension", wave_bytes(with_format(0xFFFE)),
         "format 65534 (extensible); romtone reads integer PCM (format 1) only", false},
        {"u-law", wave_bytes(with_format(7)),
         std::string("format 7 (u-law); romtone reads integer PCM (format 1) only") + mends_and_sounds, true, true},
        {"MP3", wave_bytes(with_format(0x55)), "format 85 (MPEG layer 3); romtone reads integer PCM (format 1) only",
         false},
        {"format 80", wave_bytes(with_format(80)), "format 80; romtone reads integer PCM (format 1) only", false},
        {"LIST after fact", wave_bytes(list),
         std::string("a LIST chunk (8 bytes at byte 48) stands before the data chunk; only fact chunks may") + mends_and_sounds,
         true, true},
        {"cut in the format", good.substr(0, 30), "ends at byte 30, inside its header", false},
        {"cut in the data size", good.substr(0, 42), "ends at byte 42, inside its header", false},
        {"cut in a chunk's size", header_to_fact + std::string("LIST\x08\x00", 6), "ends at byte 42, inside its header", false},
        {"fact past the end", header_to_fact + "fact" + le32(0xFFFFFFF0) + "abc", "ends at byte 47, inside its header",
         false},
        {"block_align 0", wave_bytes(no_block), "its format chunk gives 0 bytes a frame (block_align)", false},
        {"empty data", wave_bytes(mono8("")), "the data chunk is empty", false},
        {"half a frame", wave_bytes(half), "the data chunk holds 1 byte, less than one frame", false},
        {"stereo", wave_bytes(stereo),
         "2 channels; romtone converts mono files only; sox makes a copy that romtone converts (2 bytes of ROM)" +
             support::for_the_shell_and_sounds,
         true, true},
        {"no channel", wave_bytes(no_channel), "0 channels; romtone converts mono files only", false},
        {"pipe, no sample", wave_bytes(pipe),
         "the data chunk declares 4294967295 frames, but the file ends before the first whole one", false},
    };
}

// GoogleTest finds this through the argument's namespace, so it must stay beside the type. A
// failure then names the case instead of dumping the struct's bytes.
void PrintTo(const cause& c, std::ostream* os) { *os << c.name; }

class Cause : public testing::TestWithParam<cause> {};

// The command itself is run with sox in interop_mending_test.cpp; here its shape.
TEST_P(Cause, IsSaidWithItsFactsAndMendedWhereSoxCan)
{
    support::scratch dir;
    const std::string input = dir.path("in.wav");
    // Without a file nothing is created, which keeps "missing" apart from "empty", a file that
    // exists with 0 bytes.
    if (GetParam().file) support::write_file(input, *GetParam().file);
    // Taken after the input is written, so that a difference at the end can come only from the
    // run.
    const auto before = dir.entries();
    const auto result = run_romtone_info({input});
    const auto lines = lines_of(result.out);
    EXPECT_EQ(result.status, 1);
    // Fatal, because the checks below index lines[1] and lines[2].
    ASSERT_EQ(lines.size(), GetParam().mended ? GetParam().sounds ? 3u : 2u : 1u) << result.out;
    EXPECT_EQ(lines[0], input + ": " + GetParam().line);
    if (GetParam().mended) {
        // sox applies options to the file named after them, so "-t wav" describes the input, and
        // one channel of unsigned 8 bits describes the copy. --no-clobber keeps sox from
        // overwriting an in-pcm.wav that is already there, and --no-glob comes before each path so
        // that its characters are taken literally.
        EXPECT_EQ(lines[1], "  sox --no-clobber -t wav --no-glob " + as_pasted(input) +
                                " -c 1 -b 8 -e unsigned-integer --no-glob " + as_pasted(dir.path("in-pcm.wav")));
    }
    if (GetParam().sounds) {
        EXPECT_EQ(lines[2], "  romtone-sounds sounds " + as_pasted(input));
    }
    EXPECT_EQ(dir.entries(), before) << "romtone-info wrote a file";
}

INSTANTIATE_TEST_SUITE_P(Refusals, Cause, testing::ValuesIn(causes()), support::case_name());

// A file that romtone converts, with the line expected after "PATH: ". The test adds the path and
// the line end, so neither belongs in line.
struct shape {
    const char* name;
    wave_layout layout;
    std::string line;
    bool lower_rate = false;  // a second line makes a copy at 8000 Hz
};

std::vector<shape> shapes()
{
    // Three bytes under the largest declared size: the line must give both counts, and the values
    // and the ROM follow the 3 that are there.
    wave_layout pipe = mono8("\x10\x20\x30");
    pipe.data_size = 0xFFFFFFFF;
    // Two 16-bit words and one byte over: 5 bytes make 2 whole frames and a cut one.
    wave_layout cut = mono8(support::words_of({1, 2}) + "x");
    cut.bits_per_sample = 16;
    // 22050 bytes at 16 bits are 11025 frames, exactly one second at 11025 Hz.
    wave_layout chime = mono8(std::string(22050, '\x01'));
    chime.bits_per_sample = 16;
    chime.sample_rate = 11025;
    // The same 11025 frames last 0.25 s at 44100 Hz. A copy at 8000 Hz then has 11025 * 8000 /
    // 44100 = 2000 frames, the bytes that the expected line offers.
    wave_layout phone = chime;
    phone.sample_rate = 44100;
    // Frames divided by 0 Hz give no duration, so the expected line has no seconds in brackets.
    wave_layout no_rate = mono8("ab");
    no_rate.sample_rate = 0;
    // Frames counted by a block align that the channel and bits do not give: fewer
    // values than the data holds, or more, the rest from past its end.
    wave_layout narrow_frames = mono8(std::string(16, '\x40'));
    narrow_frames.bits_per_sample = 16;
    narrow_frames.block_align = 1;
    // The chunk declares 8 of the 16 bytes. One byte a frame counts 8 frames, but 8 bytes hold
    // just 4 values of 16 bits; the other 4 come from the 8 bytes after the declared end, which
    // the file does have.
    narrow_frames.data_size = 8;
    return {
        {"8-bit", mono8(std::string(2000, '\x80')),
         "PCM, 1 channel, 8000 Hz, 8 bits, 2000 frames (0.250 s): romtone writes 2000 values, 2000 bytes of ROM"},
        {"16-bit at 11025 Hz", chime,
         "PCM, 1 channel, 11025 Hz, 16 bits, 11025 frames (1.000 s): romtone writes 11025 values, 11025 bytes of ROM"},
        {"16-bit at 44100 Hz", phone,
         "PCM, 1 channel, 44100 Hz, 16 bits, 11025 frames (0.250 s): romtone writes 11025 values, 11025 bytes of ROM; "
         "a copy at 8000 Hz (2000 bytes)" + support::for_the_shell_and_sounds,
         true},
        {"one frame", mono8("\x80"),
         "PCM, 1 channel, 8000 Hz, 8 bits, 1 frame (0.000 s): romtone writes 1 value, 1 byte of ROM"},
        {"written to a pipe", pipe,
         "PCM, 1 channel, 8000 Hz, 8 bits, 4294967295 frames declared, 3 in the file (0.000 s): romtone writes 3 "
         "values, 3 bytes of ROM"},
        {"last frame cut", cut,
         "PCM, 1 channel, 8000 Hz, 16 bits, 2 frames (0.000 s), then a last frame cut to 1 byte, which romtone "
         "leaves out: romtone writes 2 values, 2 bytes of ROM"},
        {"0 Hz", no_rate,
         "PCM, 1 channel, 0 Hz, 8 bits, 2 frames: romtone writes 2 values, 2 bytes of ROM; but no player can play 0 Hz"},
        {"block align of 2 at 8 bits", support::block_align_of_two(),
         "PCM, 1 channel, 8000 Hz, 8 bits, 8 frames (0.001 s): romtone writes 8 values, 8 bytes of ROM; but its block "
         "align is 2 bytes a frame, where 1 channel of 8 bits takes 1: romtone writes the first 8 of the data's 16 values"},
        {"block align of 1 at 16 bits", narrow_frames,
         "PCM, 1 channel, 8000 Hz, 16 bits, 8 frames (0.001 s): romtone writes 8 values, 8 bytes of ROM; but its block "
         "align is 1 byte a frame, where 1 channel of 16 bits takes 2: romtone writes the data's 4 values and 4 more "
         "from past its end"},
    };
}

void PrintTo(const shape& s, std::ostream* os) { *os << s.name; }

class Shape : public testing::TestWithParam<shape> {};

TEST_P(Shape, TellsWhatRomtoneWritesAndTheROMItTakes)
{
    support::scratch dir;
    const std::string input = dir.path("in.wav");
    support::write_file(input, wave_bytes(GetParam().layout));
    const auto result = run_romtone_info({input});
    // The whole output is compared, not its beginning, so an unexpected extra line or command
    // fails the case too.
    std::string expected = input + ": " + GetParam().line + "\n";
    if (GetParam().lower_rate) {
        expected += "  sox --no-clobber -t wav --no-glob " + as_pasted(input) +
                    " -c 1 -b 8 -e unsigned-integer -r 8000 --no-glob " + as_pasted(dir.path("in-8000hz.wav")) + "\n" +
                    "  romtone-sounds --rate 8000 sounds " + as_pasted(input) + "\n";
    }
    EXPECT_EQ(result.out, with_line_end(expected));
    EXPECT_EQ(result.status, 0);
    // The commands are printed and not run: neither in-8000hz.wav nor a sounds folder may appear.
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"in.wav"});
}

INSTANTIATE_TEST_SUITE_P(Conversions, Shape, testing::ValuesIn(shapes()), support::case_name());

// Every file of romtone's own tables: romtone-info's status is 0 exactly where
// romtone converts, and then it names the number of values romtone writes.
TEST(Agreement, StatusZeroExactlyWhereRomtoneConverts)
{
    // One row for both of romtone's tables, which have different types, so that a single loop can
    // run the two programs on each file.
    struct file {
        std::string name;
        std::string bytes;
        size_t values;  // 0 where romtone refuses the file
    };
    std::vector<file> files;
    for (const auto& r : support::refusals()) files.push_back({r.name, r.file, 0});
    for (const auto& c : support::conversions()) files.push_back({c.name, c.file, c.values.size()});
    for (const auto& f : files) {
        SCOPED_TRACE(f.name);
        support::scratch dir;
        const std::string input = dir.path("in.wav");
        support::write_file(input, f.bytes);
        // romtone-info goes first, while the folder holds nothing but the input; romtone may then
        // write its output there.
        const auto info = run_romtone_info({input});
        const auto romtone = run_romtone({input});
        // Any failure of romtone counts as 1 here: the two must agree on whether a file converts,
        // not on the exact status.
        EXPECT_EQ(info.status, romtone.status == 0 ? 0 : 1) << info.out << romtone.out;
        // Checks the table's own claim against the real run, so that a wrong row cannot pass
        // because both programs agree with each other.
        EXPECT_EQ(romtone.status == 0, f.values > 0);
        if (f.values > 0) {
            // Ends before the plural s, so it fits "1 value" as well as "2 values". The space
            // after the number keeps 2 from matching "2000 values".
            const std::string writes = ": romtone writes " + std::to_string(f.values) + " value";
            EXPECT_NE(info.out.find(writes), std::string::npos) << info.out;
        }
    }
}

TEST(Info, SeveralFilesOneLineEachAndStatusOneIfAnyIsRefused)
{
    support::scratch dir;
    const std::string good = dir.path("good.wav"), empty = dir.path("empty.wav");
    support::write_file(good, wave_bytes(mono8("ab")));
    support::write_file(empty, wave_bytes(mono8("")));
    // The refused file stands between two good ones: the file after it must still get its line,
    // and that later success must not turn the status back to 0.
    const auto both = run_romtone_info({good, empty, good});
    EXPECT_EQ(both.status, 1);
    const std::string good_line = ": PCM, 1 channel, 8000 Hz, 8 bits, 2 frames (0.000 s): romtone writes 2 values, "
                                  "2 bytes of ROM\n";
    EXPECT_EQ(both.out, with_line_end(good + good_line + empty + ": the data chunk is empty\n" + good + good_line));
    EXPECT_EQ(run_romtone_info({good, good}).status, 0);
    const auto none = run_romtone_info({});
    EXPECT_EQ(none.out, with_line_end(message_info_usage));
    EXPECT_EQ(none.status, 1);
    // The names are expected in alphabetical order, not in the order in which they were written.
    EXPECT_EQ(dir.entries(), (std::vector<std::string>{"empty.wav", "good.wav"}));
}

TEST(Info, RateAloneForABuildScript)
{
    support::scratch dir;
    const std::string input = dir.path("in.wav");
    wave_layout layout = mono8("ab");
    layout.sample_rate = 44100;
    support::write_file(input, wave_bytes(layout));
    const auto rate = run_romtone_info({"--rate", input});
    EXPECT_EQ(rate.out, with_line_end("44100\n"));
    EXPECT_EQ(rate.status, 0);
    // The same layout with one field changed and written over the same path, so each run below
    // sees the file as last written.
    layout.channels = 2;
    support::write_file(input, wave_bytes(layout));
    const auto refused = run_romtone_info({"--rate", input});
    EXPECT_EQ(refused.status, 1);
    // Just the start is compared, since the rest of the line depends on the shell. With --rate a
    // refusal says the same as without it, so a build script's log shows the cause.
    EXPECT_TRUE(lines_of(refused.out).at(0).starts_with(input + ": 2 channels; romtone converts mono files only;"))
        << refused.out;
    EXPECT_EQ(run_romtone_info({"--rate", input, input}).status, 1);
    // romtone converts a file of 0 Hz, which no player can play.
    layout.channels = 1;
    // Without --rate this file gives status 0, as the "0 Hz" shape shows. With it the status is 1
    // and the full line takes the place of a bare 0, so a script that checks the status does not
    // go on with a rate of 0.
    layout.sample_rate = 0;
    support::write_file(input, wave_bytes(layout));
    const auto no_rate = run_romtone_info({"--rate", input});
    EXPECT_EQ(no_rate.status, 1);
    EXPECT_EQ(lines_of(no_rate.out).at(0), input + ": PCM, 1 channel, 0 Hz, 8 bits, 2 frames: romtone writes 2 values, "
                                                   "2 bytes of ROM; but no player can play 0 Hz");
}

TEST(Info, AFolderIsSaidToBeOne)
{
    support::scratch dir;
    const auto result = run_romtone_info({dir.dir});
    // The whole output: one line, with no command after it.
    EXPECT_EQ(result.out, with_line_end(dir.dir + ": is a directory\n"));
    EXPECT_EQ(result.status, 1);
}

// Names that would move the cursor, rewrite the line, forge another or set the
// terminal's clipboard (OSC 52) come out escaped, as C writes them, and get no
// command. The files need not exist: the name comes first on the line.
TEST(Info, ControlCharactersInANameAreEscaped)
{
    const struct {
        // The raw name, and the same name as it must be printed. Characters with a letter escape
        // in C use it (\r, \n, \a, \t); the others become three octal digits, so ESC is \033 and
        // DEL is \177.
        std::string name, shown;
    } names[] = {
        {"\x1b[2K\rok.wav", "\\033[2K\\rok.wav"},
        {"two\nlines.wav", "two\\nlines.wav"},
        {"\x1b]52;c;cm0gLXJmIH4=\x07x.wav", "\\033]52;c;cm0gLXJmIH4=\\ax.wav"},
        {"tab\tdel\x7f.wav", "tab\\tdel\\177.wav"},
    };
    for (const auto& n : names) {
        SCOPED_TRACE(n.shown);
        support::scratch dir;
        const auto result = run_romtone_info({dir.path(n.name)});
        EXPECT_EQ(result.status, 1);
        // A newline let through would split the line in two, so this count is what catches a
        // forged second line, and also a command printed for such a name.
        ASSERT_EQ(lines_of(result.out).size(), 1u) << result.out;
        EXPECT_TRUE(result.out.starts_with(dir.path(n.shown) + ": ")) << result.out;
        // \r and \n are not in this set because the line's own end may hold them; the comparison
        // with the shown name above covers them.
        EXPECT_EQ(result.out.find_first_of("\x1b\x07\x7f\t"), std::string::npos) << result.out;
    }
}

}  // namespace
