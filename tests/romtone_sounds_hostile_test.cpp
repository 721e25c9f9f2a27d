// romtone-sounds turned against its user, each case run as a hostile user would run
// it, from a folder of sounds and planted files: what would inject code, overwrite a
// file, print raw escapes, crash a program or half-write a run is refused with a
// line that names the cause, the folder left exactly as it was; what can be made to
// work writes only its own files.
#include <filesystem>
#include <map>

#include <gtest/gtest.h>

#include "sound_messages.h"
#include "support.h"

using support::fs_path;
using support::mono8;
using support::wave_bytes;

namespace {

namespace fs = std::filesystem;

const bool on_windows = support::text_line_end == std::string("\r\n");

// Everything below a folder: each path from it, with a file's bytes, a link's
// target or "folder".
std::map<std::string, std::string> contents_of(const std::string& folder)
{
    std::map<std::string, std::string> contents;
    for (const auto& entry : fs::recursive_directory_iterator(fs_path(folder))) {
        const std::u8string relative = fs::relative(entry.path(), fs_path(folder)).generic_u8string();
        const std::string name(relative.begin(), relative.end());
        if (support::is_folder_lock(name)) continue;
        if (entry.is_symlink()) contents[name] = "link to " + fs::read_symlink(entry.path()).generic_string();
        else if (entry.is_directory()) contents[name] = "folder";
        else contents[name] = support::read_file(folder + "/" + name);
    }
    return contents;
}

// The folder a hostile user runs romtone-sounds in: good sounds, a wave named .c,
// a text that is a wave, an argument file named as the table's C file, a hard link
// and (on POSIX systems) links to a sound where an output would go, a folder where
// one would go, and argument files of NUL bytes, of CR line ends and of a long line.
struct hostile_folder {
    hostile_folder()
    {
        const std::string beep = wave_bytes(mono8("\x10\x20\x30\x40"));
        support::write_file(dir.path("beep.wav"), beep);
        support::write_file(dir.path("beep.c"), beep);
        fs::create_directories(fs_path(dir.path("ov2")));
        support::write_file(dir.path("ov2/snd.txt"), beep);
        support::write_file(dir.path("sounds.c"), "beep.wav\n");
        fs::create_directories(fs_path(dir.path("o2/beep_wav.c")));
        fs::create_directories(fs_path(dir.path("hard")));
        fs::create_hard_link(fs_path(dir.path("beep.wav")), fs_path(dir.path("hard/x.c")));
        if (!on_windows) {
            fs::create_directories(fs_path(dir.path("links")));
            fs::create_symlink("../beep.wav", fs_path(dir.path("links/x.c")));
            fs::create_symlink("../beep.wav", fs_path(dir.path("links/h.h")));
        }
        support::write_file(dir.path("zero"), std::string(4096, '\0'));
        support::write_file(dir.path("zero-byte.args"), std::string("o\nbeep.wav\0evil.wav\n", 20));
        support::write_file(dir.path("cr.args"), "o\rbeep.wav\r");
        support::write_file(dir.path("long.args"), "o\n" + std::string(longest_argument_line + 1, 'x') + "\n");
    }
    support::scratch dir;
};

struct hostile_case {
    std::string name;
    std::vector<std::string> args;
    std::string line;                  // the first line printed; empty where the run works
    std::vector<std::string> written = {};  // where it works: the files it adds, from the folder
    bool posix_only = false;                // Windows makes no such file
};

void PrintTo(const hostile_case& c, std::ostream* os) { *os << c.name; }

class Hostile : public testing::TestWithParam<hostile_case> {};

TEST_P(Hostile, IsRefusedWithItsCauseBeforeAnythingIsWrittenOrWorks)
{
    const hostile_case& c = GetParam();
    hostile_folder folder;
    const auto before = contents_of(folder.dir.dir);
    // Run from the folder, as the user did; the test goes back where it was.
    const fs::path here = fs::current_path();
    fs::current_path(fs_path(folder.dir.dir));
    const auto result = support::run_romtone_sounds(c.args);
    fs::current_path(here);
    auto after = contents_of(folder.dir.dir);

    if (!c.line.empty()) {
        const auto lines = support::lines_of(result.err);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines[0], c.line);
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(after, before) << "the folder changed";
        return;
    }
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.status, 0);
    for (const std::string& file : c.written) {
        EXPECT_TRUE(after.contains(file)) << file;
        after.erase(file);
    }
    // Nothing else is added or changed but the folders that hold what it wrote.
    std::erase_if(after, [&](const auto& entry) { return entry.second == "folder" && !before.contains(entry.first); });
    EXPECT_EQ(after, before);
}

std::string section_refused(const std::string& section)
{
    return "the section name \"" + section +
           "\" is not a name: it may hold only letters, digits, dots, underscores and dollar signs, and at least one";
}

std::string name_refused(const std::string& id, const std::string& sound, const char* why)
{
    return "the name \"" + id + "\" of the sound " + sound + " " + why;
}

std::string replaced(const std::string& input, const std::string& output)
{
    return "romtone-sounds would replace " + input + ", which it reads, with the file " + output +
           ": write into another folder";
}

std::string header_device(const std::string& header, const std::string& part)
{
    return "the header's name \"" + header + "\" holds \"" + part +
           "\", the name of a device on Windows (aux, con, nul, prn, com1 to com9, lpt1 to lpt9), which no file can have";
}

std::vector<hostile_case> hostile_cases()
{
    const std::string injected = ".text;.globl pwned;pwned: mov $42,%eax;ret;.section .rodata.s#";
    const std::vector<std::string> library = {"o/beep_wav.c", "o/romtone-sounds.list", "o/sounds.c", "o/sounds.h"};
    const std::string osc52 = "\x1b]52;c;cm0gLXJmIH4K\x07";
    return {
        // Code from an option.
        {"code in the section", {"--section", injected, "o", "beep.wav"}, section_refused(injected)},
        {"an empty section", {"--section", "", "o", "beep.wav"}, section_refused("")},
        {"a section with a dollar sign", {"--section", ".rodata.a$b_9", "o", "beep.wav"}, "", library},
        // Files overwritten.
        {"the header over a sound's C file", {"--header", "beep_wav.c", "h1", "beep.wav"},
         "the header's name \"beep_wav.c\" does not end in \".h\""},
        {"a wave named .c", {".", "beep=beep.c"}, replaced("beep.c", "./beep.c")},
        {"a text over its sound", {"--text", "ov2", "snd=ov2/snd.txt"}, replaced("ov2/snd.txt", "ov2/snd.txt")},
        {"the table over an argument file", {".", "@sounds.c"}, replaced("sounds.c", "./sounds.c")},
        {"a sound's file a link to the sound", {"links", "x=beep.wav"}, replaced("beep.wav", "links/x.c"), {}, true},
        {"the header a link to the sound", {"--header", "h.h", "links", "beep.wav"}, replaced("beep.wav", "links/h.h"), {}, true},
        {"a sound's file a hard link to the sound", {"hard", "x=beep.wav"}, replaced("beep.wav", "hard/x.c")},
        {"a folder where a file goes", {"o2", "beep.wav"}, "romtone-sounds would write the file o2/beep_wav.c, which is a folder"},
        {"a file where a folder goes", {"beep.wav/o", "beep.wav"}, "romtone-sounds would write into beep.wav, which is not a folder"},
        // Raw escapes.
        {"an escape in a name", {"o", osc52 + "=beep.wav"},
         name_refused("\\033]52;c;cm0gLXJmIH4K\\a", "beep.wav", name_not_identifier)},
        // Programs that crash, or headers that do not compile.
        {"puts", {"o", "beep=beep.wav", "puts=beep.wav"}, name_refused("puts", "beep.wav", name_library)},
        {"printf", {"o", "printf=beep.wav"}, name_refused("printf", "beep.wav", name_library)},
        {"exit", {"o", "exit=beep.wav"}, name_refused("exit", "beep.wav", name_library)},
        {"main", {"o", "main=beep.wav"}, name_refused("main", "beep.wav", name_entry)},
        {"the header's guard", {"o", "ROMTONE_SOUNDS_sounds_H=beep.wav"},
         name_refused("ROMTONE_SOUNDS_sounds_H", "beep.wav", name_romtone)},
        {"the guard in capitals", {"o", "ROMTONE_SOUNDS_SOUNDS_H=beep.wav"},
         name_refused("ROMTONE_SOUNDS_SOUNDS_H", "beep.wav", name_romtone)},
        {"the record's macro", {"o", "ROMTONE_SOUND_DEFINED=beep.wav"},
         name_refused("ROMTONE_SOUND_DEFINED", "beep.wav", name_romtone)},
        // Half done.
        {"an id of 300 bytes", {"o", "beep=beep.wav", std::string(300, 'a') + "=beep.wav"},
         name_refused(std::string(300, 'a'), "beep.wav", "is longer than 200 bytes")},
        {"an id of 5000 bytes", {"o", std::string(5000, 'a') + "=beep.wav"},
         name_refused(std::string(5000, 'a'), "beep.wav", "is longer than 200 bytes")},
        {"a header in a folder", {"--header", "sub/x.h", "o", "beep.wav"}, "", {"o/beep_wav.c", "o/romtone-sounds.list", "o/x.c", "o/sub/x.h"}},
        {"a header from the root", {"--header", "/abs/x.h", "o", "beep.wav"},
         "the header's name \"/abs/x.h\" is not a path inside DIR: it may name folders there, as include/sounds.h does, "
         "but not start at the root or a drive, or hold \"..\""},
        {"a header above the folder", {"--header", "../x.h", "o", "beep.wav"},
         "the header's name \"../x.h\" is not a path inside DIR: it may name folders there, as include/sounds.h does, "
         "but not start at the root or a drive, or hold \"..\""},
        {"a folder's name longer than a system takes", {std::string(300, 'd'), "beep.wav"},
         "the path " + std::string(300, 'd') +
             "/beep_wav.c of a file romtone-sounds would write holds a name of more than 255 bytes, which no file system "
             "takes"},
        // Windows' devices, refused on every system.
        {"aux", {"o", "aux=beep.wav"}, name_refused("aux", "beep.wav", name_device)},
        {"com1", {"o", "com1=beep.wav"}, name_refused("com1", "beep.wav", name_device)},
        {"NUL", {"o", "NUL=beep.wav"}, name_refused("NUL", "beep.wav", name_device)},
        {"con", {"o", "con=beep.wav"}, name_refused("con", "beep.wav", name_device)},
        {"Prn", {"o", "Prn=beep.wav"}, name_refused("Prn", "beep.wav", name_device)},
        {"lpt9", {"o", "lpt9=beep.wav"}, name_refused("lpt9", "beep.wav", name_device)},
        {"a text's device", {"--text", "o", "lpt1=beep.wav"}, name_refused("lpt1", "beep.wav", name_device)},
        {"a header named con", {"--header", "con.h", "o", "beep.wav"}, header_device("con.h", "con.h")},
        {"a header in a folder named aux", {"--header", "Aux/x.h", "o", "beep.wav"}, header_device("Aux/x.h", "Aux")},
        // Argument files.
        {"an argument file of NUL bytes", {"@zero"},
         "line 1 of the argument file zero holds a NUL byte, which no argument can hold"},
        {"endless NUL bytes", {"@/dev/zero"},
         "line 1 of the argument file /dev/zero holds a NUL byte, which no argument can hold", {}, true},
        {"a NUL byte in a line", {"@zero-byte.args"},
         "line 2 of the argument file zero-byte.args holds a NUL byte, which no argument can hold"},
        {"a line too long", {"@long.args"},
         "line 2 of the argument file long.args is longer than 8192 bytes, the most a line may hold"},
        {"CR line ends", {"@cr.args"}, "", library},
        // Messages.
        {"--header-only with --text", {"--header-only", "--text", "o", "beep.wav"},
         "--text writes romtone's text alone, with no header and no section: it takes no --header, --header-only or "
         "--section"},
    };
}

// The cases this system can make.
std::vector<hostile_case> cases_here()
{
    std::vector<hostile_case> cases = hostile_cases();
    std::erase_if(cases, [](const hostile_case& c) { return c.posix_only && on_windows; });
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Runs, Hostile, testing::ValuesIn(cases_here()), support::case_name());

// Headers whose names differ only in case get guards of their own, so that a
// program that includes both gets both tables.
TEST(HostileNames, AGuardKeepsTheCaseOfTheHeadersName)
{
    support::scratch dir;
    support::write_file(dir.path("beep.wav"), wave_bytes(mono8("ab")));
    for (const char* header : {"Sounds.h", "sounds.h"}) {
        const std::string out = dir.path(header[0] == 'S' ? "upper" : "lower");
        ASSERT_EQ(support::run_romtone_sounds({"--header", header, out, dir.path("beep.wav")}).status, 0);
        const std::string text = support::read_file(out + "/" + header);
        const std::string guard = std::string("ROMTONE_SOUNDS_") + (header[0] == 'S' ? "Sounds" : "sounds") + "_H";
        EXPECT_NE(text.find(support::with_line_end("#ifndef " + guard + "\n#define " + guard + "\n")), std::string::npos)
            << text;
    }
}

}  // namespace
