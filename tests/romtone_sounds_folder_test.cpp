// romtone-sounds' folder of its own: the files a whole run wrote there earlier for
// sounds no longer given are removed, by the list it keeps in the folder, and no
// other: not a file of the user's, not one changed since, not through a link, and
// nothing a hostile list names but as a plain file name in the folder.
#include <filesystem>
#include <functional>

#if !defined(_WIN32)
#include <sys/stat.h>
#endif

#include <gtest/gtest.h>

#include "sound_folder.h"
#include "support.h"

using support::mono8;
using support::read_file;
using support::wave_bytes;
using support::with_line_end;
using support::write_file;

namespace {

namespace fs = std::filesystem;

const bool on_windows = support::text_line_end == std::string("\r\n");

// Two sounds beside a folder out that runs write in.
struct folder_runs {
    folder_runs()
    {
        write_file(a, wave_bytes(mono8("\x10\x20")));
        write_file(b, wave_bytes(mono8("\x30\x40\x50")));
    }
    support::scratch dir;
    const std::string a = dir.path("a.wav"), b = dir.path("b.wav"), out = dir.path("out");
};

std::string removed(const std::string& path)
{
    return with_line_end("removed " + path + ", which romtone-sounds wrote for a sound no longer given\n");
}

TEST(SoundFolder, AWholeRunRemovesWhatItWroteForSoundsNoLongerGivenAndNothingElse)
{
    folder_runs f;
    ASSERT_EQ(support::run_romtone_sounds({f.out, f.a, f.b}).status, 0);
    // The user's own files, one named as a sound's would be but never written here.
    write_file(f.out + "/mine.c", "int mine;\n");
    write_file(f.out + "/old_wav.c", "int old;\n");

    auto result = support::run_romtone_sounds({f.out, f.a});
    EXPECT_EQ(result.out, removed(f.out + "/b_wav.c"));
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(support::entries_of(f.out), (std::vector<std::string>{"a_wav.c", "mine.c", "old_wav.c",
                                                                    "romtone-sounds.list", "sounds.c", "sounds.h"}));
    EXPECT_EQ(read_file(f.out + "/mine.c"), "int mine;\n");

    // Another header: the old one and its table are no longer written either.
    result = support::run_romtone_sounds({"--header", "noises.h", f.out, f.a});
    EXPECT_EQ(result.out, removed(f.out + "/sounds.c") + removed(f.out + "/sounds.h"));
    EXPECT_EQ(support::entries_of(f.out), (std::vector<std::string>{"a_wav.c", "mine.c", "noises.c", "noises.h",
                                                                    "old_wav.c", "romtone-sounds.list"}));
    // Nothing more to remove, and nothing said.
    EXPECT_EQ(support::run_romtone_sounds({"--header", "noises.h", f.out, f.a}).out, "");
}

// Previews of sounds no longer given go as their C files do, by a list of the
// library's own in the preview folder: not the user's files there, not the previews
// of another library that shares the folder, and in DIR itself by DIR's list.
TEST(SoundFolder, APreviewOfASoundNoLongerGivenIsRemoved)
{
    folder_runs f;
    const std::string pv = f.dir.path("pv"), other = f.dir.path("other");
    ASSERT_EQ(support::run_romtone_sounds({"--preview", pv, f.out, f.a, f.b}).status, 0);
    ASSERT_EQ(support::run_romtone_sounds({"--preview", pv, "--header", "noises.h", other, "n=" + f.b}).status, 0);
    write_file(pv + "/mine.wav", "RIFF");

    auto result = support::run_romtone_sounds({"--preview", pv, f.out, f.a});
    EXPECT_EQ(result.out, removed(pv + "/b_wav.wav") + removed(f.out + "/b_wav.c"));
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(support::entries_of(pv), (std::vector<std::string>{"a_wav.wav", "mine.wav", "n.wav",
                                                                 "romtone-sounds-noises.list",
                                                                 "romtone-sounds-sounds.list"}));
    // Previews in DIR itself are on DIR's list.
    ASSERT_EQ(support::run_romtone_sounds({"--preview", f.out, f.out, f.a, f.b}).status, 0);
    result = support::run_romtone_sounds({"--preview", f.out, f.out, f.b});
    EXPECT_EQ(result.out, removed(f.out + "/a_wav.c") + removed(f.out + "/a_wav.wav"));
    EXPECT_EQ(support::entries_of(f.out), (std::vector<std::string>{"b_wav.c", "b_wav.wav", "romtone-sounds.list",
                                                                    "sounds.c", "sounds.h"}));
}

struct change_case {
    std::string name;
    std::function<void(const std::string& file, const std::string& elsewhere)> change;
    std::string why;  // the end of the line that says it is kept
    bool posix_only = false;
};

void PrintTo(const change_case& c, std::ostream* os) { *os << c.name; }

class ChangedStaleFile : public testing::TestWithParam<change_case> {};

// A file it wrote that is no longer as it wrote it is kept, and said so once: the
// list names it no more.
TEST_P(ChangedStaleFile, IsKeptWithALineThatSaysSo)
{
    folder_runs f;
    ASSERT_EQ(support::run_romtone_sounds({f.out, f.a, f.b}).status, 0);
    const std::string file = f.out + "/b_wav.c", elsewhere = f.dir.path("elsewhere.c");
    GetParam().change(file, elsewhere);
    const std::string changed = read_file(file);

    auto result = support::run_romtone_sounds({f.out, f.a});
    EXPECT_EQ(result.out, with_line_end("kept " + file + ", which romtone-sounds wrote for a sound no longer given: " +
                                        GetParam().why + "\n"));
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(read_file(file), changed);
    result = support::run_romtone_sounds({f.out, f.a});
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(read_file(file), changed);
}

const char* const changed_since = "it has changed since, or is another file of that name";

// The cases a system can make: Windows makes no link here.
template <typename test_case>
std::vector<test_case> made_here(std::vector<test_case> cases)
{
    std::erase_if(cases, [](const test_case& c) { return c.posix_only && on_windows; });
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Changes, ChangedStaleFile, testing::ValuesIn(made_here(std::vector<change_case>{
        change_case{"edited", [](auto& file, auto&) { write_file(file, read_file(file) + "int mine;\n"); }, changed_since},
        change_case{"the users own of that name",
                    [](auto& file, auto&) {
                        fs::remove(support::fs_path(file));
                        write_file(file, "const char b_wav[] = {1};\n");
                    },
                    changed_since},
        // The same bytes, through a link to a file elsewhere.
        change_case{"a link",
                    [](auto& file, auto& elsewhere) {
                        write_file(elsewhere, read_file(file));
                        fs::remove(support::fs_path(file));
                        fs::create_symlink(support::fs_path(elsewhere), support::fs_path(file));
                    },
                    "it is now a link, a folder or a device", true}})),
                         support::case_name());

// The build systems' parts run at once, each writing files of its own: neither reads,
// writes or acts on the list, and --check only reads it.
TEST(SoundFolder, TheBuildSystemsPartsLeaveTheListAlone)
{
    folder_runs f;
    ASSERT_EQ(support::run_romtone_sounds({f.out, f.a, f.b}).status, 0);
    const std::string list = read_file(f.out + "/romtone-sounds.list");
    for (const char* part : {"--no-header", "--header-only", "--check"}) {
        const auto result = support::run_romtone_sounds({part, f.out, f.a});
        EXPECT_EQ(result.out, "") << part;
        EXPECT_TRUE(support::exists(f.out + "/b_wav.c")) << part;
        EXPECT_EQ(read_file(f.out + "/romtone-sounds.list"), list) << part;
    }
    EXPECT_EQ(support::run_romtone_sounds({f.out, f.a}).out, removed(f.out + "/b_wav.c"));
}

// A list line for bytes named name, with the digest a run writes (64-bit FNV-1a).
std::string entry(const std::string& bytes, const std::string& name)
{
    uint64_t digest = 14695981039346656037ULL;
    for (const char c : bytes) digest = (digest ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(digest));
    return std::to_string(bytes.size()) + " " + hex + " " + name + "\n";
}

// The folder a hostile list is planted in: files outside it, in a folder inside it,
// of the user's own in it, and one not a C file, each as a list line may name it.
struct planted {
    std::string dir, out, list;
    const std::string outside = "int outside;\n", inside = "int inside;\n", mine = "int mine;\n", notes = "notes\n";
    // The list, heading and all, with a line that would remove mine.c first.
    std::string with(const std::string& lines) const
    {
        return std::string(folder_list_heading) + "\n" + entry(mine, "mine.c") + lines;
    }
    std::string refused(unsigned line) const
    {
        return "line " + std::to_string(line) + " of the list " + list +
               " is not as romtone-sounds writes it: the list removes nothing, and a new one replaces it";
    }
};

struct hostile_list {
    std::string name;
    std::function<void(const planted&)> plant;  // writes the list, or what stands for it
    std::function<std::string(const planted&)> line;  // the first line printed
    std::vector<std::string> args = {};              // the run's, else OUT a.wav
    int status = 0;
    bool mine_removed = false;
    bool posix_only = false;
};

void PrintTo(const hostile_list& c, std::ostream* os) { *os << c.name; }

class HostileList : public testing::TestWithParam<hostile_list> {};

TEST_P(HostileList, RemovesNothingButAPlainNameInTheFolder)
{
    const hostile_list& c = GetParam();
    support::scratch dir;
    write_file(dir.path("a.wav"), wave_bytes(mono8("\x10\x20")));
    const planted p = {dir.dir, dir.path("out"), dir.path("out/romtone-sounds.list")};
    fs::create_directories(support::fs_path(p.out + "/sub"));
    const std::vector<std::pair<std::string, std::string>> files = {
        {dir.path("outside.c"), p.outside}, {p.out + "/sub/x.c", p.inside}, {p.out + "/mine.c", p.mine},
        {p.out + "/notes.txt", p.notes}};
    for (const auto& [path, bytes] : files) write_file(path, bytes);
    c.plant(p);

    std::vector<std::string> args = c.args;
    if (args.empty()) args = {p.out, dir.path("a.wav")};
    for (std::string& arg : args) arg = arg == "OUT" ? p.out : arg == "@ARGS" ? "@" + p.out + "/args.c" : arg;
    const auto result = support::run_romtone_sounds(args);
    // A refusal's line on standard error; what was removed or kept on standard output.
    const auto lines = support::lines_of(c.status == 0 ? result.out : result.err);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], c.line(p));
    EXPECT_EQ(result.status, c.status);
    for (const auto& [path, bytes] : files) {
        if (c.mine_removed && path == p.out + "/mine.c") EXPECT_FALSE(support::exists(path));
        else EXPECT_EQ(read_file(path), bytes) << path;
    }
    if (c.status != 0) return;
    // The new list is romtone-sounds' own, read by the next run, which has nothing to remove.
    EXPECT_EQ(support::run_romtone_sounds(args).out, "");
}

std::vector<hostile_list> hostile_lists()
{
    using P = const planted&;
    const auto refused_at = [](unsigned line) { return [line](P p) { return p.refused(line); }; };
    const auto listing = [](std::function<std::string(P)> lines) {
        return [lines](P p) { write_file(p.list, p.with(lines(p))); };
    };
    return {
        // As written, the line for mine.c removes it: the lines after it make the whole list unread.
        {"a plain name", listing([](P) { return ""; }),
         [](P p) { return "removed " + p.out + "/mine.c, which romtone-sounds wrote for a sound no longer given"; }, {}, 0,
         true},
        {"a name above the folder", listing([](P p) { return entry(p.outside, "../outside.c"); }), refused_at(3)},
        {"a name above, with backslashes", listing([](P p) { return entry(p.outside, "..\\outside.c"); }), refused_at(3)},
        {"an absolute path", listing([](P p) { return entry(p.outside, p.dir + "/outside.c"); }), refused_at(3)},
        {"a name in a folder", listing([](P p) { return entry(p.inside, "sub/x.c"); }), refused_at(3)},
        {"a drive", listing([](P p) { return entry(p.inside, "C:x.c"); }), refused_at(3)},
        {"not a C file", listing([](P p) { return entry(p.notes, "notes.txt"); }), refused_at(3)},
        {"a control byte", listing([](P p) { return entry(p.mine, "mine\x1b[2J.c"); }), refused_at(3)},
        {"a NUL byte", listing([](P p) { return entry(p.mine, std::string("mine.c\0.c", 9)); }), refused_at(3)},
        {"a device", listing([](P p) { return entry(p.mine, "nul.c"); }), refused_at(3)},
        {"a huge line", listing([](P p) { return entry(p.mine, std::string(1 << 20, 'x') + ".c"); }), refused_at(3)},
        {"a digest not hex", listing([](P) { return "10 0123456789abcdeg z.c\n"; }), refused_at(3)},
        {"a size too large", listing([](P) { return "99999999999999999999 0123456789abcdef z.c\n"; }), refused_at(3)},
        {"cut short", [](P p) { write_file(p.list, p.with("").substr(0, p.with("").size() - 1)); }, refused_at(2)},
        {"no heading", [](P p) { write_file(p.list, entry(p.mine, "mine.c")); }, refused_at(1)},
        {"empty", [](P p) { write_file(p.list, ""); }, refused_at(1)},
        {"a folder", [](P p) { fs::create_directory(support::fs_path(p.list)); },
         [](P p) { return "romtone-sounds would write the file " + p.list + ", which is a folder"; }, {}, 1},
        // The list a link to a list elsewhere, or a pipe that would never end: neither is read.
        {"a link", [](P p) {
             write_file(p.dir + "/elsewhere.list", p.with(""));
             fs::create_symlink(support::fs_path(p.dir + "/elsewhere.list"), support::fs_path(p.list));
         },
         [](P p) {
             return "the list " + p.list +
                    " is not a file (a link, a folder or a device): it removes nothing, and a new one replaces it";
         },
         {}, 0, false, true},
#if !defined(_WIN32)
        {"a pipe", [](P p) { mkfifo(p.list.c_str(), 0600); },
         [](P p) {
             return "the list " + p.list +
                    " is not a file (a link, a folder or a device): it removes nothing, and a new one replaces it";
         },
         {}, 0, false, true},
#endif
        // A listed file it would remove is one the run reads.
        {"a listed file the run reads", [](P p) {
             write_file(p.out + "/args.c", p.dir + "/a.wav\n");
             write_file(p.list, p.with(entry(p.dir + "/a.wav\n", "args.c")));
         },
         [](P p) {
             return "romtone-sounds would remove " + p.out + "/args.c, which it wrote there for a sound no longer given, "
                    "and it reads it as " + p.out + "/args.c: move that file out of the folder";
         },
         {"OUT", "@ARGS"}, 1},
    };
}

INSTANTIATE_TEST_SUITE_P(Lists, HostileList, testing::ValuesIn(made_here(hostile_lists())), support::case_name());

}  // namespace
