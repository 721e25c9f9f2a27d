// The command through the real binary, with what Windows gives: Unicode names on the
// wide command line, read-only files, share modes, both path separators, and Ctrl-C.
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <cstdlib>
#include <filesystem>
#include <thread>

#include <gtest/gtest.h>

#include "support.h"

using support::expected_text;
using support::fs_path;
using support::read_file;
using support::run_romtone;
using support::wave_bytes;
using support::mono8;
using support::wave_layout;

namespace {

// Lets a console event pass the test by.
BOOL WINAPI pass_by(DWORD) { return TRUE; }

// path with every separator as separator.
std::string with_separators(std::string path, char separator)
{
    for (char& c : path)
        if (c == '/' || c == '\\') c = separator;
    return path;
}

TEST(Windows, AJapaneseNameWithASpaceComesThroughTheWideCommandLine)
{
    support::scratch dir;
    const std::string name = "\xe3\x83\x93\xe3\x83\xbc\xe3\x83\x97 \xe9\x9f\xb3.wav";  // "ビープ 音.wav"
    support::write_file(dir.path(name), wave_bytes(mono8("\x01\x02")));
    const auto result = run_romtone({dir.path(name)});
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(read_file(dir.path(name + ".txt")), expected_text({1, 2}));
    EXPECT_EQ(dir.entries(), (std::vector<std::string>{name, name + ".txt"}));
}

class Separator : public testing::TestWithParam<char> {};

// The temporary file goes beside the output whichever separator names its folder: a
// temporary file anywhere else would be left there, or fail to take the output's name.
TEST_P(Separator, NamesTheFoldersOfTheInputAndTheOutput)
{
    support::scratch dir;
    std::filesystem::create_directory(fs_path(dir.path("sub")));
    const std::string input = with_separators(dir.path("sub/s.wav"), GetParam());
    support::write_file(input, wave_bytes(mono8("\x7f")));
    const auto result = run_romtone({input});
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(read_file(dir.path("sub/s.wav.txt")), expected_text({0x7f}));
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"sub"});
    EXPECT_EQ(support::entries_of(dir.path("sub")), (std::vector<std::string>{"s.wav", "s.wav.txt"}));
}

INSTANTIATE_TEST_SUITE_P(Paths, Separator, testing::Values('\\', '/'),
                         [](const auto& info) { return info.param == '/' ? "slashes" : "backslashes"; });

TEST(Windows, AReadOnlyOutputIsRefusedBeforeAnyText)
{
    support::scratch dir;
    const std::string input = dir.path("s.wav"), output = input + ".txt";
    support::write_file(input, wave_bytes(mono8("\x01")));
    support::write_file(output, "kept\n");
    ASSERT_TRUE(SetFileAttributesW(fs_path(output).c_str(), FILE_ATTRIBUTE_READONLY));
    const auto result = run_romtone({input});
    SetFileAttributesW(fs_path(output).c_str(), FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(result.out, support::cannot_open);
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(read_file(output), "kept\n");
    EXPECT_EQ(dir.entries(), (std::vector<std::string>{"s.wav", "s.wav.txt"}));
}

// Another program has the output open and lets others write it but not delete or
// rename it: the text is written, cannot take the output's name, and is removed.
TEST(Windows, AnOutputThatCannotBeReplacedIsLeftAsItWas)
{
    support::scratch dir;
    const std::string input = dir.path("s.wav"), output = input + ".txt";
    support::write_file(input, wave_bytes(mono8(std::string(1000, '\x10'))));
    support::write_file(output, "kept\n");
    const HANDLE held = CreateFileW(fs_path(output).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    const auto result = run_romtone({input});
    CloseHandle(held);
    EXPECT_EQ(result.out, support::cannot_write);
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(read_file(output), "kept\n");
    EXPECT_EQ(dir.entries(), (std::vector<std::string>{"s.wav", "s.wav.txt"}));
}

// Runs that replace one output at once: each move over the output can meet another
// run's move or open, which Windows refuses for a moment, not for good.
TEST(Windows, ParallelRunsOnOneOutputAllReplaceIt)
{
    support::scratch dir;
    const std::string input = dir.path("s.wav");
    std::string samples(200000, '\0');
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = char(i * 3);
    support::write_file(input, wave_bytes(mono8(samples)));
    support::write_file(input + ".txt", "an older conversion\n");

    std::vector<support::run_result> results(20);
    std::vector<std::thread> runs;
    for (auto& result : results) runs.emplace_back([&] { result = run_romtone({input}); });
    for (auto& run : runs) run.join();
    for (size_t i = 0; i < results.size(); ++i) {
        EXPECT_EQ(results[i].out, "") << "run " << i;
        EXPECT_EQ(results[i].status, 0) << "run " << i;
    }
    EXPECT_PRED_FORMAT2(support::same_text, read_file(input + ".txt"),
                        expected_text(std::vector<uint8_t>(samples.begin(), samples.end())))
        << "the output is not one run's whole text";
    EXPECT_EQ(dir.entries(), (std::vector<std::string>{"s.wav", "s.wav.txt"}));
}

// How a run is cut short once its temporary file is there: by Ctrl-C, which romtone
// handles as it handles Ctrl-Break and the console closing (under wine only Ctrl-C
// reaches it), or by TerminateProcess, which it cannot see; the file is marked for
// deletion while it is written, so that it goes either way.
struct interruption {
    const char* name;
    char separator;
    DWORD event;  // a console event, or none (TerminateProcess)
    DWORD status;
};
constexpr DWORD terminate_process = ~DWORD{0};

const interruption interruptions[] = {
    {"Ctrl-C, backslashes", '\\', CTRL_C_EVENT, DWORD(STATUS_CONTROL_C_EXIT)},
    {"Ctrl-C, slashes", '/', CTRL_C_EVENT, DWORD(STATUS_CONTROL_C_EXIT)},
    {"TerminateProcess", '\\', terminate_process, 9},
};

void PrintTo(const interruption& i, std::ostream* os) { *os << i.name; }

class Interrupted : public testing::TestWithParam<interruption> {};

// The earlier output is kept and no temporary file is left. The test gets a console of
// its own, so that nothing else sees the event, and lets the event pass it by.
TEST_P(Interrupted, LeavesNoTemporaryFile)
{
    support::scratch dir;
    const std::string input = with_separators(dir.path("big.wav"), GetParam().separator);
    const std::string old_text = support::write_large_input(input);

    FreeConsole();
    ASSERT_TRUE(AllocConsole());
    ASSERT_TRUE(SetConsoleCtrlHandler(nullptr, FALSE));
    ASSERT_TRUE(SetConsoleCtrlHandler(pass_by, TRUE));
    SECURITY_ATTRIBUTES inherited = {sizeof inherited, nullptr, TRUE};
    const HANDLE null_device = CreateFileW(L"NUL", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                           &inherited, OPEN_EXISTING, 0, nullptr);
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = startup.hStdOutput = startup.hStdError = null_device;
    std::wstring command_line;
    for (const auto& word : support::romtone_command()) command_line += L"\"" + fs_path(word).wstring() + L"\" ";
    command_line += L"\"" + fs_path(input).wstring() + L"\"";
    PROCESS_INFORMATION process;
    ASSERT_TRUE(CreateProcessW(nullptr, command_line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup,
                               &process));
    CloseHandle(null_device);

    const auto temporary_file_begun = [&] {
        for (const auto& name : dir.entries())
            if (name.rfind(".romtone-", 0) == 0) return true;
        return false;
    };
    bool exited = false;
    while (!temporary_file_begun() && !exited) exited = WaitForSingleObject(process.hProcess, 1) == WAIT_OBJECT_0;
    // The text of 150 MB has only begun.
    if (!exited) {
        if (GetParam().event == terminate_process) {
            EXPECT_TRUE(TerminateProcess(process.hProcess, GetParam().status));
        } else {
            EXPECT_TRUE(GenerateConsoleCtrlEvent(GetParam().event, 0));
        }
    }
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD status = 0;
    GetExitCodeProcess(process.hProcess, &status);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    SetConsoleCtrlHandler(pass_by, FALSE);
    ASSERT_FALSE(exited) << "romtone ended (status " << status << ") before it could be interrupted";

    EXPECT_EQ(status, GetParam().status);
    EXPECT_PRED_FORMAT2(support::same_text, read_file(input + ".txt"), old_text) << "the old output was replaced";
    EXPECT_EQ(dir.entries(), (std::vector<std::string>{"big.wav", "big.wav.txt"}));
}

INSTANTIATE_TEST_SUITE_P(Runs, Interrupted, testing::ValuesIn(interruptions), support::case_name());

// Names that cmd would take apart or expand, each of a stereo file given from its
// folder: the suggested line names the file as it is, "./" first, in double quotes.
// cmd itself checks that it takes the line literally: run as a batch file with echo
// in place of sox, it prints the very words of the line. A name with % gets no line,
// nor one that PowerShell would expand in double quotes.
TEST(Windows, HostileNamesReachTheSuggestedLineLiterally)
{
    const struct {
        std::string name, copy, why_not;  // copy: empty where no command is given, for why_not
    } names[] = {
        {"a&b.wav", "a&b-pcm.wav", ""},
        {"a^b.wav", "a^b-pcm.wav", ""},
        {"(x) y;z,=.wav", "(x) y;z,=-pcm.wav", ""},
        {"-n.wav", "-n-pcm.wav", ""},
        {"it's (x).wav", "it's (x)-pcm.wav", ""},
        {"!x!.wav", "!x!-pcm.wav", ""},
        {"%PATH%.wav", "", "cmd expands the % in its name, even in quotes"},
        {"$(New-Item pwned).wav", "", "PowerShell expands the $ in its name, even in double quotes"},
        {"a`nb.wav", "", "PowerShell takes the ` in its name for an escape, even in double quotes"},
        {"a\xE2\x80\x9D; x.wav", "", "PowerShell takes the curly double quote in its name for a straight one"},
    };
    wave_layout stereo = mono8("abcd");
    stereo.channels = 2;
    const char* comspec = std::getenv("ComSpec");
    ASSERT_NE(comspec, nullptr);
    for (const auto& n : names) {
        SCOPED_TRACE(n.name);
        support::scratch dir;
        support::write_file(dir.path(n.name), wave_bytes(stereo));
        // The run starts in the file's folder, as the test is moved there for it.
        const auto here = std::filesystem::current_path();
        std::filesystem::current_path(fs_path(dir.dir));
        const auto info = support::run_romtone_info({n.name});
        std::filesystem::current_path(here);
        EXPECT_EQ(info.status, 1) << info.out;
        const size_t end = info.out.find("\r\n");
        ASSERT_NE(end, std::string::npos) << info.out;
        const std::string line = info.out.substr(end + 2, info.out.find("\r\n", end + 2) - end - 2);
        if (n.copy.empty()) {
            EXPECT_EQ(line, "  no command: " + n.why_not);
            continue;
        }
        const std::string words = "--no-clobber -t wav --no-glob \"./" + n.name +
                                  "\" -c 1 -b 8 -e unsigned-integer --no-glob \"./" + n.copy + "\"";
        EXPECT_EQ(line, "  sox " + words);
        support::write_file(dir.path("line.cmd"), "@echo " + line.substr(6) + "\r\n");
        const auto echoed = support::run(comspec, {"/d", "/c", dir.path("line.cmd")});
        EXPECT_EQ(echoed.out, words + "\r\n");
    }
}

}  // namespace
