// romtone-sounds' previews, runs at once into one folder, sounds too long to write and
// the options' numbers, run as a hostile user runs them, the folder compared before and
// after. POSIX only: links, a sparse file and a shell's background runs.
#include <sys/stat.h>

#include <set>

#include <gtest/gtest.h>

#include "support.h"

using support::mono8;
using support::wave_bytes;

namespace {

// A 16-bit wave header declaring frames of channels at rate, followed by nothing: a
// sparse file of that length holds silence.
std::string sparse_header(uint64_t frames, uint16_t channels, uint32_t rate)
{
    const uint64_t data = frames * channels * 2;
    std::string header = "RIFF" + support::le32(uint32_t(data + 36)) + "WAVEfmt " + support::le32(16);
    header += std::string("\x01\x00", 2) + char(channels) + '\0' + support::le32(rate) +
              support::le32(rate * channels * 2) + char(channels * 2) + '\0' + std::string("\x10\x00", 2);
    return header + "data" + support::le32(uint32_t(data));
}

// A link where a preview goes is replaced, never followed; an unchanged preview is
// left as it was, inode and time.
TEST(SoundPreviews, ReplaceALinkAndLeaveAnUnchangedOneAsItWas)
{
    support::scratch dir;
    const std::string take = wave_bytes(mono8("the user's own take"));
    support::write_file(dir.path("take1.wav"), take);
    support::write_file(dir.path("good.wav"), wave_bytes(mono8(std::string(500, 'a'))));
    support::shell("mkdir -p '" + dir.path("pv") + "' && ln -s '" + dir.path("take1.wav") + "' '" + dir.path("pv/s.wav") + "'");
    const auto run = support::run_romtone_sounds({"--preview", dir.path("pv"), dir.path("D"), "s=" + dir.path("good.wav")});
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(support::read_file(dir.path("take1.wav")), take);
    struct stat first, second;
    ASSERT_EQ(lstat(dir.path("pv/s.wav").c_str(), &first), 0);
    EXPECT_TRUE(S_ISREG(first.st_mode));
    EXPECT_EQ(support::read_file(dir.path("pv/s.wav")), wave_bytes(mono8(std::string(500, 'a'))));
    EXPECT_EQ(support::run_romtone_sounds({"--preview", dir.path("pv"), dir.path("D"), "s=" + dir.path("good.wav")}).status, 0);
    ASSERT_EQ(lstat(dir.path("pv/s.wav").c_str(), &second), 0);
    EXPECT_EQ(second.st_ino, first.st_ino);
    EXPECT_EQ(second.st_mtim.tv_nsec, first.st_mtim.tv_nsec);
}

// A C file left as it was keeps its inode; with --touch it also gets the time now, for
// Make, which compares times alone.
TEST(SoundFiles, AnUnchangedOneIsTouchedOnlyWithTouch)
{
    support::scratch dir;
    support::write_file(dir.path("s.wav"), wave_bytes(mono8("abcd")));
    const std::vector<std::string> run = {"--no-header", dir.path("D"), dir.path("s.wav")};
    ASSERT_EQ(support::run_romtone_sounds(run).status, 0);
    const std::string c_file = dir.path("D/s_wav.c");
    support::shell("touch -d '2001-01-01' '" + c_file + "'");
    struct stat before, kept, touched;
    ASSERT_EQ(stat(c_file.c_str(), &before), 0);
    ASSERT_EQ(support::run_romtone_sounds(run).status, 0);
    ASSERT_EQ(stat(c_file.c_str(), &kept), 0);
    EXPECT_EQ(kept.st_mtime, before.st_mtime);
    std::vector<std::string> touching = run;
    touching.insert(touching.begin(), "--touch");
    ASSERT_EQ(support::run_romtone_sounds(touching).status, 0);
    ASSERT_EQ(stat(c_file.c_str(), &touched), 0);
    EXPECT_EQ(touched.st_ino, before.st_ino);
    EXPECT_GT(touched.st_mtime, before.st_mtime + 3600 * 24 * 365);
}

// A file-size limit that a preview passes leaves the old preview whole, and no C file
// is written before every preview is.
TEST(SoundPreviews, AFileSizeLimitLeavesTheOldPreviewAndNoCFile)
{
    support::scratch dir;
    support::write_file(dir.path("big.wav"), wave_bytes(mono8(std::string(200000, 'b'))));
    support::shell("mkdir -p '" + dir.path("pv") + "' && echo old > '" + dir.path("pv/s.wav") + "'");
    const std::vector<std::string> command = support::romtone_sounds_command();
    std::vector<std::string> args(command.begin() + 1, command.end());
    args.insert(args.end(), {"--preview", dir.path("pv"), dir.path("D"), "s=" + dir.path("big.wav")});
    // Room for the values' scratch file, not for the preview's header after them.
    const auto result = support::run(command[0], args, 200020);
    EXPECT_EQ(result.err, "can't write the file " + dir.path("pv/s.wav") + ": file too large\n");
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(support::read_file(dir.path("pv/s.wav")), "old\n");
    EXPECT_EQ(support::entries_of(dir.path("D")), std::vector<std::string>{});
}

// Refusals that write nothing at all: each names its cause.
TEST(SoundRefusals, WriteNothing)
{
    support::scratch dir;
    support::write_file(dir.path("s.wav"), wave_bytes(mono8("abcd")));
    // Six hours of stereo at 48000 Hz, sparse: its text would take gigabytes.
    support::write_file(dir.path("six.wav"), sparse_header(6ull * 3600 * 48000, 2, 48000));
    support::shell("truncate -s " + std::to_string(44 + 6ull * 3600 * 48000 * 4) + " '" + dir.path("six.wav") + "'");
    support::wave_layout fast = mono8("abcd");
    fast.sample_rate = 4294967295u;
    support::write_file(dir.path("fast.wav"), wave_bytes(fast));
    const std::string out = dir.path("D");
    const struct {
        std::vector<std::string> args;
        std::string line;
    } cases[] = {
        {{"--preview", "", out, dir.path("s.wav")},
         "--preview takes a folder, and an empty name is none (it would put the previews at the root)"},
        {{"--header", "inc//s.h", out, dir.path("s.wav")}, "the header's name \"inc//s.h\" holds a folder with no name (\"//\")"},
        {{"--gain", "0x10", out, dir.path("s.wav")}, "--gain takes a gain in dB, a number from -100 to 100, not \"0x10\""},
        {{"--gain", " 3", out, dir.path("s.wav")}, "--gain takes a gain in dB, a number from -100 to 100, not \" 3\""},
        {{"--gain", "1e1", out, dir.path("s.wav")}, "--gain takes a gain in dB, a number from -100 to 100, not \"1e1\""},
        {{"--fit", " 30000", out, dir.path("s.wav")},
         "--fit takes a number of bytes, a whole number from 1 up, not \" 30000\""},
        {{"--rate", "48000", out, dir.path("six.wav")},
         "the sound " + dir.path("six.wav") + " would take 6350399998 bytes of C text at 48000 Hz, more than the 256 MiB "
         "written without --large: give --large to write it, or --rate or --fit to make it smaller"},
        {{out, dir.path("fast.wav")},
         "the sound " + dir.path("fast.wav") + " would play at 4294967295 Hz, more than the 488281 Hz of the fastest "
         "player (the Pico's; AVR's stop at 62500 Hz): give --rate to bring it down"},
        {{"--rate", "8000", out, dir.path("fast.wav")},
         "can't shape the sound " + dir.path("fast.wav") + ": resampling from 4294967295 to 8000 Hz is refused: the rates "
         "are more than 256 times apart"},
    };
    for (const auto& c : cases) {
        const auto result = support::run_romtone_sounds(c.args);
        EXPECT_EQ(result.err, c.line + "\n") << c.args[1];
        EXPECT_EQ(result.out, "") << c.args[1];
        EXPECT_EQ(result.status, 1);
        EXPECT_FALSE(support::exists(out)) << c.args[1];
    }
}

// sox's "silent" file, one step of dither, is left as it is, with its line.
TEST(SoundNormalize, LeavesDitherAsItIs)
{
    REQUIRE_TOOL("sox");
    support::scratch dir;
    const std::string silent = dir.path("silent.wav");
    support::shell("sox -n -r 8000 -b 16 '" + silent + "' synth 1 sine 440 vol 0 dither");
    const auto result = support::run_romtone_sounds({"--normalize", dir.path("D"), "s=" + silent});
    EXPECT_EQ(result.status, 0);
    EXPECT_NE(result.out.find("dither and no sound: not normalized, left as it is"), std::string::npos) << result.out;
    const std::string text = support::read_file(dir.path("D/s.c"));
    EXPECT_EQ(text.find("0x00"), std::string::npos);
    EXPECT_EQ(text.find("0xff"), std::string::npos);
}

// Twelve runs at once of three sets of sounds into one folder: the list names every
// C file the folder holds and no other, and the lock is not listed.
TEST(SoundFolderLock, ConcurrentRunsLeaveAListThatMatchesTheFolder)
{
    support::scratch dir;
    for (const char* name : {"a", "b", "c", "x"})
        support::write_file(dir.path(std::string(name) + ".wav"), wave_bytes(mono8(std::string(20000, name[0]))));
    const std::vector<std::string> command = support::romtone_sounds_command();
    std::string line;
    for (const std::string& part : command) line += "'" + part + "' ";
    const std::string out = dir.path("D");
    const std::string sets[] = {"a=" + dir.path("a.wav") + " x=" + dir.path("x.wav"), "b=" + dir.path("b.wav"),
                                "c=" + dir.path("c.wav") + " x=" + dir.path("x.wav")};
    std::string script;
    for (int i = 0; i < 12; ++i) script += line + "'" + out + "' " + sets[i % 3] + " >" + dir.path("run" + std::to_string(i)) + " 2>&1 & ";
    support::shell(script + "wait");
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(support::read_file(dir.path("run" + std::to_string(i))).find("can't"), std::string::npos)
            << support::read_file(dir.path("run" + std::to_string(i)));
    std::set<std::string> listed;
    const auto lines = support::lines_of(support::read_file(out + "/romtone-sounds.list"));
    for (size_t i = 1; i < lines.size(); ++i) listed.insert(lines[i].substr(lines[i].rfind(' ') + 1));
    std::set<std::string> present;
    for (const std::string& name : support::entries_of(out))
        if (name != "romtone-sounds.list") present.insert(name);
    EXPECT_EQ(listed, present);
    EXPECT_TRUE(support::exists(out + "/romtone-sounds.lock"));
    EXPECT_FALSE(listed.contains("romtone-sounds.lock"));
}

}  // namespace
