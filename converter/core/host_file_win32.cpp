// Files and folders on Windows: names come as UTF-8 and are opened through the wide
// API, so that any name the file system holds can be named.
#include "host_file.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include "host_name.h"

namespace {

wchar_t wide_path[romtone::wide_path_room];
wchar_t wide_mode[8];

// Puts path into wide_path; false for an empty name or one that is not valid UTF-8.
bool widen_path(const char* path) { return path[0] != '\0' && romtone::widen(path, wide_path); }

}  // namespace

FILE* host_open(const char* path, const char* mode)
{
    if (!widen_path(path) || !romtone::widen(mode, wide_mode)) return nullptr;
    return _wfopen(wide_path, wide_mode);
}

// Pipes and devices have no ordinary names on Windows that the reader opens twice.
bool host_rereadable(const char*) { return true; }

bool host_name_taken(const char* path) { return widen_path(path) && GetFileAttributesW(wide_path) != INVALID_FILE_ATTRIBUTES; }

bool host_make_folders(const char* path)
{
    if (!widen_path(path)) return false;
    // Each folder above it, the name cut short at its separator for a moment. The first
    // separator may follow a drive ("C:\"), where there is nothing to make.
    for (wchar_t* at = wide_path + 1; *at != L'\0'; ++at) {
        if (*at != L'/' && *at != L'\\') continue;
        const wchar_t separator = *at;
        *at = L'\0';
        CreateDirectoryW(wide_path, nullptr);
        *at = separator;
    }
    CreateDirectoryW(wide_path, nullptr);
    const DWORD attributes = GetFileAttributesW(wide_path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

bool host_touch(const char* path)
{
    if (!widen_path(path)) return false;
    const HANDLE file = CreateFileW(wide_path, FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    FILETIME now;
    GetSystemTimeAsFileTime(&now);
    const bool touched = SetFileTime(file, nullptr, nullptr, &now) != 0;
    CloseHandle(file);
    return touched;
}
