// romtone-sounds' names in-process: the names made from arguments, files and headers,
// and which names and headers are refused, and why, before anything is written.
#include <gtest/gtest.h>

#include "sound_messages.h"
#include "sound_names.h"
#include "support.h"

namespace {

// The line a check printed, without a text mode's CR.
std::string printed_line(const std::string& captured)
{
    std::string line = captured;
    // Each CR goes, wherever it stands, so a name with a CR of its own could not be checked this
    // way; no case here has one.
    std::erase(line, '\r');
    return line;
}

// The ID is what stands before the first "=", unless a slash comes before it: "x=y=z.wav" gives x
// and "y=z.wav", but "./a=b.wav" is a path as a whole. A made ID drops the folders, keeps the
// extension, and has one "_" for each byte that can't stand in a C name.
TEST(SoundNames, ComeFromTheArgumentOrTheFileAsXxdMakesThem)
{
    // A leading digit gets "__" before it, as 2beep.wav shows. The last row's character is three
    // bytes long, so it gives three "_" and the dot a fourth. A backslash parts folders on either
    // system, so "a\b.wav" is named after b.wav alone.
    const struct {
        const char* argument;
        const char* path;
        const char* id;
        bool given;
    } arguments[] = {
        {"x=a.wav", "a.wav", "x", true},
        {"x=y=z.wav", "y=z.wav", "x", true},
        {"./a=b.wav", "./a=b.wav", "a_b_wav", false},
        {"dir/x=y.wav", "dir/x=y.wav", "x_y_wav", false},
        {"2beep.wav", "2beep.wav", "__2beep_wav", false},
        {"my sounds/my tone.wav", "my sounds/my tone.wav", "my_tone_wav", false},
        {"a\\b.wav", "a\\b.wav", "b_wav", false},
        {"\xE3\x83\x93.wav", "\xE3\x83\x93.wav", "____wav", false},
    };
    for (const auto& a : arguments) {
        const sound_entry sound = sound_from_argument(a.argument);
        EXPECT_STREQ(sound.path, a.path) << a.argument;
        EXPECT_EQ(sound.id, a.id) << a.argument;
        EXPECT_EQ(sound.given, a.given) << a.argument;
    }
    // The table's name loses its ".h", where a sound's made ID keeps its extension as "_wav".
    EXPECT_EQ(table_id("my-sounds.h"), "my_sounds");
    EXPECT_EQ(table_id("include/sounds.h"), "sounds");
    EXPECT_EQ(table_id("2.h"), "__2");
}

TEST(SoundNames, DeviceNamesOfWindowsAreKnownInAnyCaseWithAnyExtension)
{
    // Only what stands before the first dot counts, so "lpt1.tar.gz" is a device as much as
    // "lpt1".
    for (const char* device : {"aux", "CON", "Nul", "prn.h", "com1", "COM9.c", "lpt1.tar.gz", "Lpt9"})
        EXPECT_TRUE(is_device_name(device)) << device;
    // Near misses: com and lpt need exactly one digit from 1 to 9, and a device's name as the
    // extension does no harm. "nul_wav" matters because it is the ID made from a file nul.wav.
    for (const char* name : {"", "auxiliary", "com", "com0", "com10", "lpt", "console", "x.aux", "nul_wav"})
        EXPECT_FALSE(is_device_name(name)) << name;
}

// One run of the check. The expected status isn't given apart: it follows from line, 0 where that
// is empty and 1 otherwise. far stands last with a default, so that only the rows about far sounds
// need to give it.
struct name_case {
    std::string name;
    std::vector<std::string> arguments;  // [ID=]PATH, as given
    bool as_text;
    const char* header;  // nullptr: no header
    std::string line;    // empty: accepted
    bool far = false;    // --far
};

// GoogleTest finds this by the type's namespace, so it must stay beside name_case; without it a
// failure would print the struct as raw bytes.
void PrintTo(const name_case& c, std::ostream* os) { *os << c.name; }

class Names : public testing::TestWithParam<name_case> {};

// Goes the way the arguments go: each is split into ID and path first, then all are checked in one
// call, since some refusals come from two sounds together.
TEST_P(Names, AreRefusedOnlyWhereTheyWouldBreakAProgramOrAFile)
{
    const name_case& c = GetParam();
    std::vector<sound_entry> sounds;
    for (const std::string& argument : c.arguments) sounds.push_back(sound_from_argument(argument.c_str()));
    // Without a header there is no table, so its name stays empty and can't be the cause of a
    // refusal.
    const std::string table = c.header != nullptr ? table_id(c.header) : "";
    testing::internal::CaptureStderr();
    const int status = sound_names_check(sounds, {c.as_text, c.header, table.c_str(), c.far});
    // Reading the captured text also ends the capture, so this must come before anything else that
    // captures or should reach the real standard error.
    EXPECT_EQ(printed_line(testing::internal::GetCapturedStderr()), c.line);
    EXPECT_EQ(status, c.line.empty() ? 0 : 1);
}

// The whole line expected for a sound's name; why is the end of the sentence, mostly one of the
// name_ constants that the check's own messages share.
std::string refused(const std::string& id, const std::string& path, const char* why)
{
    return "the name \"" + id + "\" of the sound " + path + " " + why + "\n";
}

std::string table_refused(const std::string& header, const std::string& table, const char* why)
{
    return "the header's name " + header + " gives the table the name \"" + table + "\", which " + why + "\n";
}

// The rows go by kind: length, names of the library, entry points, macros, devices, texts, tables
// and far parts. A name's case matters for C, so "Puts" passes where "puts" doesn't, but not for
// devices, so "COM1" is refused. As text, "puts" and even "int" pass, while the rules on devices
// and length still hold.
std::vector<name_case> name_cases()
{
    // The longest ID allowed and one byte more, to pin the limit from both sides.
    const std::string longest(200, 'x');
    const std::string longer(201, 'x');
    // With far set, a sound a also takes the names a_parts and a_part with a number after it, so
    // a_part12 clashes while a_part and a_partx don't. b_part1 is free as long as no sound is
    // called b. The line gives the far sound first, whichever came first among the arguments.
    return {
        {"names of one's own", {"tone=a.wav", "put=b.wav", "exits=c.wav", "Puts=d.wav", "ROMTONE=e.wav"}, false, "sounds.h", ""},
        {"200 bytes", {longest + "=a.wav"}, false, "sounds.h", ""},
        {"201 bytes", {longer + "=a.wav"}, false, "sounds.h", refused(longer, "a.wav", "is longer than 200 bytes")},
        {"puts", {"beep=b.wav", "puts=a.wav"}, false, "sounds.h", refused("puts", "a.wav", name_library)},
        {"printf", {"printf=a.wav"}, false, "sounds.h", refused("printf", "a.wav", name_library)},
        {"exit", {"exit=a.wav"}, false, "sounds.h", refused("exit", "a.wav", name_library)},
        {"malloc", {"malloc=a.wav"}, false, "sounds.h", refused("malloc", "a.wav", name_library)},
        {"stdout", {"stdout=a.wav"}, false, "sounds.h", refused("stdout", "a.wav", name_library)},
        {"errno", {"errno=a.wav"}, false, "sounds.h", refused("errno", "a.wav", name_library)},
        {"a file named so", {"dir/free"}, false, "sounds.h", refused("free", "dir/free", name_library)},
        {"main", {"main=a.wav"}, false, "sounds.h", refused("main", "a.wav", name_entry)},
        {"setup", {"setup=a.wav"}, false, "sounds.h", refused("setup", "a.wav", name_entry)},
        {"loop", {"loop=a.wav"}, false, "sounds.h", refused("loop", "a.wav", name_entry)},
        {"the header's guard", {"ROMTONE_SOUNDS_sounds_H=a.wav"}, false, "sounds.h",
         refused("ROMTONE_SOUNDS_sounds_H", "a.wav", name_romtone)},
        {"the record's macro", {"ROMTONE_SOUND_DEFINED=a.wav"}, false, "sounds.h",
         refused("ROMTONE_SOUND_DEFINED", "a.wav", name_romtone)},
        {"a codec's macro", {"ROMTONE_CODEC_IMA=a.wav"}, false, nullptr, refused("ROMTONE_CODEC_IMA", "a.wav", name_romtone)},
        {"a device", {"aux=a.wav"}, false, "sounds.h", refused("aux", "a.wav", name_device)},
        {"a device in capitals", {"dir/COM1"}, false, nullptr, refused("COM1", "dir/COM1", name_device)},
        {"a text's name of the library", {"puts=a.wav", "int"}, true, nullptr, ""},
        {"a text's device", {"lpt1=a.wav"}, true, nullptr, refused("lpt1", "a.wav", name_device)},
        {"a text's long name", {longer + "=a.wav"}, true, nullptr, refused(longer, "a.wav", "is longer than 200 bytes")},
        {"a table of the library", {"a.wav"}, false, "puts.h", table_refused("puts.h", "puts", name_library)},
        {"a table named main", {"a.wav"}, false, "sub/main.h", table_refused("sub/main.h", "main", name_entry)},
        {"a table of a macro", {"a.wav"}, false, "ROMTONE_X.h", table_refused("ROMTONE_X.h", "ROMTONE_X", name_romtone)},
        {"no header, no table", {"a.wav"}, false, nullptr, ""},
        {"a far sound's part", {"a=a.wav", "a_part12=b.wav"}, false, "sounds.h",
         "the sounds a.wav and b.wav would both give the name a_part12\n", true},
        {"a far sound's part, given first", {"a_part0=b.wav", "a=a.wav"}, false, "sounds.h",
         "the sounds a.wav and b.wav would both give the name a_part0\n", true},
        {"a far sound's parts", {"a=a.wav", "a_parts=b.wav"}, false, "sounds.h",
         "the sounds a.wav and b.wav would both give the name a_parts\n", true},
        {"a part's name of no far sound", {"a=a.wav", "a_part0=b.wav", "b_part=c.wav", "c_partx=d.wav"}, false, "sounds.h", ""},
        {"far names that are no part", {"a=a.wav", "b_part1=b.wav", "a_part=c.wav", "a_partx=d.wav"}, false, "sounds.h", "", true},
    };
}

INSTANTIATE_TEST_SUITE_P(Rules, Names, testing::ValuesIn(name_cases()), support::case_name());

// Each refused header must give status 1 and the line of its own rule, so a header refused for the
// wrong reason fails too.
TEST(Headers, AreADotHInsideTheFolderOfNamesNoSystemRefuses)
{
    // One byte past the limit for a single part of the path. The row with 255 bytes is refused
    // only for its missing ".h", which shows that its length still passes.
    const std::string long_name(256, 'h');
    const struct {
        std::string header;
        const char* format;  // nullptr: accepted
        std::string part;    // the name the line names, for sounds_header_device
    } headers[] = {
        {"sounds.h", nullptr, ""},
        {"include/sounds.h", nullptr, ""},
        {"a/b/Sounds.h", nullptr, ""},
        {std::string(255, 'h'), sounds_header_not_h, ""},
        {"/abs/x.h", sounds_header_outside, ""},
        {"../x.h", sounds_header_outside, ""},
        {"a/../x.h", sounds_header_outside, ""},
        {"C:x.h", sounds_header_outside, ""},
        {"c:/x.h", sounds_header_outside, ""},
        {"beep_wav.c", sounds_header_not_h, ""},
        {"x.H", sounds_header_not_h, ""},
        {"", sounds_header_not_h, ""},
        {"con.h", sounds_header_device, "con.h"},
        {"Aux/x.h", sounds_header_device, "Aux"},
        {"sub/nul.txt.h", sounds_header_device, "nul.txt.h"},
        {"a\"b.h", sounds_bad_header, ""},
        {"a\\b.h", sounds_bad_header, ""},
        {long_name + "/x.h", sounds_header_long_name, ""},
    };
    // The messages are printf formats, so they can't be compared whole: the text before the first
    // "%" tells which rule spoke, and the names are looked for apart.
    for (const auto& h : headers) {
        testing::internal::CaptureStderr();
        const int status = header_name_check(h.header.c_str());
        const std::string line = printed_line(testing::internal::GetCapturedStderr());
        EXPECT_EQ(status, h.format == nullptr ? 0 : 1) << h.header;
        if (h.format == nullptr) continue;
        // The line starts as its format does, up to the first name, and names the header.
        const std::string format = h.format;
        EXPECT_EQ(line.substr(0, format.find('%')), format.substr(0, format.find('%'))) << h.header;
        // The header stands in the line just as given, even where it holds a quote or a backslash
        // itself.
        EXPECT_NE(line.find("\"" + h.header + "\""), std::string::npos) << line;
        // For a device the line also names the one part at fault, with its extension: "nul.txt.h"
        // out of "sub/nul.txt.h", but "Aux" out of "Aux/x.h".
        if (!h.part.empty()) {
            EXPECT_NE(line.find("holds \"" + h.part + "\", the name of a device"), std::string::npos) << line;
        }
    }
}

}  // namespace
