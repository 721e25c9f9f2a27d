// The output file on Windows: a temporary file beside the output, written in text mode
// so that each "\n" reaches the file as "\r\n", then moved over the output.
#include "output_file.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <cstdint>
#include <cwchar>

#include "host_name.h"

namespace {

const wchar_t temp_prefix[] = L".romtone-";
// The temporary file's name: the prefix, the process id and an attempt, in hex.
constexpr size_t temp_name_length = sizeof temp_prefix / sizeof *temp_prefix - 1 + 8 + 1 + 4;
constexpr int temp_attempts = 1000;

wchar_t output_path[romtone::wide_path_room];
wchar_t temp_path[romtone::wide_path_room];
HANDLE temp_handle = INVALID_HANDLE_VALUE;
FILE* temp_stream = nullptr;
// Whether temp_path names a file of this run, for the console handler.
bool temp_exists = false;
// Held while the temporary file comes into being and while it takes the output's
// name, so that the console handler never misses the file nor removes the output.
SRWLOCK temp_lock = SRWLOCK_INIT;

// Ctrl-C, Ctrl-Break or the console closing: the temporary file is removed and the
// process ends at once, with the status the console's own handler gives.
BOOL WINAPI remove_and_exit(DWORD)
{
    AcquireSRWLockExclusive(&temp_lock);
    if (temp_exists) DeleteFileW(temp_path);
    TerminateProcess(GetCurrentProcess(), STATUS_CONTROL_C_EXIT);
    return TRUE;
}

// While it is written the temporary file is marked for deletion, so that it goes when
// its handle is closed however the process ends: interrupted, killed or crashed.
bool mark_for_deletion(bool marked)
{
    FILE_DISPOSITION_INFO disposition = {static_cast<BOOLEAN>(marked)};
    return SetFileInformationByHandle(temp_handle, FileDispositionInfo, &disposition, sizeof disposition) != 0;
}

// An existing output must be one that writing in place could open: not a folder, not
// read-only, and open to writing now (its permissions, and other programs' share
// modes). A name the system refuses, or one in a folder that is not there, is refused.
bool output_acceptable()
{
    const DWORD attributes = GetFileAttributesW(output_path);
    if (attributes == INVALID_FILE_ATTRIBUTES) return GetLastError() == ERROR_FILE_NOT_FOUND;
    if ((attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY)) != 0) return false;
    const HANDLE existing = CreateFileW(output_path, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                        nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (existing == INVALID_HANDLE_VALUE) return false;
    CloseHandle(existing);
    return true;
}

void put_hex(wchar_t* at, uint32_t value, int digits)
{
    static const wchar_t hex_digits[] = L"0123456789abcdef";
    for (int i = digits - 1; i >= 0; --i, value >>= 4) at[i] = hex_digits[value & 15];
}

// Creates the temporary file in the output's own folder, whichever separator names it.
bool create_temp()
{
    size_t folder_length = 0;
    for (size_t i = 0; output_path[i] != L'\0'; ++i)
        if (output_path[i] == L'/' || output_path[i] == L'\\' || output_path[i] == L':') folder_length = i + 1;
    if (folder_length + temp_name_length >= romtone::wide_path_room) return false;
    std::wmemcpy(temp_path, output_path, folder_length);
    wchar_t* const name = temp_path + folder_length;
    std::wmemcpy(name, temp_prefix, sizeof temp_prefix / sizeof *temp_prefix - 1);
    wchar_t* const number = name + sizeof temp_prefix / sizeof *temp_prefix - 1;
    put_hex(number, GetCurrentProcessId(), 8);
    number[8] = L'-';
    number[13] = L'\0';

    AcquireSRWLockExclusive(&temp_lock);
    for (int attempt = 0; attempt < temp_attempts && !temp_exists; ++attempt) {
        put_hex(number + 9, static_cast<uint32_t>(attempt), 4);
        temp_handle = CreateFileW(temp_path, GENERIC_READ | GENERIC_WRITE | DELETE, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr,
                                  CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (temp_handle != INVALID_HANDLE_VALUE) {
            temp_exists = true;
        } else if (GetLastError() != ERROR_FILE_EXISTS) {
            break;
        }
    }
    if (temp_exists && !mark_for_deletion(true)) {
        CloseHandle(temp_handle);
        DeleteFileW(temp_path);
        temp_exists = false;
    }
    ReleaseSRWLockExclusive(&temp_lock);
    return temp_exists;
}

// A move over an output that another program holds open for a moment (another run's
// move or check, a virus scanner, an indexer) fails with a sharing or access error, so
// it is tried again after a pause, a bounded number of times within a second.
constexpr int move_attempts = 50;
constexpr DWORD move_pause_ms = 10;
constexpr ULONGLONG move_time_limit_ms = 1000;

bool move_over_output()
{
    const ULONGLONG start = GetTickCount64();
    for (int attempt = 1;; ++attempt) {
        if (MoveFileExW(temp_path, output_path, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0) return true;
        const DWORD error = GetLastError();
        if (error != ERROR_SHARING_VIOLATION && error != ERROR_ACCESS_DENIED) return false;
        if (attempt == move_attempts || GetTickCount64() - start >= move_time_limit_ms) return false;
        Sleep(move_pause_ms);
    }
}

void remove_temp()
{
    AcquireSRWLockExclusive(&temp_lock);
    DeleteFileW(temp_path);
    temp_exists = false;
    ReleaseSRWLockExclusive(&temp_lock);
}

}  // namespace

FILE* output_open(const char* output_name)
{
    if (!romtone::widen(output_name, output_path) || !output_acceptable()) return nullptr;
    SetConsoleCtrlHandler(remove_and_exit, TRUE);
    if (!create_temp()) return nullptr;
    // Text mode: each "\n" of the text is written as the system's line end, "\r\n".
    const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(temp_handle), _O_RDWR | _O_TEXT);
    if (fd < 0) {
        CloseHandle(temp_handle);
        remove_temp();
        return nullptr;
    }
    temp_stream = _fdopen(fd, "w+");
    if (temp_stream == nullptr) {
        _close(fd);
        remove_temp();
        return nullptr;
    }
    return temp_stream;
}

// Whether the output holds the temporary file's bytes already; read back in binary
// mode, so that both hold their "\r\n" line ends.
bool output_unchanged()
{
    if (std::fflush(temp_stream) != 0 || _setmode(_fileno(temp_stream), _O_BINARY) < 0) return false;
    FILE* const existing = _wfopen(output_path, L"rb");
    if (existing == nullptr) return false;
    const bool same = output_same_bytes(temp_stream, existing);
    std::fclose(existing);
    return same;
}

bool output_close(bool complete, bool keep_same)
{
    AcquireSRWLockExclusive(&temp_lock);
    if (complete && keep_same && output_unchanged()) {
        std::fclose(temp_stream);
        temp_stream = nullptr;
        DeleteFileW(temp_path);
        temp_exists = false;
        ReleaseSRWLockExclusive(&temp_lock);
        return true;
    }
    // Only a complete text loses its mark, just before it takes the output's name.
    const bool kept = complete && std::fflush(temp_stream) == 0 && mark_for_deletion(false);
    const bool closed = std::fclose(temp_stream) == 0;
    temp_stream = nullptr;
    const bool moved = kept && closed && move_over_output();
    if (!moved) DeleteFileW(temp_path);
    temp_exists = false;
    ReleaseSRWLockExclusive(&temp_lock);
    return moved;
}
