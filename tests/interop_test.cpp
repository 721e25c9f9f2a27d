// romtone and the wave writer against programs nobody here wrote: files made by sox,
// espeak-ng, ffmpeg and Python's wave module, the text compiled by the host C compiler,
// and written files read back by Python's wave module and sox.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <sstream>

#include <gtest/gtest.h>
#include <romtone/wave.h>

#include "support.h"

using support::expected_text;
using support::read_file;
using support::lines_of;
using support::run;

namespace {


// Tools are looked up on PATH, as a user would run them.
support::run_result tool(const std::vector<std::string>& args) { return run("/usr/bin/env", args); }

support::run_result shell_in(const support::scratch& dir, const std::string& command)
{
    return support::shell("cd '" + dir.dir + "' && " + command);
}

std::string hex(const std::string& bytes)
{
    static const char digits[] = "0123456789abcdef";
    std::string text;
    for (unsigned char b : bytes) text += {digits[b >> 4], digits[b & 15]};
    return text;
}

std::vector<uint8_t> from_hex(const std::string& text)
{
    std::vector<uint8_t> bytes;
    for (size_t i = 0; i + 1 < text.size(); i += 2) bytes.push_back(uint8_t(std::stoi(text.substr(i, 2), nullptr, 16)));
    return bytes;
}

// The values romtone should print, as the package tests' Python helper reads them with
// Python's wave module.
const std::string wave_util = WAVE_UTIL;

// A mono file of 301 random frames of the given width in bytes, written by Python's wave module.
const char* const python_make = R"(
import random, sys, wave
width = int(sys.argv[2])
w = wave.open(sys.argv[1], 'wb')
w.setnchannels(1)
w.setsampwidth(width)
w.setframerate(8000)
w.writeframes(random.Random(width).randbytes(301 * width))
w.close()
)";

struct made_file {
    const char* name;
    const char* tool;     // what a fresh machine may lack; nullptr: python3 only
    const char* command;  // makes in.wav in the current folder
};

const made_file made_files[] = {
    {"sox 8-bit unsigned", "sox", "sox -n -r 8000 -b 8 -e unsigned -c 1 in.wav synth 0.05 sine 440"},
    {"sox 16-bit signed", "sox", "sox -n -r 8000 -b 16 -e signed -c 1 in.wav synth 0.05 sine 440"},
    {"espeak-ng to a file", "espeak-ng", "espeak-ng -w in.wav 'sound in read-only memory'"},
    {"espeak-ng to a pipe", "espeak-ng", "espeak-ng --stdout 'sound in read-only memory' > in.wav"},
    {"ffmpeg 8-bit bitexact", "ffmpeg",
     "ffmpeg -nostdin -loglevel error -f lavfi -i sine=frequency=440:duration=0.05 -ar 8000 -ac 1 "
     "-c:a pcm_u8 -map_metadata -1 -fflags +bitexact in.wav"},
    {"ffmpeg 16-bit bitexact to a pipe", "ffmpeg",
     "ffmpeg -nostdin -loglevel error -f lavfi -i sine=frequency=440:duration=0.05 -ar 8000 -ac 1 "
     "-c:a pcm_s16le -map_metadata -1 -fflags +bitexact -f wav - > in.wav"},
    {"python wave 8 bits", nullptr, "python3 make.py in.wav 1"},
    {"python wave 16 bits", nullptr, "python3 make.py in.wav 2"},
    {"python wave 24 bits", nullptr, "python3 make.py in.wav 3"},
    {"python wave 32 bits", nullptr, "python3 make.py in.wav 4"},
};

void PrintTo(const made_file& f, std::ostream* os) { *os << f.name; }

class MadeByOthers : public testing::TestWithParam<made_file> {};

TEST_P(MadeByOthers, ConvertsToTheValuesPythonReads)
{
    if (GetParam().tool) {
        REQUIRE_TOOL(GetParam().tool);
    }
    support::scratch dir;
    support::write_file(dir.path("make.py"), python_make);
    const auto made = shell_in(dir, GetParam().command);
    ASSERT_EQ(made.status, 0) << made.out << made.err;

    const auto python = tool({"python3", wave_util, "values", dir.path("in.wav")});
    ASSERT_EQ(python.status, 0) << python.err;
    const std::vector<uint8_t> values = from_hex(python.out);
    ASSERT_GT(values.size(), 100u);

    const auto result = support::run_romtone({dir.path("in.wav")});
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(read_file(dir.path("in.wav.txt")), expected_text(values));

    // romtone-info agrees, and counts the values romtone wrote.
    const auto info = support::run_romtone_info({dir.path("in.wav")});
    EXPECT_EQ(info.status, 0) << info.out;
    const std::string count = std::to_string(values.size());
    EXPECT_NE(info.out.find(": romtone writes " + count + " values, " + count + " bytes of ROM"), std::string::npos)
        << info.out;
}

INSTANTIATE_TEST_SUITE_P(Tools, MadeByOthers, testing::ValuesIn(made_files), support::case_name());

// Without the two flags ffmpeg puts a LIST chunk before the data, which romtone refuses.
TEST(MadeByOthersRefused, FfmpegWithItsListChunk)
{
    REQUIRE_TOOL("ffmpeg");
    support::scratch dir;
    const auto made = shell_in(dir, "ffmpeg -nostdin -loglevel error -f lavfi -i sine=frequency=440:duration=0.05 "
                                    "-ar 8000 -ac 1 -c:a pcm_u8 in.wav");
    ASSERT_EQ(made.status, 0) << made.err;
    ASSERT_NE(read_file(dir.path("in.wav")).find("LIST"), std::string::npos);
    const auto result = support::run_romtone({dir.path("in.wav")});
    EXPECT_EQ(result.out, support::not_normal);
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"in.wav"});
    const auto info = support::run_romtone_info({dir.path("in.wav")});
    EXPECT_EQ(info.status, 1);
    EXPECT_TRUE(info.out.starts_with(dir.path("in.wav") + ": a LIST chunk (")) << info.out;
    EXPECT_NE(info.out.find(" bytes at byte 36) stands before the data chunk; only fact chunks may"), std::string::npos)
        << info.out;
}

// Files that romtone refuses, as sox and ffmpeg make them: romtone-info names the
// cause and a sox command, which run as it stands makes a copy that romtone converts.
struct refused_file {
    const char* name;
    const char* tool;
    const char* command;  // makes the file in the current folder
    const char* file;
    const char* cause;
};

const refused_file refused_files[] = {
    {"ffmpeg LIST chunk", "ffmpeg",
     "ffmpeg -nostdin -loglevel error -f lavfi -i sine=frequency=440:duration=0.05 -ar 8000 -ac 1 -c:a pcm_u8 in.wav",
     "in.wav", "a LIST chunk (26 bytes at byte 36) stands before the data chunk; only fact chunks may"},
    {"sox float", "sox", "sox -n -r 8000 -e floating-point -b 32 -c 1 in.wav synth 0.05 sine 440", "in.wav",
     "format 3 (IEEE float); romtone reads integer PCM (format 1) only"},
    {"sox 24-bit extensible", "sox", "sox -n -r 8000 -b 24 -c 1 in.wav synth 0.05 sine 440", "in.wav",
     "format 65534 (extensible); romtone reads integer PCM (format 1) only"},
    {"sox u-law", "sox", "sox -n -r 8000 -e u-law -c 1 in.wav synth 0.05 sine 440", "in.wav",
     "format 7 (u-law); romtone reads integer PCM (format 1) only"},
    {"sox A-law", "sox", "sox -n -r 8000 -e a-law -c 1 in.wav synth 0.05 sine 440", "in.wav",
     "format 6 (A-law); romtone reads integer PCM (format 1) only"},
    {"sox MS ADPCM", "sox", "sox -n -r 8000 -e ms-adpcm -c 1 in.wav synth 0.05 sine 440", "in.wav",
     "format 2 (Microsoft ADPCM); romtone reads integer PCM (format 1) only"},
    {"sox IMA ADPCM", "sox", "sox -n -r 8000 -e ima-adpcm -c 1 in.wav synth 0.05 sine 440", "in.wav",
     "format 17 (IMA ADPCM); romtone reads integer PCM (format 1) only"},
    {"sox stereo, a name to quote", "sox", "sox -n -r 8000 -b 16 -c 2 \"it's a tone.wav\" synth 0.05 sine 440",
     "it's a tone.wav", "2 channels; romtone converts mono files only"},
    {"sox RIFX", "sox", "sox -n -r 8000 -b 16 -B -c 1 in.wav synth 0.05 sine 440", "in.wav",
     "begins with RIFX, not RIFF"},
    {"sox stereo at 44100 Hz", "sox", "sox -n -r 44100 -b 16 -c 2 in.wav synth 0.5 sine 440", "in.wav",
     "2 channels; romtone converts mono files only"},
};

void PrintTo(const refused_file& f, std::ostream* os) { *os << f.name; }

// The number after "(" in "... (N byte" of a line, where a copy's bytes are told.
std::string bytes_told(const std::string& line, const std::string& after)
{
    const size_t at = line.find(after);
    if (at == std::string::npos) return "";
    const size_t start = at + after.size();
    return line.substr(start, line.find(' ', start) - start);
}

class Mending : public testing::TestWithParam<refused_file> {};

// Each command is run as it stands; each copy is one that romtone converts, of the
// bytes the first line says.
TEST_P(Mending, TheSuggestedCommandMakesACopyRomtoneConverts)
{
    REQUIRE_TOOL(GetParam().tool);
    REQUIRE_TOOL("sox");
    support::scratch dir;
    ASSERT_EQ(shell_in(dir, GetParam().command).status, 0);
    const std::string input = dir.path(GetParam().file);
    const auto info = support::run_romtone_info({input});
    EXPECT_EQ(info.status, 1);
    const auto lines = lines_of(info.out);
    ASSERT_GE(lines.size(), 2u) << info.out;
    EXPECT_TRUE(lines[0].starts_with(input + ": " + GetParam().cause + "; sox makes a copy that romtone converts"))
        << lines[0];
    const std::string stem = input.substr(0, input.size() - 4);
    for (size_t i = 1; i < lines.size(); ++i) {
        SCOPED_TRACE(lines[i]);
        ASSERT_TRUE(lines[i].starts_with("  sox "));
        const bool lower_rate = lines[i].find(" -r 8000 ") != std::string::npos;
        const std::string copy = stem + (lower_rate ? "-8000hz.wav" : "-pcm.wav");
        const auto mended = support::shell(lines[i]);
        ASSERT_EQ(mended.status, 0) << mended.err;
        EXPECT_EQ(support::run_romtone({copy}).status, 0) << copy;
        const auto copied = support::run_romtone_info({copy});
        EXPECT_EQ(copied.status, 0) << copy;
        EXPECT_NE(copied.out.find(" 8 bits, "), std::string::npos) << copied.out;
        // The bytes of ROM told for the copy are those romtone writes of it.
        const std::string told = bytes_told(lines[0], lower_rate ? "at 8000 Hz (" : "converts (");
        if (!told.empty()) {
            EXPECT_NE(copied.out.find(", " + told + " bytes of ROM"), std::string::npos) << copied.out;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Tools, Mending, testing::ValuesIn(refused_files), support::case_name());

// A copy at 8000 Hz of a sound romtone converts at 44100 Hz takes the bytes it says.
TEST(Mending, ACopyAt8000HzTakesTheBytesItSays)
{
    REQUIRE_TOOL("sox");
    support::scratch dir;
    ASSERT_EQ(shell_in(dir, "sox -n -r 44100 -b 16 -c 1 in.wav synth 0.37 sine 440").status, 0);
    const auto info = support::run_romtone_info({dir.path("in.wav")});
    EXPECT_EQ(info.status, 0);
    const auto lines = lines_of(info.out);
    ASSERT_EQ(lines.size(), 2u) << info.out;
    EXPECT_NE(lines[0].find(": romtone writes 16317 values, 16317 bytes of ROM; a copy at 8000 Hz (2960 bytes):"),
              std::string::npos)
        << lines[0];
    ASSERT_EQ(support::shell(lines[1]).status, 0) << lines[1];
    const auto copied = support::run_romtone_info({dir.path("in-8000hz.wav")});
    EXPECT_NE(copied.out.find(" 8000 Hz, 8 bits, 2960 frames (0.370 s): romtone writes 2960 values, 2960 bytes of ROM"),
              std::string::npos)
        << copied.out;
}

// Files that sox cannot read either get no command, and sox indeed refuses them.
TEST(Mending, NoCommandWhereSoxCannotMakeTheCopy)
{
    REQUIRE_TOOL("sox");
    const auto layout = [](uint16_t format, uint16_t channels, uint16_t bits) {
        support::wave_layout l = support::mono8("abcd");
        l.audio_format = format;
        l.channels = channels;
        l.bits_per_sample = bits;
        l.block_align = 1;
        return support::wave_bytes(l);
    };
    const struct {
        const char* name;
        std::string file;
    } files[] = {{"no channel", layout(1, 0, 8)},
                 {"MP3", layout(0x55, 1, 0)},
                 {"format 80", layout(80, 1, 8)},
                 {"float of 8 bits", layout(3, 1, 8)},
                 {"extensible without its extension", layout(0xFFFE, 1, 8)}};
    for (const auto& f : files) {
        SCOPED_TRACE(f.name);
        support::scratch dir;
        support::write_file(dir.path("in.wav"), f.file);
        const auto info = support::run_romtone_info({dir.path("in.wav")});
        EXPECT_EQ(info.status, 1);
        EXPECT_EQ(lines_of(info.out).size(), 1u) << info.out;
        EXPECT_NE(shell_in(dir, "sox in.wav -b 8 out.wav 2>/dev/null").status, 0);
    }
}

// Names chosen against the user who pastes the suggested line, each of a stereo
// file given from the folder it is in: run by dash (Debian's sh), the line makes the
// copy of that very file, beside it, and touches nothing else. Names with control
// characters get no command.
struct hostile_name {
    const char* name;
    std::string file;
    std::vector<std::string> others;  // files that the name could be taken for
    std::string copy;                 // empty: no command is printed
};

void PrintTo(const hostile_name& h, std::ostream* os) { *os << h.name; }

const hostile_name hostile_names[] = {
    {"an option", "-n.wav", {}, "-n-pcm.wav"},
    {"the sound card", "-d.wav", {}, "-d-pcm.wav"},
    {"standard input", "-", {}, "--pcm.wav"},
    {"a command", "|touch pwned;cat st.wav", {"st.wav"}, "|touch pwned;cat st-pcm.wav"},
    {"a glob", "[ab].wav", {"a.wav", "b.wav"}, "[ab]-pcm.wav"},
    {"a URL", "http:/127.0.0.1:9/x.wav", {}, "http:/127.0.0.1:9/x-pcm.wav"},
    {"command substitution", "$(touch pwned).wav", {}, "$(touch pwned)-pcm.wav"},
    {"backticks and quotes", "`touch pwned`'\"'.wav", {}, "`touch pwned`'\"'-pcm.wav"},
    {"a variable", "%PATH%$HOME.wav", {}, "%PATH%$HOME-pcm.wav"},
    {"not UTF-8", "\xff\xfe.wav", {}, "\xff\xfe-pcm.wav"},
    {"a copy that exists", "st.wav", {"st-pcm.wav"}, "st-pcm-2.wav"},
    {"a newline", "two\nlines.wav", {}, ""},
    {"an escape", "\x1b[2K\rok.wav", {}, ""},
};

class HostileName : public testing::TestWithParam<hostile_name> {};

TEST_P(HostileName, ThePastedLineMakesTheCopyOfThatFileAlone)
{
    REQUIRE_TOOL("sox");
    support::scratch dir;
    const hostile_name& h = GetParam();
    ASSERT_EQ(shell_in(dir, "sox -n -r 8000 -b 16 -c 2 made.wav synth 0.05 sine 440").status, 0);
    const std::string made = read_file(dir.path("made.wav"));
    std::filesystem::remove(dir.path("made.wav"));
    const size_t slash = h.file.rfind('/');
    if (slash != std::string::npos) std::filesystem::create_directories(dir.path(h.file.substr(0, slash)));
    support::write_file(dir.path(h.file), made);
    for (const auto& other : h.others) support::write_file(dir.path(other), "another file\n");
    const auto before = support::entries_of(dir.dir);

    std::vector<std::string> from_folder = {"-c", "cd \"$1\" && shift && exec \"$@\"", "sh", dir.dir};
    for (const auto& word : support::romtone_info_command()) from_folder.push_back(word);
    from_folder.push_back(h.file);
    const auto info = run("/bin/sh", from_folder);
    EXPECT_EQ(info.status, 1);
    const auto lines = lines_of(info.out);
    ASSERT_EQ(lines.size(), 2u) << info.out;
    if (h.copy.empty()) {
        EXPECT_EQ(lines[1], "  no command: its name holds a control character");
        return;
    }
    const auto pasted = run("/bin/sh", {"-c", "cd \"$1\" && " + lines[1], "sh", dir.dir});
    ASSERT_EQ(pasted.status, 0) << lines[1] << pasted.err;
    auto after = before;
    if (slash == std::string::npos) after.push_back(h.copy);
    std::sort(after.begin(), after.end());
    EXPECT_EQ(support::entries_of(dir.dir), after) << lines[1];
    EXPECT_EQ(read_file(dir.path(h.file)), made);
    for (const auto& other : h.others) EXPECT_EQ(read_file(dir.path(other)), "another file\n") << other;
    EXPECT_EQ(support::run_romtone({dir.path(h.copy)}).status, 0) << h.copy;
}

INSTANTIATE_TEST_SUITE_P(Names, HostileName, testing::ValuesIn(hostile_names), support::case_name());

// gcc's -pedantic reports every value above 0x7f in the signed `char` array as an
// overflow, so the pedantic build is the one of a target whose char is unsigned.
struct c_flags {
    const char* name;
    const char* flags;
};

const c_flags c_flag_sets[] = {
    {"c99 signed char", "-std=c99 -Wall -Wextra -Werror"},
    {"c89 pedantic unsigned char", "-std=c89 -pedantic-errors -Wall -Wextra -Werror -funsigned-char"},
};

void PrintTo(const c_flags& f, std::ostream* os) { *os << f.flags; }

class CompiledOutput : public testing::TestWithParam<c_flags> {};

TEST_P(CompiledOutput, HoldsEveryByteValueInOrder)
{
    support::scratch dir;
    std::string data, expected;
    for (int i = 0; i < 257; ++i) {
        const int value = i < 256 ? i : 0x80;  // 257 values: every byte, and a last line of one
        data += char(value);
        expected += std::to_string(value) + ",";
    }
    support::wave_layout layout;
    layout.data = data;
    support::write_file(dir.path("sound.wav"), support::wave_bytes(layout));
    ASSERT_EQ(support::run_romtone({dir.path("sound.wav")}).status, 0);
    ASSERT_EQ(read_file(dir.path("sound.wav.txt")), expected_text(std::vector<uint8_t>(data.begin(), data.end())));

    support::write_file(dir.path("check.c"),
                        "#include <stdio.h>\n"
                        "#include \"sound.wav.txt\"\n"
                        "static const unsigned char expected[] = {" + expected + "};\n"
                        "int main(void)\n"
                        "{\n"
                        "    unsigned long i;\n"
                        "    printf(\"%lu\\n\", (unsigned long)sizeof samplewave);\n"
                        "    if (sizeof samplewave != sizeof expected) return 2;\n"
                        "    for (i = 0; i < sizeof expected; ++i)\n"
                        "        if ((unsigned char)samplewave[i] != expected[i]) return 1;\n"
                        "    return 0;\n"
                        "}\n");
    std::vector<std::string> args;
    std::istringstream flags(GetParam().flags);
    for (std::string flag; flags >> flag;) args.push_back(flag);
    args.insert(args.end(), {"-o", dir.path("check"), dir.path("check.c")});
    const auto compiled = run(C_COMPILER, args);
    ASSERT_EQ(compiled.status, 0) << compiled.out << compiled.err;
    EXPECT_EQ(compiled.err, "");

    const auto checked = run(dir.path("check"), {});
    EXPECT_EQ(checked.out, "257\n");
    EXPECT_EQ(checked.status, 0);
}

INSTANTIATE_TEST_SUITE_P(Flags, CompiledOutput, testing::ValuesIn(c_flag_sets), support::case_name());

// The text compiled for a microcontroller and for Windows by their cross compilers:
// the array's section of the object file holds each value as one byte, in order, and
// nothing else but the zeros that pad a section of a Windows object to its alignment.
struct target_compiler {
    const char* name;
    const char* compiler;
    const char* flags;
    const char* objcopy;
    const char* section;
};

const target_compiler target_compilers[] = {
    {"Cortex-M0", "arm-none-eabi-gcc", "-mcpu=cortex-m0 -mthumb -Os -std=c99 -pedantic-errors -Wall -Wextra -Werror",
     "arm-none-eabi-objcopy", ".rodata"},
    {"Windows x86-64", "x86_64-w64-mingw32-gcc", "-Os -std=c99 -pedantic-errors -Wall -Wextra -Werror -funsigned-char",
     "x86_64-w64-mingw32-objcopy", ".rdata"},
};

void PrintTo(const target_compiler& c, std::ostream* os) { *os << c.name; }

class CompiledForATarget : public testing::TestWithParam<target_compiler> {};

TEST_P(CompiledForATarget, TheArraySectionHoldsEveryByteValueInOrder)
{
    REQUIRE_TOOL(GetParam().compiler);
    support::scratch dir;
    std::string data;
    for (int i = 0; i < 257; ++i) data += char(i < 256 ? i : 0x80);
    support::wave_layout layout;
    layout.data = data;
    support::write_file(dir.path("sound.wav"), support::wave_bytes(layout));
    ASSERT_EQ(support::run_romtone({dir.path("sound.wav")}).status, 0);
    ASSERT_EQ(read_file(dir.path("sound.wav.txt")), expected_text(std::vector<uint8_t>(data.begin(), data.end())));

    support::write_file(dir.path("sound.c"), "#include \"sound.wav.txt\"\n");
    std::vector<std::string> args = {GetParam().compiler};
    std::istringstream flags(GetParam().flags);
    for (std::string flag; flags >> flag;) args.push_back(flag);
    args.insert(args.end(), {"-c", "-o", dir.path("sound.o"), dir.path("sound.c")});
    const auto compiled = tool(args);
    ASSERT_EQ(compiled.status, 0) << compiled.out << compiled.err;
    EXPECT_EQ(compiled.err, "");
    const auto copied = tool({GetParam().objcopy, "-O", "binary", "--only-section=" + std::string(GetParam().section),
                              dir.path("sound.o"), dir.path("section.bin")});
    ASSERT_EQ(copied.status, 0) << copied.err;
    const std::string section = read_file(dir.path("section.bin"));
    ASSERT_GE(section.size(), data.size());
    EXPECT_EQ(hex(section.substr(0, data.size())), hex(data));
    EXPECT_EQ(section.substr(data.size()), std::string(section.size() - data.size(), '\0'));
    EXPECT_LT(section.size() - data.size(), 32u);  // x86-64 aligns a large array to 32 bytes
}

INSTANTIATE_TEST_SUITE_P(Compilers, CompiledForATarget, testing::ValuesIn(target_compilers), support::case_name());

struct written_file {
    const char* name;
    uint16_t bits;
    uint16_t channels;
    uint32_t sample_rate;
    uint32_t declared_frames = 1000;  // given to wave_open_write; 1000 are written
};

const written_file written_files[] = {
    {"8 bits mono", 8, 1, 8000},
    {"16 bits mono", 16, 1, 22050},
    {"24 bits mono", 24, 1, 44100},
    {"32 bits mono", 32, 1, 48000},
    {"16 bits stereo", 16, 2, 11025},
    {"fewer frames than declared", 16, 2, 8000, 1500},
    {"more frames than declared", 8, 1, 8000, 10},
};

void PrintTo(const written_file& f, std::ostream* os) { *os << f.name; }

const uint32_t written_frames = 1000;

// The extremes and the byte borders first, then pseudo-random samples.
std::vector<int16_t> samples_to_write(size_t count)
{
    std::vector<int16_t> samples = {-32768, -32767, -257, -256, -255, -129, -128, -1, 0, 1, 127, 128, 255, 256, 32767};
    for (uint32_t x = 12345; samples.size() < count;) {
        x = x * 1103515245u + 12345u;
        samples.push_back(int16_t(x >> 16));
    }
    samples.resize(count);
    return samples;
}

// The sample bytes a reader should find: 8 bits unsigned from the high byte; wider
// little-endian, the 16-bit sample in the two most significant bytes, zeros below.
std::string bytes_in_file(const std::vector<int16_t>& samples, uint16_t bits)
{
    std::string bytes;
    for (int16_t sample : samples) {
        const auto u = uint16_t(sample);
        if (bits == 8) {
            bytes += char((u >> 8 & 0xFF) ^ 0x80);
        } else {
            bytes.append(bits / 8 - 2u, '\0');
            bytes += {char(u & 0xFF), char(u >> 8)};
        }
    }
    return bytes;
}

class WrittenFile : public testing::TestWithParam<written_file> {
protected:
    void SetUp() override
    {
        const auto& f = GetParam();
        samples = samples_to_write(written_frames * f.channels);
        ASSERT_EQ(wave_open_write(path.c_str(), {f.sample_rate, f.bits, f.declared_frames, f.channels}), 1);
        wave_write_samples(samples.data(), int(samples.size()));
        ASSERT_EQ(wave_close_write(), 1);
    }
    support::scratch dir;
    const std::string path = dir.path("out.wav");
    std::vector<int16_t> samples;
};

TEST_P(WrittenFile, ReadByPythonWave)
{
    const auto& f = GetParam();
    const auto python = tool({"python3", "-c",
                              "import sys, wave\n"
                              "w = wave.open(sys.argv[1], 'rb')\n"
                              "print(w.getframerate(), w.getnchannels(), w.getsampwidth(), w.getnframes())\n"
                              "print(w.readframes(w.getnframes()).hex())\n",
                              path});
    ASSERT_EQ(python.status, 0) << python.err;
    const std::string shape = std::to_string(f.sample_rate) + " " + std::to_string(f.channels) + " " +
                              std::to_string(f.bits / 8) + " " + std::to_string(written_frames) + "\n";
    EXPECT_EQ(python.out, shape + hex(bytes_in_file(samples, f.bits)) + "\n");
}

TEST_P(WrittenFile, ReadBySox)
{
    REQUIRE_TOOL("sox");
    const auto& f = GetParam();
    const std::pair<const char*, std::string> facts[] = {
        {"-r", std::to_string(f.sample_rate)},
        {"-c", std::to_string(f.channels)},
        {"-b", std::to_string(f.bits)},
        {"-p", std::to_string(f.bits)},
        {"-s", std::to_string(written_frames)},
        {"-e", f.bits == 8 ? "Unsigned Integer PCM" : "Signed Integer PCM"},
    };
    for (const auto& [option, value] : facts) {
        const auto info = tool({"sox", "--i", option, path});
        EXPECT_EQ(info.out, value + "\n") << option;
        EXPECT_EQ(info.err, "") << option;
    }
    // sox keeps the file's encoding for raw output and warns about a header that disagrees with the data.
    const auto raw = tool({"sox", path, "-t", "raw", "-"});
    EXPECT_EQ(raw.status, 0);
    EXPECT_EQ(raw.err, "");
    EXPECT_EQ(hex(raw.out), hex(bytes_in_file(samples, f.bits)));
}

INSTANTIATE_TEST_SUITE_P(Writer, WrittenFile, testing::ValuesIn(written_files), support::case_name());

}  // namespace
