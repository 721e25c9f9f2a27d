// The test helpers that differ between systems, on Windows: CreateProcessW with pipes,
// handles, and the wide API for every name.
#include "support.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <fcntl.h>
#include <io.h>
#include <stdlib.h>

#include <thread>

namespace support {

namespace {

std::wstring widen(const std::string& text) { return fs_path(text).wstring(); }

// One argument as CommandLineToArgvW and the C runtime split a command line: quoted,
// with the backslashes before a quote doubled.
std::wstring quoted(const std::wstring& argument)
{
    std::wstring text = L"\"";
    size_t backslashes = 0;
    for (wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        text.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
        backslashes = 0;
        text += c;
    }
    // Backslashes before the closing quote are doubled, so that it stays a quote.
    text.append(2 * backslashes, L'\\');
    return text + L"\"";
}

std::string drain(HANDLE pipe)
{
    std::string text;
    char buffer[4096];
    DWORD got;
    while (ReadFile(pipe, buffer, sizeof buffer, &got, nullptr) && got > 0) text.append(buffer, got);
    CloseHandle(pipe);
    return text;
}

}  // namespace

scratch::scratch()
{
    const std::u8string temp = std::filesystem::temp_directory_path().u8string();
    for (unsigned attempt = 0;; ++attempt) {
        const std::string name = "romtone-test-" + std::to_string(GetCurrentProcessId()) + "-" +
                                 std::to_string(GetTickCount64() % 100000) + "-" + std::to_string(attempt);
        dir = std::string(temp.begin(), temp.end()) + "\\" + name;
        if (CreateDirectoryW(widen(dir).c_str(), nullptr)) return;
    }
}

run_result run(const std::string& program, const std::vector<std::string>& args, long file_size_limit)
{
    if (file_size_limit >= 0) return {-1, "", "Windows has no file-size limit"};
    std::fflush(nullptr);
    std::wstring command_line = quoted(widen(program));
    for (const auto& arg : args) command_line += L" " + quoted(widen(arg));

    SECURITY_ATTRIBUTES inherited = {sizeof inherited, nullptr, TRUE};
    HANDLE out_read, out_write, err_read, err_write;
    if (!CreatePipe(&out_read, &out_write, &inherited, 0)) return {-1, "", "CreatePipe failed"};
    if (!CreatePipe(&err_read, &err_write, &inherited, 0)) return {-1, "", "CreatePipe failed"};
    SetHandleInformation(out_read, HANDLE_FLAG_INHERIT, 0);
    SetHandleInformation(err_read, HANDLE_FLAG_INHERIT, 0);
    const HANDLE null_in = CreateFileW(L"NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherited,
                                       OPEN_EXISTING, 0, nullptr);
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = null_in;
    startup.hStdOutput = out_write;
    startup.hStdError = err_write;
    PROCESS_INFORMATION process;
    const bool started = CreateProcessW(widen(program).c_str(), command_line.data(), nullptr, nullptr, TRUE, 0,
                                        nullptr, nullptr, &startup, &process);
    CloseHandle(out_write);
    CloseHandle(err_write);
    CloseHandle(null_in);
    if (!started) {
        CloseHandle(out_read);
        CloseHandle(err_read);
        return {-1, "", "CreateProcessW failed: " + std::to_string(GetLastError())};
    }
    // Both at once: a refusal's lines on standard error may fill its pipe while
    // standard output is read to its end.
    std::string err;
    std::thread err_reader([&err, err_read] { err = drain(err_read); });
    run_result result{-1, drain(out_read), ""};
    err_reader.join();
    result.err = std::move(err);
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD status = 0;
    GetExitCodeProcess(process.hProcess, &status);
    result.status = static_cast<int>(status);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return result;
}

// The C runtime's descriptors that are open. Every descriptor is probed, so one that
// is not open must be no error here.
int open_files()
{
    const _invalid_parameter_handler before =
        _set_invalid_parameter_handler([](const wchar_t*, const wchar_t*, const wchar_t*, unsigned, uintptr_t) {});
    int count = 0;
    for (int fd = 0; fd < 8192; ++fd)
        if (_get_osfhandle(fd) != -1) ++count;
    _set_invalid_parameter_handler(before);
    return count;
}

// A descriptor that was opened only for writing, behind the stream: reads are denied.
bool make_reads_fail(FILE* stream)
{
    const int write_only = _open("NUL", _O_WRONLY);
    const bool replaced = write_only >= 0 && _dup2(write_only, _fileno(stream)) == 0;
    if (write_only >= 0) _close(write_only);
    return replaced;
}

// A pipe whose reading end is closed: every write fails.
FILE* full_stream()
{
    int ends[2];
    if (_pipe(ends, 4096, _O_BINARY) != 0) return nullptr;
    _close(ends[0]);
    return _fdopen(ends[1], "w");
}

}  // namespace support
