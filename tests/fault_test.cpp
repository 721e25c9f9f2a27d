// The command under faults: killed halfway through, and headers that declare far
// more than the file holds.
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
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

// The size of the first temporary text file in folder, or -1 while there is none.
long temporary_size(const std::string& folder)
{
    for (const auto& name : support::entries_of(folder)) {
        struct stat info;
        const std::string path = folder + "/" + name;
        if (name.rfind(".romtone-", 0) == 0 && stat(path.c_str(), &info) == 0) return long(info.st_size);
    }
    return -1;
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

// Waits until the temporary file in folder holds at least bytes, then sends the
// signal. Returns false when the child ended first.
bool interrupt_at(pid_t child, const std::string& folder, long bytes, int signal_number, int& status)
{
    while (temporary_size(folder) < bytes) {
        if (waitpid(child, &status, WNOHANG) == child) return false;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    kill(child, signal_number);
    return waitpid(child, &status, 0) == child;
}

struct interruption {
    const char* name;
    int signal_number;
    bool temporary_removed;  // SIGKILL cannot be caught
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

    EXPECT_EQ(read_file(input + ".txt"), old_text);
    if (GetParam().temporary_removed) {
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
        EXPECT_TRUE(read_file(input + ".txt") == old_text) << "the old output was replaced";
        EXPECT_EQ(dir.entries(), (std::vector<std::string>{"in.wav", "in.wav.txt", "trace"}));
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
// moment of a long sound's C file, it leaves the earlier file and no temporary one.
TEST(Fault, AnInterruptedSoundsRunLeavesEachFileWholeOrAsItWas)
{
    support::scratch dir;
    const std::string input = dir.path("big.wav");
    support::write_large_input(input);
    const std::string out = dir.path("out");
    std::filesystem::create_directory(out);
    const std::string old_text = "an older sound\n";
    support::write_file(out + "/big_wav.c", old_text);
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    for (int signal_number : {SIGINT, SIGTERM, SIGHUP}) {
        const long bytes = 1 + std::rand() % (8 << 20);
        const pid_t child = start_quietly(native_romtone_sounds, {out, input});
        int status = 0;
        ASSERT_TRUE(interrupt_at(child, out, bytes, signal_number, status)) << "status " << status;
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal_number) << "status " << status;
        EXPECT_EQ(support::entries_of(out), std::vector<std::string>{"big_wav.c"}) << "at " << bytes << " bytes";
        EXPECT_EQ(read_file(out + "/big_wav.c"), old_text);
    }
}
