// romtone-sounds through the real binary: romtone's text in each sound's C file,
// the header and the table, what each part of a run writes, files left alone when
// they would not change, and every refusal before anything is written.
#include <filesystem>
#include <map>

#include <gtest/gtest.h>

#include "sound_messages.h"
#include "support.h"

using support::expected_text;
using support::mono8;
using support::read_file;
using support::run_romtone_sounds;
using support::wave_bytes;
using support::wave_layout;
using support::with_line_end;

namespace {

// The text romtone writes for values, its array named id.
std::string renamed_text(const std::vector<uint8_t>& values, const std::string& id)
{
    std::string text = expected_text(values);
    const std::string declaration = "const char samplewave[]";
    return text.replace(text.find(declaration), declaration.size(), "const char " + id + "[]");
}

// A file that ends with suffix: what comes before it.
std::string before_suffix(const std::string& file, const std::string& suffix)
{
    if (file.size() < suffix.size() || file.compare(file.size() - suffix.size(), suffix.size(), suffix) != 0)
        return "<does not end with " + suffix + ">";
    return file.substr(0, file.size() - suffix.size());
}

// Sounds beside each other in a scratch folder: a.wav (8 bits, 8000 Hz) and b.wav
// (16 bits, 44100 Hz), whose texts are known.
struct two_sounds {
    two_sounds()
    {
        support::write_file(dir.path("a.wav"), wave_bytes(mono8(std::string("\x00\x7f\x80\xff", 4))));
        wave_layout wide;
        wide.bits_per_sample = 16;
        wide.sample_rate = 44100;
        wide.data = std::string("\x00\x80\xff\xff\x00\x00\x00\x01\xff\x7f", 10);
        support::write_file(dir.path("b.wav"), wave_bytes(wide));
    }
    const std::vector<uint8_t> a_values = {0x00, 0x7f, 0x80, 0xff};
    const std::vector<uint8_t> b_values = {0x00, 0x7f, 0x80, 0x81, 0xff};
    support::scratch dir;
};

TEST(Sounds, EachCFileHoldsRomtonesTextRenamedThenItsLengthAndRate)
{
    two_sounds sounds;
    const std::string out = sounds.dir.path("out");
    const auto result = run_romtone_sounds({"--section", ".progmem.data", out, sounds.dir.path("a.wav"),
                                            "tone=" + sounds.dir.path("b.wav")});
    ASSERT_EQ(result.out, "");
    ASSERT_EQ(result.status, 0);
    EXPECT_EQ(support::entries_of(out), (std::vector<std::string>{"a_wav.c", "sounds.c", "sounds.h", "tone.c"}));

    const struct {
        std::string id;
        std::vector<uint8_t> values;
        const char* rate;
    } written[] = {{"a_wav", sounds.a_values, "8000"}, {"tone", sounds.b_values, "44100"}};
    for (const auto& sound : written) {
        const std::string file = read_file(out + "/" + sound.id + ".c");
        const std::string suffix = with_line_end("const unsigned int " + sound.id + "_len = sizeof " + sound.id +
                                                 ";\nconst unsigned long " + sound.id + "_rate = " + sound.rate + "UL;\n");
        const std::string head = before_suffix(before_suffix(file, suffix), renamed_text(sound.values, sound.id));
        // The array goes into the section: the attribute stands right before the text.
        EXPECT_EQ(before_suffix(head, with_line_end("__attribute__((section(\".progmem.data\")))\n")).find("<does"),
                  std::string::npos)
            << file;
    }
    const std::string header = read_file(out + "/sounds.h");
    const std::string a_declared = with_line_end("extern const char a_wav[];\nextern const unsigned int a_wav_len;\n"
                                                 "extern const unsigned long a_wav_rate;\n");
    const std::string tone_declared = with_line_end("extern const char tone[];\nextern const unsigned int tone_len;\n"
                                                    "extern const unsigned long tone_rate;\n");
    ASSERT_NE(header.find(a_declared), std::string::npos) << header;
    EXPECT_GT(header.find(tone_declared), header.find(a_declared)) << header;
    EXPECT_NE(header.find("extern \"C\""), std::string::npos);
    EXPECT_NE(read_file(out + "/sounds.c").find(with_line_end("    {a_wav, &a_wav_len, &a_wav_rate},\n"
                                                              "    {tone, &tone_len, &tone_rate},\n};\n")),
              std::string::npos);
}

TEST(Sounds, EachPartOfARunWritesItsOwnFiles)
{
    two_sounds sounds;
    const std::string a = sounds.dir.path("a.wav");
    const std::string missing = sounds.dir.path("missing.wav");
    const struct {
        std::vector<std::string> options;
        std::vector<std::string> sounds;
        std::vector<std::string> written;
    } parts[] = {
        {{"--check"}, {a, missing}, {}},
        {{"--header-only", "--header", "my-sounds.h"}, {a, missing}, {"my-sounds.h", "my_sounds.c"}},
        {{"--no-header"}, {a}, {"a_wav.c"}},
        {{"--text"}, {a}, {"a_wav.txt"}},
    };
    for (const auto& part : parts) {
        const std::string out = sounds.dir.path("out");
        std::filesystem::remove_all(support::fs_path(out));
        std::vector<std::string> args = part.options;
        args.push_back(out);
        args.insert(args.end(), part.sounds.begin(), part.sounds.end());
        const auto result = run_romtone_sounds(args);
        EXPECT_EQ(result.status, 0) << part.options[0] << ": " << result.out;
        EXPECT_EQ(support::exists(out) ? support::entries_of(out) : std::vector<std::string>{}, part.written)
            << part.options[0];
    }
    // --text is romtone's own text, the array samplewave.
    EXPECT_EQ(read_file(sounds.dir.path("out/a_wav.txt")), expected_text(sounds.a_values));
}

TEST(Sounds, ArgumentsComeFromAFileOneALine)
{
    two_sounds sounds;
    const std::string out = sounds.dir.path("out");
    std::filesystem::rename(support::fs_path(sounds.dir.path("b.wav")), support::fs_path(sounds.dir.path("b=c d.wav")));
    // Line ends of either kind; a path that holds "=" is given with its folder.
    support::write_file(sounds.dir.path("args"), "x=" + sounds.dir.path("a.wav") + "\r\n" + sounds.dir.path("b=c d.wav") + "\n");
    const auto result = run_romtone_sounds({out, "@" + sounds.dir.path("args")});
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(support::entries_of(out), (std::vector<std::string>{"b_c_d_wav.c", "sounds.c", "sounds.h", "x.c"}));
}

TEST(Sounds, AFileThatWouldNotChangeIsLeftAsItWas)
{
    two_sounds sounds;
    const std::string out = sounds.dir.path("out");
    const std::vector<std::string> args = {out, sounds.dir.path("a.wav"), sounds.dir.path("b.wav")};
    ASSERT_EQ(run_romtone_sounds(args).status, 0);
    // Each file's time set long ago, as the file system keeps it (to its own precision).
    std::map<std::string, std::filesystem::file_time_type> set_times;
    const auto long_ago = std::filesystem::file_time_type::clock::now() - std::chrono::hours(24 * 365);
    for (const auto& name : support::entries_of(out)) {
        const auto path = support::fs_path(out + "/" + name);
        std::filesystem::last_write_time(path, long_ago);
        set_times[name] = std::filesystem::last_write_time(path);
    }

    support::write_file(sounds.dir.path("a.wav"), wave_bytes(mono8("xyz")));
    ASSERT_EQ(run_romtone_sounds(args).status, 0);
    for (const auto& name : support::entries_of(out)) {
        const bool rewritten = std::filesystem::last_write_time(support::fs_path(out + "/" + name)) != set_times[name];
        EXPECT_EQ(rewritten, name == "a_wav.c") << name;
    }
    EXPECT_NE(read_file(out + "/a_wav.c").find(renamed_text({'x', 'y', 'z'}, "a_wav")), std::string::npos);
}

struct refusal_case {
    std::string name;
    std::vector<std::string> args;  // $ stands for the scratch folder
    std::string line;               // the first line printed, $ for the scratch folder
};

class SoundsRefusal : public testing::TestWithParam<refusal_case> {};

// Made of a.wav, b.wav and a few files of their own: "stereo.wav", "silent.wav" (0 Hz),
// "int" and "A.wav". Nothing is written for any, the good sounds given first included.
TEST_P(SoundsRefusal, SaysWhyNamingTheSoundAndWritesNothing)
{
    two_sounds sounds;
    wave_layout stereo = mono8("abcd");
    stereo.channels = 2;
    support::write_file(sounds.dir.path("stereo.wav"), wave_bytes(stereo));
    wave_layout silent = mono8("ab");
    silent.sample_rate = 0;
    support::write_file(sounds.dir.path("silent.wav"), wave_bytes(silent));
    support::write_file(sounds.dir.path("int"), wave_bytes(mono8("a")));
    support::write_file(sounds.dir.path("A.wav"), wave_bytes(mono8("a")));
    const auto in_scratch = [&](std::string text) {
        for (size_t at = text.find('$'); at != std::string::npos; at = text.find('$', at + sounds.dir.dir.size()))
            text.replace(at, 1, sounds.dir.dir);
        return text;
    };
    std::vector<std::string> args;
    for (const auto& arg : GetParam().args) args.push_back(in_scratch(arg));
    const auto result = run_romtone_sounds(args);
    EXPECT_EQ(result.out.substr(0, result.out.find('\n') + 1), with_line_end(in_scratch(GetParam().line)));
    EXPECT_EQ(result.status, 1);
    EXPECT_FALSE(support::exists(sounds.dir.path("out")));
}

std::vector<refusal_case> sounds_refusals()
{
    return {
        {"no sound", {"$/out"}, message_sounds_usage},
        {"an unknown option", {"--sections", "x", "$/out", "$/a.wav"}, message_sounds_usage},
        {"not an identifier", {"$/out", "9lives=$/a.wav"}, "the name \"9lives\" of the sound $/a.wav is not a C identifier\n"},
        {"a keyword from the file name", {"$/out", "$/int"}, "the name \"int\" of the sound $/int is a keyword of C or C++\n"},
        {"a given keyword", {"$/out", "class=$/a.wav"}, "the name \"class\" of the sound $/a.wav is a keyword of C or C++\n"},
        {"reserved with two underscores", {"$/out", "__x=$/a.wav"},
         "the name \"__x\" of the sound $/a.wav is reserved in C and C++ (it starts with \"__\" or with \"_\" and a capital)\n"},
        {"reserved with a capital", {"$/out", "_X=$/a.wav"},
         "the name \"_X\" of the sound $/a.wav is reserved in C and C++ (it starts with \"__\" or with \"_\" and a capital)\n"},
        {"one name twice", {"$/out", "x=$/a.wav", "x=$/b.wav"}, "the sounds $/a.wav and $/b.wav would both give the name x\n"},
        {"a length's name", {"$/out", "x=$/a.wav", "x_len=$/b.wav"},
         "the sounds $/a.wav and $/b.wav would both give the name x_len\n"},
        {"names that differ in case", {"$/out", "$/a.wav", "$/A.wav"},
         "the sounds $/a.wav and $/A.wav give the names a_wav and A_wav, which differ only in case: one file on Windows and macOS\n"},
        {"the table's name", {"--header", "t.h", "$/out", "t_count=$/a.wav"},
         "the sound $/a.wav would give the name t_count, which the table of t.h takes\n"},
        {"a header with no table name", {"--header", "int.h", "$/out", "$/a.wav"},
         "the header's name int.h gives the table the name \"int\", which is not a C identifier or is a keyword\n"},
        {"a stereo sound after a good one", {"$/out", "$/a.wav", "$/stereo.wav"}, message_not_single},
        {"a missing sound", {"$/out", "$/a.wav", "$/missing.wav"}, message_not_normal},
        {"a sound of 0 Hz", {"$/out", "$/a.wav", "$/silent.wav"},
         "the sound $/silent.wav has a sample rate of 0 Hz, which no player can play\n"},
        {"a section with a quote", {"--section", "a\"b", "$/out", "$/a.wav"},
         "the section name \"a\"b\" holds a quote, a backslash or a line end\n"},
        {"a missing argument file", {"$/out", "@$/none"}, "can't read the argument file $/none\n"},
    };
}

INSTANTIATE_TEST_SUITE_P(Arguments, SoundsRefusal, testing::ValuesIn(sounds_refusals()), support::case_name());

TEST(Sounds, ASoundRomtoneRefusesGetsRomtonesMessageThenRomtoneInfosLine)
{
    two_sounds sounds;
    wave_layout stereo = mono8("abcd");
    stereo.channels = 2;
    const std::string path = sounds.dir.path("stereo.wav");
    support::write_file(path, wave_bytes(stereo));
    const auto result = run_romtone_sounds({sounds.dir.path("out"), path});
    const std::string lines = with_line_end(std::string(message_not_single) + path + ": 2 channels; romtone converts mono files only");
    EXPECT_EQ(result.out.substr(0, lines.size()), lines);
    EXPECT_EQ(result.status, 1);
}

}  // namespace
