// The command under faults: killed halfway through, and headers that declare far
// more than the file holds.
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <random>
#include <sstream>
#include <thread>

#include <gtest/gtest.h>

#include "support.h"

using support::expected_text;
using support::read_file;
using support::run;
using support::wave_bytes;
using support::not_normal;
using support::wave_layout;

namespace {

// The romtone built here, for the tests that fork it or limit it through a shell; the
// others run the romtone under test (support::run_romtone).
const std::string native_romtone = ROMTONE_NATIVE_BIN;

// The romtone-sounds built here, for the same.
const std::string native_romtone_sounds = ROMTONE_SOUNDS_NATIVE_BIN;

// The size of the text file that the process writes in folder, named or not
// (O_TMPFILE), as its open descriptors show it; -1 while it has none.
long temporary_size(pid_t process, const std::string& folder)
{
    const std::string fds = "/proc/" + std::to_string(process) + "/fd";
    for (const auto& fd : support::entries_of(fds)) {
        char target[4096];
        const ssize_t length = readlink((fds + "/" + fd).c_str(), target, sizeof target - 1);
        if (length <= 0) continue;
        const std::string path(target, size_t(length));
        struct stat info;
        if (path.starts_with(folder + "/") && !path.ends_with(".wav") && stat((fds + "/" + fd).c_str(), &info) == 0)
            return long(info.st_size);
    }
    return -1;
}

// The seed of a test's random moments, printed so that a failing run can be repeated:
// ROMTONE_TEST_SEED where it is given, a fresh one otherwise.
unsigned random_seed()
{
    const char* const given = std::getenv("ROMTONE_TEST_SEED");
    const unsigned seed = given != nullptr ? unsigned(std::strtoul(given, nullptr, 10)) : std::random_device{}();
    std::cout << "random seed " << seed << " (ROMTONE_TEST_SEED=" << seed << " repeats it)\n";
    testing::Test::RecordProperty("seed", std::to_string(seed));
    return seed;
}

// Starts program with args, its standard streams on /dev/null and no core dump.
pid_t start_quietly(const std::string& program, const std::vector<std::string>& args)
{
    const pid_t child = fork();
    if (child != 0) return child;
    const int null_fd = open("/dev/null", O_RDWR);
    dup2(null_fd, 0), dup2(null_fd, 1), dup2(null_fd, 2);
    // SIGQUIT and SIGXCPU end a process with a core dump, which is not wanted here.
    const rlimit no_core = {0, 0};
    setrlimit(RLIMIT_CORE, &no_core);
    std::vector<char*> argv = {const_cast<char*>(program.c_str())};
    for (const auto& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    execv(program.c_str(), argv.data());
    _exit(127);
}

// Waits until the text that child writes in folder holds at least bytes, then sends
// the signal. Returns false when the child ended first.
bool interrupt_at(pid_t child, const std::string& folder, long bytes, int signal_number, int& status)
{
    while (temporary_size(child, folder) < bytes) {
        if (waitpid(child, &status, WNOHANG) == child) return false;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    kill(child, signal_number);
    return waitpid(child, &status, 0) == child;
}

// Whether the file system of folder gives files that have no name (O_TMPFILE).
bool unnamed_files(const std::string& folder)
{
    const int fd = open(folder.c_str(), O_TMPFILE | O_WRONLY, 0600);
    if (fd >= 0) close(fd);
    return fd >= 0;
}

struct interruption {
    const char* name;
    int signal_number;
    bool temporary_removed;  // SIGKILL cannot be caught: only an unnamed file is gone
};

void PrintTo(const interruption& i, std::ostream* os) { *os << i.name; }

class Interrupted : public testing::TestWithParam<interruption> {};

// The run is interrupted once a megabyte of its text (about 150 MB in all) is in the
// temporary file.
TEST_P(Interrupted, LeavesTheOldOutputUnchangedAndEndsByTheSignal)
{
    support::scratch dir;
    const std::string input = dir.path("big.wav");
    const std::string old_text = support::write_large_input(input);

    const pid_t child = start_quietly(native_romtone, {input});
    int status = 0;
    ASSERT_TRUE(interrupt_at(child, dir.dir, 1 << 20, GetParam().signal_number, status))
        << "romtone ended (status " << status << ") before it could be interrupted";
    ASSERT_TRUE(WIFSIGNALED(status)) << "status " << status;
    EXPECT_EQ(WTERMSIG(status), GetParam().signal_number);

    EXPECT_PRED_FORMAT2(support::same_text, read_file(input + ".txt"), old_text);
    if (GetParam().temporary_removed || unnamed_files(dir.dir)) {
        EXPECT_EQ(dir.entries(), (std::vector<std::string>{"big.wav", "big.wav.txt"}));
    }
}

INSTANTIATE_TEST_SUITE_P(Signals, Interrupted,
                         testing::Values(interruption{"SIGINT", SIGINT, true}, interruption{"SIGTERM", SIGTERM, true},
                                         interruption{"SIGHUP", SIGHUP, true}, interruption{"SIGQUIT", SIGQUIT, true},
                                         interruption{"SIGALRM", SIGALRM, true}, interruption{"SIGUSR1", SIGUSR1, true},
                                         interruption{"SIGUSR2", SIGUSR2, true}, interruption{"SIGXCPU", SIGXCPU, true},
                                         interruption{"SIGVTALRM", SIGVTALRM, true},
                                         interruption{"SIGPROF", SIGPROF, true},
                                         interruption{"SIGKILL", SIGKILL, false}),
                         support::case_name());

// SIGKILL at random moments of a whole run, from its start to its end: where the file
// system gives unnamed files, no temporary file is ever left, and the output is either
// the old one or the new one, whole.
TEST(Fault, SigkillAtRandomMomentsLeavesNoTemporaryFile)
{
    support::scratch dir;
    if (!unnamed_files(dir.dir)) GTEST_SKIP() << "the file system has no unnamed files (O_TMPFILE)";
    const std::string input = dir.path("big.wav");
    const std::string old_text = support::write_large_input(input);
    // How long a whole run takes here.
    const auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(support::run(native_romtone, {input}).status, 0);
    const auto whole = std::chrono::steady_clock::now() - start;
    const std::string new_text = read_file(input + ".txt");
    std::mt19937 random(random_seed());
    constexpr int kills = 20;
    int killed = 0, left = 0, replaced = 0;
    for (int i = 0; i < kills; ++i) {
        support::write_file(input + ".txt", old_text);
        const auto delay = std::chrono::duration_cast<std::chrono::microseconds>(whole) *
                           std::uniform_real_distribution<>(0, 1.3)(random);
        const pid_t child = start_quietly(native_romtone, {input});
        std::this_thread::sleep_for(delay);
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        if (WIFSIGNALED(status)) ++killed;
        if (dir.entries() != std::vector<std::string>{"big.wav", "big.wav.txt"}) {
            ++left;
            for (const auto& name : dir.entries())
                if (name.starts_with(".romtone-")) std::filesystem::remove(dir.path(name));
        }
        const std::string text = read_file(input + ".txt");
        replaced += text == new_text;
        EXPECT_PRED_FORMAT3(support::same_text_as_either, text, old_text, new_text)
            << "kill " << i << " after " << delay.count() << " us";
    }
    EXPECT_EQ(left, 0);
    std::cout << "SIGKILL at random moments: " << killed << " of " << kills << " runs killed, " << left
              << " temporary files left, " << replaced << " outputs new and whole, the others old and whole\n";
}

// A command run over and over while it replaces outputs that exist already.
struct replacing_run {
    const char* name;
    const std::string* program;
    bool sounds;  // romtone-sounds, with its four files (the folder's list too), or romtone with its text
};

void PrintTo(const replacing_run& r, std::ostream* os) { *os << r.name; }

class KillLoop : public testing::TestWithParam<replacing_run> {};

// A fixed count of SIGKILLs, each at a random moment of a whole run of a small sound,
// from its start to past its end, every output in place with an older text: no
// temporary file is ever left empty or partial. A complete one is left only where a
// kill falls between the complete text's link under a name of its own and its rename
// over the output; those are counted, and said in docs/reliability.md.
TEST_P(KillLoop, LeavesNoEmptyOrPartialFileAndCountsCompleteOnes)
{
    support::scratch dir;
    if (!unnamed_files(dir.dir)) GTEST_SKIP() << "the file system has no unnamed files (O_TMPFILE)";
    const std::string out = dir.path("out");
    std::filesystem::create_directory(out);
    const std::string input = GetParam().sounds ? dir.path("beep.wav") : out + "/beep.wav";
    support::write_file(input, wave_bytes(support::mono8(std::string(4000, '\x40'))));
    const std::vector<std::string> args = GetParam().sounds ? std::vector<std::string>{out, input} : std::vector<std::string>{input};
    const std::string& program = *GetParam().program;
    const auto old_text = [](const std::string& name) { return "an older text of " + name + "\n"; };
    const auto put_old_texts = [&] {
        for (const auto& name : support::entries_of(out))
            if (name != "beep.wav") support::write_file(out + "/" + name, old_text(name));
    };
    // The new texts, and how long a whole run takes here, replacing the old ones and
    // started as the killed runs are (the median of a few).
    ASSERT_EQ(run(program, args).status, 0);
    std::vector<std::chrono::steady_clock::duration> runs;
    for (int i = 0; i < 9; ++i) {
        put_old_texts();
        const auto start = std::chrono::steady_clock::now();
        const pid_t child = start_quietly(program, args);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status)) << "status " << status;
        ASSERT_EQ(WEXITSTATUS(status), 0);
        runs.push_back(std::chrono::steady_clock::now() - start);
    }
    std::sort(runs.begin(), runs.end());
    const auto whole = std::chrono::duration_cast<std::chrono::microseconds>(runs[runs.size() / 2]);
    std::map<std::string, std::string> new_texts;
    for (const auto& name : support::entries_of(out))
        if (name != "beep.wav") new_texts[name] = read_file(out + "/" + name);
    ASSERT_EQ(new_texts.size(), GetParam().sounds ? 4u : 1u);

    std::mt19937 random(random_seed());
    constexpr int kills = 1000;
    int killed = 0, complete = 0, empty = 0, partial = 0;
    for (int i = 0; i < kills; ++i) {
        put_old_texts();
        const auto delay = whole * std::uniform_real_distribution<>(0, 1.2)(random);
        const pid_t child = start_quietly(program, args);
        std::this_thread::sleep_for(delay);
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        killed += WIFSIGNALED(status);
        for (const auto& name : support::entries_of(out)) {
            const std::string path = out + "/" + name, text = read_file(path);
            if (!name.starts_with(".romtone-")) {
                if (name != "beep.wav") {
                    EXPECT_PRED_FORMAT3(support::same_text_as_either, text, new_texts[name], old_text(name))
                        << name << " after kill " << i;
                }
                continue;
            }
            bool whole_text = false;
            for (const auto& [output, new_text] : new_texts) whole_text = whole_text || text == new_text;
            complete += whole_text;
            empty += text.empty();
            partial += !whole_text && !text.empty();
            std::filesystem::remove(path);
        }
    }
    std::cout << GetParam().name << ", " << kills << " SIGKILLs at random moments of runs (" << whole.count()
              << " us each) that replace outputs: " << killed << " runs killed; temporary files left: " << complete
              << " complete, " << empty << " empty, " << partial << " partial\n";
    EXPECT_EQ(empty, 0);
    EXPECT_EQ(partial, 0);
}

INSTANTIATE_TEST_SUITE_P(Commands, KillLoop,
                         testing::Values(replacing_run{"romtone", &native_romtone, false},
                                         replacing_run{"romtone-sounds", &native_romtone_sounds, true}),
                         support::case_name());

// A shell's file-size limit, with SIGXFSZ left at its default action (which kills).
TEST(Fault, AFileSizeLimitGivesItsMessageAndLeavesNothing)
{
    support::scratch dir;
    wave_layout layout;
    layout.data = std::string(100000, '\x40');
    const std::string input = dir.path("in.wav");
    support::write_file(input, wave_bytes(layout));
    support::write_file(input + ".txt", "old\n");
    const auto result = support::shell("trap - XFSZ; ulimit -f 64; exec '" + native_romtone + "' '" + input + "'");
    EXPECT_EQ(result.out, support::cannot_write);
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(read_file(input + ".txt"), "old\n");
    EXPECT_EQ(dir.entries(), (std::vector<std::string>{"in.wav", "in.wav.txt"}));
}

// Root replacing a file that another user planted with set-id bits.
TEST(Fault, AReplacedOutputKeepsItsOwnerAndPermissionsButNeverSetIdBits)
{
    if (geteuid() != 0) GTEST_SKIP() << "needs root, to own files as another user";
    support::scratch dir;
    wave_layout layout;
    layout.data = "\x10\x20";
    const std::string input = dir.path("in.wav"), output = input + ".txt";
    support::write_file(input, wave_bytes(layout));
    support::write_file(output, "planted\n");
    const uid_t other_user = 65534;
    const gid_t other_group = 65533;
    ASSERT_EQ(chown(output.c_str(), other_user, other_group), 0);
    ASSERT_EQ(chmod(output.c_str(), 06777), 0);

    const auto result = support::run_romtone({input});
    ASSERT_EQ(result.status, 0) << result.out;
    struct stat replaced;
    ASSERT_EQ(stat(output.c_str(), &replaced), 0);
    EXPECT_EQ(replaced.st_mode & 07777, 0777u);
    EXPECT_EQ(replaced.st_uid, other_user);
    EXPECT_EQ(replaced.st_gid, other_group);
    EXPECT_EQ(read_file(output), expected_text({0x10, 0x20}));
}

// Root replacing a link that another user planted, to a file of theirs open to all:
// the link gives a new file, made as any new output is (the runner's, with the mode
// the umask gives), and its target is left as it was. Both commands, whose outputs
// are made alike.
TEST(Fault, AReplacedOutputKeepsItsOwnerButALinkGivesANewFileOfTheRunner)
{
    if (geteuid() != 0) GTEST_SKIP() << "needs root, to own files as another user";
    support::scratch dir;
    const std::string input = dir.path("in.wav"), target = dir.path("planted.txt");
    support::write_file(input, wave_bytes(support::mono8("\x10\x20")));
    const struct {
        const char* name;
        std::string output;
        std::function<support::run_result()> run;
    } commands[] = {
        {"romtone", input + ".txt", [&] { return support::run_romtone({input}); }},
        {"romtone-sounds", dir.path("in_wav.c"), [&] { return support::run_romtone_sounds({"--no-header", dir.dir, input}); }},
    };
    for (const auto& command : commands) {
        SCOPED_TRACE(command.name);
        support::write_file(target, "planted\n");
        ASSERT_EQ(chown(target.c_str(), 65534, 65534), 0);
        ASSERT_EQ(chmod(target.c_str(), 0666), 0);
        ASSERT_EQ(symlink(target.c_str(), command.output.c_str()), 0);
        const mode_t mask = umask(027);
        const auto result = command.run();
        umask(mask);
        ASSERT_EQ(result.status, 0) << result.out;
        struct stat replaced, planted;
        ASSERT_EQ(lstat(command.output.c_str(), &replaced), 0);
        EXPECT_TRUE(S_ISREG(replaced.st_mode));
        EXPECT_EQ(replaced.st_mode & 07777, 0640u);
        EXPECT_EQ(replaced.st_uid, geteuid());
        EXPECT_EQ(replaced.st_gid, getegid());
        EXPECT_NE(read_file(command.output).find("0x10, 0x20"), std::string::npos) << read_file(command.output);
        ASSERT_EQ(stat(target.c_str(), &planted), 0);
        EXPECT_EQ(read_file(target), "planted\n");
        EXPECT_EQ(planted.st_mode & 07777, 0666u);
        EXPECT_EQ(planted.st_uid, 65534u);
    }
}

// A read that fails halfway, injected by strace at one of the reads of the input:
// the first read of samples (before any text), and the last (with the text begun).
// strace counts only the calls on the input (-P), in every thread (-f), so the same
// count holds for romtone.exe under wine.
TEST(Fault, AReadErrorIsAFailureThatKeepsTheOldOutput)
{
    REQUIRE_TOOL("strace");
    support::scratch dir;
    wave_layout layout;
    layout.data = std::string(1 << 20, '\x40');
    const std::string input = dir.path("in.wav");
    support::write_file(input, wave_bytes(layout));
    const std::string old_text = "an older conversion\n";
    support::write_file(input + ".txt", old_text);

    // LeakSanitizer cannot run under ptrace, so a sanitizer build runs without it here.
    const char* asan = std::getenv("ASAN_OPTIONS");
    const std::string no_leak_check = "ASAN_OPTIONS=" + std::string(asan != nullptr ? asan : "") + ":detect_leaks=0";
    const auto under_strace = [&](std::vector<std::string> options) {
        options.insert(options.begin(), {no_leak_check, "strace", "-f", "-e", "trace=read", "-P", input});
        for (const auto& word : support::romtone_command()) options.push_back(word);
        options.push_back(input);
        return run("/usr/bin/env", options);
    };
    // How many reads of the input a whole run makes.
    const std::string trace = dir.path("trace");
    ASSERT_EQ(under_strace({"-o", trace}).status, 0);
    int reads = 0;
    std::istringstream lines(read_file(trace));
    for (std::string line; std::getline(lines, line);)
        if (line.find("read(") != std::string::npos) ++reads;
    ASSERT_GE(reads, 3) << read_file(trace);
    support::write_file(input + ".txt", old_text);

    for (const int failing : {2, reads - 1}) {
        SCOPED_TRACE("read " + std::to_string(failing) + " of " + std::to_string(reads));
        const auto result = under_strace({"-o", "/dev/null", "-e", "inject=read:error=EIO:when=" + std::to_string(failing)});
        EXPECT_EQ(result.out, support::cannot_read);
        EXPECT_EQ(result.status, 1);
        EXPECT_PRED_FORMAT2(support::same_text, read_file(input + ".txt"), old_text) << "the old output was replaced";
        EXPECT_EQ(dir.entries(), (std::vector<std::string>{"in.wav", "in.wav.txt", "trace"}));
    }
}

// romtone-info on a read that fails inside the header says so, with the system's text,
// rather than that the file ends there.
TEST(Fault, AReadErrorInTheHeaderIsSaidAsItIs)
{
    REQUIRE_TOOL("strace");
    support::scratch dir;
    const std::string input = dir.path("in.wav");
    support::write_file(input, wave_bytes(support::mono8("ab")));
    const char* asan = std::getenv("ASAN_OPTIONS");
    std::vector<std::string> args = {"ASAN_OPTIONS=" + std::string(asan != nullptr ? asan : "") + ":detect_leaks=0",
                                     "strace", "-f", "-o", "/dev/null", "-e", "trace=read", "-P", input,
                                     "-e", "inject=read:error=EIO:when=1"};
    for (const auto& word : support::romtone_info_command()) args.push_back(word);
    args.push_back(input);
    const auto result = run("/usr/bin/env", args);
    EXPECT_EQ(result.status, 1);
    // Windows gives its own text for the error.
    const std::string said = input + ": reading its header failed: ";
    EXPECT_TRUE(result.out.starts_with(said)) << result.out;
    if (support::text_line_end == std::string("\n")) {
        EXPECT_EQ(result.out, said + "input/output error\n");
    }
}

// A 4 GiB sparse file whose fact chunk declares nearly all of it: the chunk is passed
// over by seeking, not read.
TEST(Fault, AChunkOfGigabytesIsSkippedNotRead)
{
    support::scratch dir;
    const std::string input = dir.path("sparse.wav");
    const uint32_t fact_size = 0xFFFFFF00;
    wave_layout layout;
    layout.before_data = "fact" + support::le32(fact_size);
    layout.data = "\x01\x02\x03";
    const std::string bytes = wave_bytes(layout);
    const size_t data_at = bytes.find("data");
    const int fd = open(input.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(pwrite(fd, bytes.data(), data_at, 0), ssize_t(data_at));
    const std::string rest = bytes.substr(data_at);
    ASSERT_EQ(pwrite(fd, rest.data(), rest.size(), off_t(data_at) + fact_size), ssize_t(rest.size()));
    close(fd);

    const auto result = support::run_romtone({input});
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(read_file(input + ".txt"), expected_text({0x01, 0x02, 0x03}));
}

// Headers that declare gigabytes on a file of a few dozen bytes.
struct huge_size {
    const char* name;
    std::string file;
    std::string message;          // empty: the conversion succeeds
    std::vector<uint8_t> values;  // the text it writes
};

std::vector<huge_size> huge_sizes()
{
    wave_layout three;
    three.data = "\x10\x20\x30";
    const std::string good = wave_bytes(three);
    std::string riff = good;
    riff.replace(4, 4, support::le32(0xFFFFFFFF));
    std::string format = good;
    format.replace(16, 4, support::le32(0xFFFFFFFF));
    wave_layout fact = three;
    fact.before_data = "fact" + support::le32(0xFFFFFFFF) + "1234";
    wave_layout data = three;
    data.data_size = 0xFFFFFFFF;
    // What sox and ffmpeg write to a pipe: neither size can be known in advance.
    std::string piped = wave_bytes(data);
    piped.replace(4, 4, support::le32(0xFFFFFFFF));
    wave_layout wide = three;
    wide.bits_per_sample = 0xFFFF;  // 8 KiB samples
    wide.block_align = 1;
    wide.data_size = 0xFFFFFFFF;
    wide.data = std::string(9000, '\x7f');
    return {
        {"riff_size", riff, "", {0x10, 0x20, 0x30}},
        {"format chunk size", format, not_normal, {}},
        {"fact size", wave_bytes(fact), not_normal, {}},
        {"data_size", wave_bytes(data), "", {0x10, 0x20, 0x30}},
        {"riff_size and data_size", piped, "", {0x10, 0x20, 0x30}},
        {"data_size of 65535-bit samples", wave_bytes(wide), "", {0xff}},
    };
}

void PrintTo(const huge_size& h, std::ostream* os) { *os << h.name; }

class HugeSize : public testing::TestWithParam<huge_size> {};

// Memory is compared with a run on a file that declares only what it holds, under
// the same test process; an allocation sized by the header would show as gigabytes.
TEST_P(HugeSize, GivesWhatTheFileHoldsInMemoryThatDoesNotGrow)
{
    support::scratch dir;
    wave_layout plain;
    plain.data = "\x10\x20\x30";
    support::write_file(dir.path("plain.wav"), wave_bytes(plain));
    const auto baseline = support::run_romtone({dir.path("plain.wav")});
    ASSERT_EQ(baseline.status, 0) << baseline.out << baseline.err;

    const std::string input = dir.path("huge.wav");
    support::write_file(input, GetParam().file);
    const auto result = support::run_romtone({input});
    EXPECT_EQ(result.err, "");
    if (GetParam().message.empty()) {
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.status, 0);
        EXPECT_EQ(read_file(input + ".txt"), expected_text(GetParam().values));
    } else {
        EXPECT_EQ(result.out, GetParam().message);
        EXPECT_EQ(result.status, 1);
        EXPECT_FALSE(support::exists(input + ".txt"));
    }
    EXPECT_LT(result.peak_rss_kb, baseline.peak_rss_kb + 32 * 1024)
        << "baseline " << baseline.peak_rss_kb << " KiB";
}

INSTANTIATE_TEST_SUITE_P(Headers, HugeSize, testing::ValuesIn(huge_sizes()), support::case_name());

}  // namespace

// romtone-sounds writes each file as romtone writes its text: interrupted at any
// moment of a long sound's C file, it leaves the earlier file and no temporary one
// (after SIGKILL, where the file system gives unnamed files).
TEST(Fault, AnInterruptedSoundsRunLeavesEachFileWholeOrAsItWas)
{
    support::scratch dir;
    const std::string input = dir.path("big.wav");
    support::write_large_input(input);
    const std::string out = dir.path("out");
    std::filesystem::create_directory(out);
    const std::string old_text = "an older sound\n";
    support::write_file(out + "/big_wav.c", old_text);
    std::mt19937 random(random_seed());
    std::vector<int> signals = {SIGINT, SIGTERM, SIGHUP};
    if (unnamed_files(out)) signals.push_back(SIGKILL);
    for (int signal_number : signals) {
        const long bytes = std::uniform_int_distribution<long>(1, 8 << 20)(random);
        const pid_t child = start_quietly(native_romtone_sounds, {out, input});
        int status = 0;
        ASSERT_TRUE(interrupt_at(child, out, bytes, signal_number, status)) << "status " << status;
        ASSERT_TRUE(WIFSIGNALED(status)) << "status " << status;
        EXPECT_EQ(WTERMSIG(status), signal_number);
        EXPECT_EQ(support::entries_of(out), std::vector<std::string>{"big_wav.c"}) << "at " << bytes << " bytes";
        EXPECT_EQ(read_file(out + "/big_wav.c"), old_text);
    }
}
