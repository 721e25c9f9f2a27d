// romtone-sounds through the real binary: romtone's text in each sound's C file,
// the header and the table, what each part of a run writes, files left alone when
// they would not change, and every refusal before anything is written.
#include <algorithm>
#include <filesystem>
#include <map>

#include <gtest/gtest.h>

#include "c_array.h"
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
    const std::string declaration = std::string("const char ") + c_array_name + "[]";
    return text.replace(text.find(declaration), declaration.size(), "const char " + id + "[]");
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
    EXPECT_EQ(support::entries_of(out), (std::vector<std::string>{"a_wav.c", "romtone-sounds.list", "sounds.c", "sounds.h", "tone.c"}));

    const struct {
        std::string id;
        std::vector<uint8_t> values;
        const char* rate;
    } written[] = {{"a_wav", sounds.a_values, "8000"}, {"tone", sounds.b_values, "44100"}};
    for (const auto& sound : written) {
        const std::string file = read_file(out + "/" + sound.id + ".c");
        // The array goes into the section: the attribute stands right before the text.
        const std::string end = with_line_end("__attribute__((section(\".progmem.data\")))\n") +
                                renamed_text(sound.values, sound.id) +
                                with_line_end("const unsigned int " + sound.id + "_len = sizeof " + sound.id +
                                              ";\nconst unsigned long " + sound.id + "_rate = " + sound.rate + "UL;\n" +
                                              "const unsigned char " + sound.id + "_codec = 0;\nconst unsigned long " +
                                              sound.id + "_samples = sizeof " + sound.id + ";\n");
        EXPECT_TRUE(file.ends_with(end)) << file;
    }
    const std::string header = read_file(out + "/sounds.h");
    const std::string a_declared = with_line_end("extern const char a_wav[];\nextern const unsigned int a_wav_len;\n"
                                                 "extern const unsigned long a_wav_rate;\nextern const unsigned char "
                                                 "a_wav_codec;\nextern const unsigned long a_wav_samples;\n");
    const std::string tone_declared = with_line_end("extern const char tone[];\nextern const unsigned int tone_len;\n"
                                                    "extern const unsigned long tone_rate;\nextern const unsigned char "
                                                    "tone_codec;\nextern const unsigned long tone_samples;\n");
    ASSERT_NE(header.find(a_declared), std::string::npos) << header;
    EXPECT_GT(header.find(tone_declared), header.find(a_declared)) << header;
    EXPECT_NE(header.find("extern \"C\""), std::string::npos);
    EXPECT_NE(read_file(out + "/sounds.c")
                  .find(with_line_end("    {a_wav, &a_wav_len, &a_wav_rate, &a_wav_codec, &a_wav_samples, 0},\n"
                                      "    {tone, &tone_len, &tone_rate, &tone_codec, &tone_samples, 0},\n};\n")),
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
    const std::string out = sounds.dir.path("out"), a = sounds.dir.path("a.wav"), b = sounds.dir.path("b=c d.wav");
    const std::string args = sounds.dir.path("args");
    std::filesystem::rename(support::fs_path(sounds.dir.path("b.wav")), support::fs_path(b));
    // Line ends of either kind; a path that holds "=" is given with its folder.
    support::write_file(args, "x=" + a + "\r\n" + b + "\n");
    const auto result = run_romtone_sounds({out, "@" + args});
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(support::entries_of(out), (std::vector<std::string>{"b_c_d_wav.c", "romtone-sounds.list", "sounds.c", "sounds.h", "x.c"}));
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
        // The folder's list holds the new file's digest.
        EXPECT_EQ(rewritten, name == "a_wav.c" || name == "romtone-sounds.list") << name;
    }
    EXPECT_NE(read_file(out + "/a_wav.c").find(renamed_text({'x', 'y', 'z'}, "a_wav")), std::string::npos);
}

// The paths a refusal is made of, in the scratch folder of two_sounds: the output
// folder, a.wav and b.wav, the few files of the refusals' own (a file that no reader
// takes for a sound, a sound of 0 Hz, a sound named int, one named A.wav, one of
// 40000 bytes at 8000 Hz), files that are not there, and the folder of previews.
struct refusal_paths {
    std::string out, a, b, unread, silent, int_file, capital_a, long_sound, missing, none, preview;
};

// What a refusal gives romtone-sounds, and the first line it prints.
struct refused_run {
    std::vector<std::string> args;
    std::string line;
};

struct refusal_case {
    std::string name;
    refused_run (*run)(const refusal_paths&);
};

void PrintTo(const refusal_case& c, std::ostream* os) { *os << c.name; }

class SoundsRefusal : public testing::TestWithParam<refusal_case> {};

// Nothing is written for any, the good sounds given first included.
TEST_P(SoundsRefusal, SaysWhyNamingTheSoundAndWritesNothing)
{
    two_sounds sounds;
    const auto path = [&](const char* name) { return sounds.dir.path(name); };
    const refusal_paths paths = {path("out"),  path("a.wav"),    path("b.wav"),       path("unread.wav"),
                                 path("silent.wav"), path("int"), path("A.wav"), path("long.wav"),
                                 path("missing.wav"), path("none"), path("preview")};
    support::write_file(paths.unread, "no sound at all");
    support::write_file(paths.long_sound, wave_bytes(mono8(std::string(40000, 'x'))));
    wave_layout silent = mono8("ab");
    silent.sample_rate = 0;
    support::write_file(paths.silent, wave_bytes(silent));
    support::write_file(paths.int_file, wave_bytes(mono8("a")));
    support::write_file(paths.capital_a, wave_bytes(mono8("a")));
    const refused_run run = GetParam().run(paths);
    const auto result = run_romtone_sounds(run.args);
    EXPECT_EQ(result.err.substr(0, result.err.find('\n') + 1), with_line_end(run.line));
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.status, 1);
    EXPECT_FALSE(support::exists(paths.out));
    EXPECT_FALSE(support::exists(paths.preview));
}

std::vector<refusal_case> sounds_refusals()
{
    using paths = const refusal_paths&;
    return {
        {"no sound", [](paths p) -> refused_run { return {{p.out}, message_sounds_usage}; }},
        {"an unknown option", [](paths p) -> refused_run { return {{"--sections", "x", p.out, p.a}, message_sounds_usage}; }},
        {"not an identifier", [](paths p) -> refused_run {
             return {{p.out, "9lives=" + p.a}, "the name \"9lives\" of the sound " + p.a + " is not a C identifier\n"};
         }},
        {"a keyword from the file name", [](paths p) -> refused_run {
             return {{p.out, p.int_file}, "the name \"int\" of the sound " + p.int_file + " is a keyword of C or C++\n"};
         }},
        {"a given keyword", [](paths p) -> refused_run {
             return {{p.out, "class=" + p.a}, "the name \"class\" of the sound " + p.a + " is a keyword of C or C++\n"};
         }},
        {"reserved with two underscores", [](paths p) -> refused_run {
             return {{p.out, "__x=" + p.a}, "the name \"__x\" of the sound " + p.a +
                                                " is reserved in C and C++ (it starts with \"__\" or with \"_\" and a capital)\n"};
         }},
        {"reserved with a capital", [](paths p) -> refused_run {
             return {{p.out, "_X=" + p.a}, "the name \"_X\" of the sound " + p.a +
                                               " is reserved in C and C++ (it starts with \"__\" or with \"_\" and a capital)\n"};
         }},
        {"one name twice", [](paths p) -> refused_run {
             return {{p.out, "x=" + p.a, "x=" + p.b}, "the sounds " + p.a + " and " + p.b + " would both give the name x\n"};
         }},
        {"a length's name", [](paths p) -> refused_run {
             return {{p.out, "x=" + p.a, "x_len=" + p.b},
                     "the sounds " + p.a + " and " + p.b + " would both give the name x_len\n"};
         }},
        {"a number of samples' name", [](paths p) -> refused_run {
             return {{p.out, "x_samples=" + p.a, "x=" + p.b},
                     "the sounds " + p.a + " and " + p.b + " would both give the name x_samples\n"};
         }},
        {"names that differ in case", [](paths p) -> refused_run {
             return {{p.out, p.a, p.capital_a}, "the sounds " + p.a + " and " + p.capital_a +
                                                    " give the names a_wav and A_wav, which differ only in case: one file on "
                                                    "Windows and macOS\n"};
         }},
        {"the table's name", [](paths p) -> refused_run {
             return {{"--header", "t.h", p.out, "t_count=" + p.a},
                     "the sound " + p.a + " would give the name t_count, which the table of t.h takes\n"};
         }},
        {"a header with no table name", [](paths p) -> refused_run {
             return {{"--header", "int.h", p.out, p.a},
                     "the header's name int.h gives the table the name \"int\", which is a keyword of C or C++\n"};
         }},
        {"a file no reader takes after a good one", [](paths p) -> refused_run {
             return {{p.out, p.a, p.unread}, message_not_normal};
         }},
        {"a missing sound", [](paths p) -> refused_run { return {{p.out, p.a, p.missing}, message_not_normal}; }},
        {"a sound of 0 Hz", [](paths p) -> refused_run {
             return {{p.out, p.a, p.silent}, "the sound " + p.silent + " has a sample rate of 0 Hz, which no player can play\n"};
         }},
        {"a section with a quote", [](paths p) -> refused_run {
             return {{"--section", "a\"b", p.out, p.a},
                     "the section name \"a\"b\" is not a name: it may hold only letters, digits, dots, underscores and "
                     "dollar signs, and at least one\n"};
         }},
        {"an unknown codec", [](paths p) -> refused_run {
             return {{"--codec", "adpcm", p.out, p.a}, "the codec \"adpcm\" is not one romtone-sounds writes: pcm "
                                                       "(romtone's 8-bit values) or ima (4-bit IMA ADPCM)\n"};
         }},
        {"a codec not given", [](paths) -> refused_run { return {{"--codec"}, message_sounds_usage}; }},
        {"an unknown board", [](paths p) -> refused_run {
             return {{"--board", "due", p.out, p.a},
                     "the board \"due\" is not one romtone knows: uno, nano, mega, leonardo or pico\n"};
         }},
        {"a firmware with no board", [](paths p) -> refused_run {
             return {{"--firmware", "a.hex", p.a}, "--firmware writes a board's firmware: it needs --board uno, nano, mega or pico\n"};
         }},
        {"a firmware for a board with no player", [](paths p) -> refused_run {
             return {{"--board", "leonardo", "--firmware", "a.hex", p.a},
                     "romtone has no firmware for the leonardo: --firmware takes --board uno, nano, mega or pico\n"};
         }},
        {"a firmware of another kind of file", [](paths p) -> refused_run {
             return {{"--board", "mega", "--firmware", "a.uf2", p.a}, "the mega loads a file FILE.hex: --firmware takes no \"a.uf2\"\n"};
         }},
        {"a firmware with a library's option", [](paths p) -> refused_run {
             return {{"--board", "uno", "--firmware", "a.hex", "--far", p.a},
                     "--firmware writes one file, the firmware: it takes no DIR, --section, --far, --header, --text, "
                     "--no-header, --header-only, --check or --preview\n"};
         }},
        {"a firmware with no sound", [](paths) -> refused_run {
             return {{"--board", "uno", "--firmware", "a.hex"}, sounds_firmware_usage};
         }},
        {"--fit board with no board", [](paths p) -> refused_run {
             return {{"--fit", "board", p.out, p.a},
                     "--fit board fits the sounds to a board: give --board uno, nano, mega, leonardo or pico with it\n"};
         }},
        {"--fit board with --rate", [](paths p) -> refused_run {
             return {{"--board", "uno", "--firmware", "a.hex", "--fit", "board", "--rate", "8000", p.a},
                     "--rate and --fit both set the rate: give one of them\n"};
         }},
        {"IMA ADPCM as romtone's text", [](paths p) -> refused_run {
             return {{"--text", "--codec", "ima", p.out, p.a},
                     "--text writes romtone's text, which holds 8-bit values: it takes no --codec ima\n"};
         }},
        {"a rate that is no number", [](paths p) -> refused_run {
             return {{"--rate", "8k", p.out, p.a}, "--rate takes a rate in Hz, a whole number from 1000 to 488281, not \"8k\"\n"};
         }},
        {"a gain past 100 dB", [](paths p) -> refused_run {
             return {{"--gain", "101", p.out, p.a}, "--gain takes a gain in dB, a number from -100 to 100, not \"101\"\n"};
         }},
        {"a fit of no bytes", [](paths p) -> refused_run {
             return {{"--fit", "0", p.out, p.a}, "--fit takes a number of bytes, a whole number from 1 up, not \"0\"\n"};
         }},
        {"--rate with --fit", [](paths p) -> refused_run {
             return {{"--rate", "8000", "--fit", "100", p.out, p.a}, sounds_rate_with_fit};
         }},
        {"--normalize with --gain", [](paths p) -> refused_run {
             return {{"--normalize", "--gain", "3", p.out, p.a}, sounds_gain_with_normalize};
         }},
        {"--far with --section", [](paths p) -> refused_run {
             return {{"--far", "--section", ".progmem.data", p.out, p.a}, sounds_far_with_text_or_section};
         }},
        {"--far with --text", [](paths p) -> refused_run {
             return {{"--text", "--far", p.out, p.a}, sounds_far_with_text_or_section};
         }},
        {"a far sound's part", [](paths p) -> refused_run {
             return {{"--far", p.out, "x=" + p.a, "x_part0=" + p.b},
                     "the sounds " + p.a + " and " + p.b + " would both give the name x_part0\n"};
         }},
        {"--text with --preview", [](paths p) -> refused_run {
             return {{"--text", "--preview", p.preview, p.out, p.a}, sounds_text_with_shaping};
         }},
        {"a fit below 4000 Hz", [](paths p) -> refused_run {
             // b.wav and long.wav: 5 values at 44100 Hz and 40000 at 8000 Hz, 1 and 20000 at 4000 Hz.
             return {{"--fit", "20000", "--preview", p.preview, p.out, p.b, p.long_sound},
                     "the sounds take 20001 bytes at 4000 Hz, the lowest rate --fit goes to (below it speech is no "
                     "longer understood), more than the 20000 bytes given\n"};
         }},
        {"a sound past what AVR's flash holds in one object", [](paths p) -> refused_run {
             return {{"--section", ".progmem.data", "--preview", p.preview, p.out, p.a, p.long_sound},
                     "the sound " + p.long_sound + " would take 40000 bytes at 8000 Hz, more than the 32767 that "
                     "avr-gcc allows one object in .progmem.data: at 6553 Hz it fits\n"};
         }},
        {"a missing argument file", [](paths p) -> refused_run {
             return {{p.out, "@" + p.none}, "can't read the argument file " + p.none + ": no such file or directory\n"};
         }},
    };
}

INSTANTIATE_TEST_SUITE_P(Arguments, SoundsRefusal, testing::ValuesIn(sounds_refusals()), support::case_name());

// The refusals of the fit, the section's limit and the shaping options leave a folder
// of an earlier run as it was, byte for byte, and make no previews.
TEST(Sounds, TheFitsRefusalsLeaveAnEarlierRunsFolderAsItWas)
{
    two_sounds sounds;
    const std::string out = sounds.dir.path("out"), preview = sounds.dir.path("preview");
    const std::string a = sounds.dir.path("a.wav"), b = sounds.dir.path("b.wav"), long_sound = sounds.dir.path("long.wav");
    // 70000 values at 8000 Hz: 35000 even at the fit's lowest 4000 Hz, past one object's 32767.
    support::write_file(long_sound, wave_bytes(mono8(std::string(70000, 'x'))));
    ASSERT_EQ(run_romtone_sounds({out, a, b}).status, 0);
    const auto snapshot = [&] {
        std::map<std::string, std::string> files;
        for (const std::string& name : support::entries_of(out)) files[name] = read_file(out + "/" + name);
        return files;
    };
    const auto before = snapshot();
    const std::vector<std::string> refused[] = {
        {"--fit", "2", "--preview", preview, out, a, b},
        {"--fit", "100", "--rate", "8000", out, a, b},
        {"--section", ".progmem.data", "--preview", preview, out, a, long_sound},
        {"--section", ".progmem.data", "--fit", "1000000", "--preview", preview, out, a, long_sound},
    };
    for (const auto& args : refused) {
        const auto result = run_romtone_sounds(args);
        EXPECT_EQ(result.status, 1) << args[0] << " " << args[1] << ": " << result.out;
        EXPECT_EQ(snapshot(), before) << args[0] << " " << args[1];
        EXPECT_FALSE(support::exists(preview)) << args[0] << " " << args[1];
    }
}

// The fit keeps one object's limit in .progmem.data: 40000 values at 8000 Hz fit a
// large budget at 6553 Hz, the highest rate at which they take at most 32767 bytes
// (32767 / 40000 * 8000 = 6553.4), 40000 * 6553 / 8000 = 32765 of them, where the
// section's check would refuse a higher one.
TEST(Sounds, TheFitKeepsTheSectionsLimitOfOneObject)
{
    support::scratch dir;
    const std::string sound = dir.path("long.wav");
    support::write_file(sound, wave_bytes(mono8(std::string(40000, 'x'))));
    const auto result = run_romtone_sounds({"--section", ".progmem.data", "--fit", "1000000", dir.path("out"), sound});
    EXPECT_EQ(result.status, 0) << result.out;
    EXPECT_NE(result.out.find("the sounds fit at 6553 Hz: 32765 of the 1000000 bytes given"), std::string::npos)
        << result.out;
}

// A fit refused at 4000 Hz names the rate at which IMA ADPCM fits the same sounds, and
// that is the rate --codec ima then fits them at.
TEST(Sounds, TheFitsRefusalNamesTheRateOfImaAdpcm)
{
    support::scratch dir;
    const std::string sound = dir.path("long.wav");
    support::write_file(sound, wave_bytes(mono8(std::string(80000, 'x'))));
    const auto refused = run_romtone_sounds({"--fit", "30000", dir.path("out"), sound});
    EXPECT_EQ(refused.status, 1);
    const std::string said = refused.out + refused.err;
    const std::string lead = "with --codec ima (4-bit IMA ADPCM, twice the seconds) they fit at ";
    const size_t at = said.find(lead);
    ASSERT_NE(at, std::string::npos) << said;
    const std::string rate = said.substr(at + lead.size(), said.find(' ', at + lead.size()) - at - lead.size());
    const auto fitted = run_romtone_sounds({"--codec", "ima", "--fit", "30000", dir.path("ima"), sound});
    EXPECT_EQ(fitted.status, 0) << fitted.out;
    EXPECT_NE(fitted.out.find("the sounds fit at " + rate + " Hz"), std::string::npos) << fitted.out << said;
}

TEST(Sounds, AFileNoReaderTakesGetsRomtonesMessageThenRomtoneInfosLineThenLibsndfilesWords)
{
    two_sounds sounds;
    const std::string path = sounds.dir.path("text.wav");
    support::write_file(path, "no sound at all");
    const auto result = run_romtone_sounds({sounds.dir.path("out"), path});
    EXPECT_EQ(result.err.substr(0, result.err.rfind(path + ": this romtone-sounds reads the kinds ")),
              with_line_end(std::string(message_not_normal) + path + ": begins with no s, not RIFF\n" +
                            "romtone-sounds does not read " + path + " either: Format not recognised.\n"));
    // Then the kinds this build reads, which on Windows are few.
    const std::string kinds = result.err.substr(result.err.find('\n', result.err.find("Format not recognised")) + 1);
    EXPECT_TRUE(kinds.starts_with(path + ": this romtone-sounds reads the kinds ")) << kinds;
    EXPECT_NE(kinds.find(".wav"), std::string::npos) << kinds;
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.status, 1);
    EXPECT_FALSE(support::exists(sounds.dir.path("out")));
}

// A sound romtone refuses only for its form is shaped; romtone's own text still
// keeps romtone's refusals.
TEST(Sounds, AStereoSoundIsMixedAndSaidSoButNotAsRomtonesText)
{
    two_sounds sounds;
    wave_layout stereo = mono8(std::string("\x00\xff\x40\x40\xff\xff", 6));
    stereo.channels = 2;
    const std::string path = sounds.dir.path("stereo.wav");
    support::write_file(path, wave_bytes(stereo));
    const std::string out = sounds.dir.path("out");
    auto result = run_romtone_sounds({"--no-dither", out, path});
    EXPECT_EQ(result.out, with_line_end(path + ": WAV (Microsoft), Unsigned 8 bit PCM: 2 channels mixed into one, at "
                                               "8000 Hz, rounded to 8 bits\n"));
    ASSERT_EQ(result.status, 0);
    // The means of (-128, 127), (-64, -64) and (127, 127), rounded half up.
    EXPECT_NE(read_file(out + "/stereo_wav.c").find(renamed_text({0x80, 0x40, 0xff}, "stereo_wav")), std::string::npos);

    result = run_romtone_sounds({"--text", sounds.dir.path("text"), path});
    const std::string refused = with_line_end(message_not_single);
    EXPECT_EQ(result.err.substr(0, refused.size()), refused);
    EXPECT_EQ(result.status, 1);
}

// A sound left at its level says where it stands: quiet below -20 dBFS, with the
// option that raises it; dither alone as normalize's rule says, with no suggestion;
// louder, or normalized, nothing more. Stereo files, which are shaped; a peak of
// 1036 of 32768 is -30.0 dBFS.
TEST(Sounds, AQuietSoundGetsALineSuggestingNormalize)
{
    const struct {
        const char* name;
        int16_t peak;
        std::vector<std::string> options;
        std::string quiet;  // the line after the summary, or none
        std::string part;   // in the summary
    } cases[] = {
        {"at -30 dBFS", 1036, {}, "its peak is at -30.0 dBFS, below -20, which plays quiet on a board's speaker: "
                                  "--normalize brings it to full scale", "rounded to 8 bits"},
        {"at -10 dBFS", 10362, {}, "", "rounded to 8 bits"},
        {"normalized", 1036, {"--normalize"}, "", "normalized, gain +"},
        {"given a gain", 1036, {"--gain", "3"}, "", "gain +3.0 dB"},
        {"dither alone", 1, {}, "", "a peak of 1 step at 16 bits, dither and no sound: its level left as it is"},
        {"dither alone, normalized", 1, {"--normalize"}, "",
         "a peak of 1 step at 16 bits, dither and no sound: not normalized, left as it is"},
        {"at full scale, normalized", 32767, {"--normalize", "--codec", "ima"}, "", "normalized: at full scale already"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        support::scratch dir;
        wave_layout stereo;
        stereo.channels = 2;
        stereo.bits_per_sample = 16;
        for (const int16_t sample : {c.peak, c.peak, int16_t(-c.peak), int16_t(-c.peak), int16_t(0), int16_t(0)})
            stereo.data += support::le16(static_cast<uint16_t>(sample));
        const std::string path = dir.path("s.wav");
        support::write_file(path, wave_bytes(stereo));
        std::vector<std::string> args = c.options;
        args.insert(args.end(), {"--no-dither", dir.path("out"), path});
        const auto result = run_romtone_sounds(args);
        ASSERT_EQ(result.status, 0) << result.err;
        EXPECT_EQ(result.err, "");
        const auto lines = support::lines_of(result.out);
        ASSERT_EQ(lines.size(), c.quiet.empty() ? 1u : 2u) << result.out;
        EXPECT_NE(lines[0].find(c.part), std::string::npos) << lines[0];
        if (!c.quiet.empty()) {
            EXPECT_EQ(lines[1], path + ": " + c.quiet);
        }
    }
}

// --help describes each option of the usage lines in a line of its own, on standard output.
TEST(Sounds, HelpDescribesEveryOption)
{
    const auto result = run_romtone_sounds({"--help"});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err, "");
    const auto lines = support::lines_of(result.out);
    const std::string usage = std::string(message_sounds_usage) + sounds_firmware_usage;
    for (size_t at = usage.find("--"); at != std::string::npos; at = usage.find("--", at + 2)) {
        const std::string option = usage.substr(at, usage.find_first_of(" ]|", at) - at);
        const bool described = std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
            return line.starts_with("  " + option + " ") || line.find("; " + option + ":") != std::string::npos ||
                   line.starts_with("  --help, " + option);
        });
        EXPECT_TRUE(described) << option;
    }
}

}  // namespace
