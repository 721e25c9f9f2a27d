// The command through the real binary, with what POSIX systems give: permission bits,
// owners in sticky folders, file-size limits and long paths.
#include <grp.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>
#include <stdlib.h>

#include <filesystem>
#include <thread>

#include <gtest/gtest.h>

#include "support.h"

using support::expected_text;
using support::read_file;
using support::run_romtone;
using support::wave_bytes;
using support::mono8;
using support::wave_layout;

namespace {

TEST(Command, ReplacesAnExistingOutputKeepingItsMode)
{
    support::scratch dir;
    const std::string input = dir.path("s.wav");
    support::write_file(input, wave_bytes(mono8("\x01\x02")));
    support::write_file(input + ".txt", std::string(5000, 'x'));
    chmod((input + ".txt").c_str(), 0640);
    ASSERT_EQ(run_romtone({input}).status, 0);
    EXPECT_EQ(read_file(input + ".txt"), expected_text({1, 2}));
    struct stat info;
    ASSERT_EQ(stat((input + ".txt").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
}

TEST(Command, NewOutputGetsTheModeOfAnOrdinaryNewFile)
{
    support::scratch dir;
    const std::string input = dir.path("s.wav");
    support::write_file(input, wave_bytes(mono8("\x01")));
    const mode_t mask = umask(022);
    const auto result = run_romtone({input});
    umask(mask);
    ASSERT_EQ(result.status, 0);
    struct stat info;
    ASSERT_EQ(stat((input + ".txt").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0644u);
}

// A folder, an existing output in it and the user who runs romtone, each with an owner.
struct sticky_case {
    const char* name;
    bool sticky;
    uid_t folder_owner, output_owner, runner;
    bool replaced;  // or refused before any text
    bool from_inside = false;  // the runner names the input from within its folder
};

void PrintTo(const sticky_case& c, std::ostream* os) { *os << c.name; }

class StickyFolder : public testing::TestWithParam<sticky_case> {};

// In a sticky folder only the output's owner or the folder's owner may replace it, so
// anyone else is refused up front, as a run that could not write the output would be.
TEST_P(StickyFolder, RefusesUpFrontAReplacementThatTheFolderForbids)
{
    if (geteuid() != 0) GTEST_SKIP() << "needs root, to own files as other users";
    support::scratch dir;
    const sticky_case& c = GetParam();
    ASSERT_EQ(chmod(dir.dir.c_str(), 0755), 0);
    const std::string folder = dir.path("shared");
    ASSERT_EQ(mkdir(folder.c_str(), 0777), 0);
    ASSERT_EQ(chmod(folder.c_str(), c.sticky ? 01777 : 0777), 0);
    ASSERT_EQ(chown(folder.c_str(), c.folder_owner, c.folder_owner), 0);
    const std::string input = folder + "/s.wav", output = input + ".txt";
    support::write_file(input, wave_bytes(mono8("\x01\x02")));
    support::write_file(output, "kept\n");
    ASSERT_EQ(chmod(output.c_str(), 0666), 0);
    ASSERT_EQ(chown(output.c_str(), c.output_owner, c.output_owner), 0);
    // The runner may not reach the build tree (a clone in a folder of mode 0700), so it
    // runs a copy of romtone beside the folder, in the scratch folder it can enter.
    std::vector<std::string> command = support::romtone_command();
    const std::string romtone = dir.path("romtone");
    std::filesystem::copy_file(command.back(), romtone);
    ASSERT_EQ(chmod(romtone.c_str(), 0755), 0);
    command.back() = romtone;

    // The run is made by a child that has become the runner; its message comes back by a pipe.
    int message[2];
    ASSERT_EQ(pipe(message), 0);
    const pid_t child = fork();
    if (child == 0) {
        close(message[0]);
        if (setgroups(0, nullptr) != 0 || setgid(c.runner) != 0 || setuid(c.runner) != 0) _exit(99);
        if (c.from_inside && chdir(folder.c_str()) != 0) _exit(97);
        std::vector<std::string> args(command.begin() + 1, command.end());
        args.push_back(c.from_inside ? "s.wav" : input);
        const auto result = support::run(command[0], args);
        const ssize_t written = write(message[1], result.out.data(), result.out.size());
        _exit(written == ssize_t(result.out.size()) ? result.status : 98);
    }
    close(message[1]);
    std::string out;
    char buffer[256];
    for (ssize_t got; (got = read(message[0], buffer, sizeof buffer)) > 0;) out.append(buffer, size_t(got));
    close(message[0]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << status;

    EXPECT_EQ(out, c.replaced ? "" : support::cannot_open);
    EXPECT_EQ(WEXITSTATUS(status), c.replaced ? 0 : 1);
    EXPECT_EQ(read_file(output), c.replaced ? expected_text({1, 2}) : "kept\n");
    EXPECT_EQ(support::entries_of(folder), (std::vector<std::string>{"s.wav", "s.wav.txt"}));
}

const uid_t folder_user = 65531, output_user = 65532, runner = 65533;
INSTANTIATE_TEST_SUITE_P(
    Owners, StickyFolder,
    testing::Values(sticky_case{"another user's output", true, folder_user, output_user, runner, false},
                    sticky_case{"another user's output, from inside", true, folder_user, output_user, runner, false, true},
                    sticky_case{"the runner's folder", true, runner, output_user, runner, true},
                    sticky_case{"the runner's output", true, folder_user, runner, runner, true},
                    sticky_case{"a folder that is not sticky", false, folder_user, output_user, runner, true}),
    support::case_name());

TEST(Command, AFailedWriteKeepsTheOldOutputAndLeavesNoTemporaryFile)
{
    support::scratch dir;
    const std::string input = dir.path("s.wav");
    support::write_file(input, wave_bytes(mono8(std::string(40000, '\x33'))));
    const std::string old_text = "an older conversion\n";
    support::write_file(input + ".txt", old_text);
    const auto result = run_romtone({input}, 100000);  // room for the input, not for the text
    EXPECT_EQ(result.out, support::cannot_write);
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(read_file(input + ".txt"), old_text);
    EXPECT_EQ(dir.entries(), (std::vector<std::string>{"s.wav", "s.wav.txt"}));
}

TEST(Command, LongPathsWorkAndNamesTheSystemRefusesAreRefused)
{
    support::scratch dir;
    std::string folder = dir.dir;
    for (int depth = 0; depth < 3; ++depth) {
        folder += "/" + std::string(100, 'd');
        mkdir(folder.c_str(), 0755);
    }
    const std::string long_path = folder + "/" + std::string(200, 's') + ".wav";
    ASSERT_GT(long_path.size(), 260u);
    support::write_file(long_path, wave_bytes(mono8("\x05")));
    auto result = run_romtone({long_path});
    EXPECT_EQ(result.status, 0) << result.out;
    EXPECT_EQ(read_file(long_path + ".txt"), expected_text({5}));

    // A name of 252 bytes is a valid input, but with ".txt" it exceeds what a name may be.
    const std::string longest = dir.path(std::string(248, 'n') + ".wav");
    support::write_file(longest, wave_bytes(mono8("\x05")));
    result = run_romtone({longest});
    EXPECT_EQ(result.out, support::cannot_open);
    EXPECT_EQ(result.status, 1);
}

// Runs command, given at most 10 s, while a thread of the test writes bytes into the
// pipe fifo. Where the run never opened the pipe, a reader of the test's own lets the
// writer end (its bytes wait in the pipe's buffer), so the test fails, not hangs.
support::run_result run_feeding(const std::string& fifo, const std::string& bytes, std::vector<std::string> command)
{
    std::thread writer([&] {
        const int fd = open(fifo.c_str(), O_WRONLY);
        if (fd < 0) return;
        [[maybe_unused]] const ssize_t written = write(fd, bytes.data(), bytes.size());
        close(fd);
    });
    command.insert(command.begin(), "10");
    const auto result = support::run("/usr/bin/timeout", command);
    const int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    writer.join();
    if (reader >= 0) close(reader);
    return result;
}

// A file read through a pipe is read once: its lines come from that one reading, and
// a pipe holding a file romtone refuses gets them as a plain file would.
TEST(Info, RateReadsAPipeOnce)
{
    wave_layout stereo = mono8("abcd");
    stereo.channels = 2;
    wave_layout mono = mono8("abcd");
    mono.sample_rate = 22050;
    const struct {
        std::string file, out;
        int status;
    } files[] = {{wave_bytes(mono), "22050\n", 0},
                 {wave_bytes(stereo), ": 2 channels; romtone converts mono files only; sox makes", 1}};
    for (const auto& f : files) {
        support::scratch dir;
        const std::string fifo = dir.path("in.wav");
        ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
        // A second opening would wait for a writer for ever.
        std::vector<std::string> command = support::romtone_info_command();
        command.insert(command.end(), {"--rate", fifo});
        const auto result = run_feeding(fifo, f.file, command);
        EXPECT_EQ(result.status, f.status) << result.out;
        EXPECT_NE(result.out.find(f.out), std::string::npos) << result.out;
    }
}

// A sound in a pipe is read once: romtone-sounds converts it given alone, says why
// it refuses it from that one reading, and refuses it among others (which it reads
// twice, to check all before writing any) rather than wait for ever for a writer.
TEST(Sounds, APipeIsReadOnce)
{
    wave_layout stereo = mono8("abcd");
    stereo.channels = 2;
    const struct {
        std::string file;
        bool alone;
        std::string out;  // the start of the output, after the pipe's path where it names it
        int status;
    } cases[] = {{wave_bytes(mono8("abcd")), true, "", 0},
                 {wave_bytes(stereo), true, ": 2 channels; romtone converts mono files only", 1},
                 {wave_bytes(mono8("abcd")), false,
                  " is a pipe or a device, which can be read only once: give it to romtone-sounds alone\n", 1}};
    for (const auto& c : cases) {
        support::scratch dir;
        const std::string fifo = dir.path("in.wav");
        support::write_file(dir.path("other.wav"), wave_bytes(mono8("abcd")));
        ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
        std::vector<std::string> command = support::romtone_sounds_command();
        command.insert(command.end(), {dir.path("out"), fifo});
        if (!c.alone) command.push_back(dir.path("other.wav"));
        const auto result = run_feeding(fifo, c.file, command);
        EXPECT_EQ(result.status, c.status) << result.out;
        if (c.status == 0) {
            EXPECT_NE(read_file(dir.path("out/in_wav.c")).find(" 0x61, 0x62, 0x63, 0x64"), std::string::npos);
            continue;
        }
        const std::string start = (c.alone ? std::string(message_not_single) : "the sound ") + fifo + c.out;
        EXPECT_EQ(result.err.substr(0, start.size()), start);
        EXPECT_FALSE(support::exists(dir.path("out")));
    }
}

// A pipe where a sound's C file or the header goes is replaced by the file, as any
// output is, and never opened: opening it would wait for a writer for ever.
TEST(Sounds, APipeInAnOutputsPlaceIsReplacedWithoutWaiting)
{
    for (const std::string output : {"in_wav.c", "sounds.h"}) {
        SCOPED_TRACE(output);
        support::scratch dir;
        support::write_file(dir.path("in.wav"), wave_bytes(mono8("abcd")));
        ASSERT_EQ(mkdir(dir.path("out").c_str(), 0755), 0);
        const std::string fifo = dir.path("out/" + output);
        ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
        std::vector<std::string> command = support::romtone_sounds_command();
        command.insert(command.begin(), "10");
        command.insert(command.end(), {dir.path("out"), dir.path("in.wav")});
        const auto result = support::run("/usr/bin/timeout", command);
        EXPECT_EQ(result.status, 0) << result.out;
        struct stat file;
        ASSERT_EQ(lstat(fifo.c_str(), &file), 0);
        ASSERT_TRUE(S_ISREG(file.st_mode));  // a pipe left there would hang the reads below
        EXPECT_NE(read_file(dir.path("out/in_wav.c")).find(" 0x61, 0x62, 0x63, 0x64"), std::string::npos);
        EXPECT_NE(read_file(dir.path("out/sounds.h")).find("in_wav_rate"), std::string::npos);
    }
}

// On a terminal, the bytes of a name that the locale's encoding does not hold, and
// its C1 control characters (CSI is U+009B), are escaped too; into a pipe they are not.
TEST(Info, OnATerminalBytesNotInTheEncodingAreEscaped)
{
    support::scratch dir;
    const std::string name = dir.path("caf\xc3\xa9\xff\xc2\x9b[2K.wav");
    const std::string shown = dir.path("caf\xc3\xa9\\377\\302\\233[2K.wav: no such file or directory\r\n");
    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(master, 0);
    ASSERT_EQ(grantpt(master), 0);
    ASSERT_EQ(unlockpt(master), 0);
    const std::string terminal = ptsname(master);
    const std::vector<std::string> command = support::romtone_info_command();
    const pid_t child = fork();
    if (child == 0) {
        setsid();
        const int slave = open(terminal.c_str(), O_RDWR);
        dup2(slave, 1);
        setenv("LC_ALL", "C.UTF-8", 1);
        std::vector<char*> argv;
        for (const auto& word : command) argv.push_back(const_cast<char*>(word.c_str()));
        argv.push_back(const_cast<char*>(name.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    std::string out;
    char buffer[4096];
    // The child has ended, so what it wrote is all there; the read ends it.
    for (ssize_t got; (got = read(master, buffer, sizeof buffer)) > 0;) {
        out.append(buffer, size_t(got));
        if (out.find('\n') != std::string::npos) break;
    }
    close(master);
    EXPECT_EQ(out, shown);
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_EQ(support::run_romtone_info({name}).out, name + ": no such file or directory\n");
}

}  // namespace
