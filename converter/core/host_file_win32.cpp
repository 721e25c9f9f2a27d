// Files and folders on Windows: names come as UTF-8 and are opened through the wide
// API, so that any name the file system holds can be named.
#include "host_file.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <string>

namespace {

std::wstring widened(const char* text)
{
    const int length = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text, -1, nullptr, 0);
    if (length <= 0) return std::wstring();
    std::wstring wide(static_cast<size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text, -1, wide.data(), length);
    wide.resize(static_cast<size_t>(length - 1));
    return wide;
}

}  // namespace

FILE* host_open(const char* path, const char* mode)
{
    const std::wstring wide_path = widened(path);
    if (wide_path.empty()) return nullptr;
    return _wfopen(wide_path.c_str(), widened(mode).c_str());
}

// Pipes and devices have no ordinary names on Windows that the reader opens twice.
bool host_rereadable(const char*) { return true; }

bool host_name_taken(const char* path)
{
    const std::wstring wide_path = widened(path);
    return !wide_path.empty() && GetFileAttributesW(wide_path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool host_make_folders(const char* path)
{
    const std::wstring folder = widened(path);
    if (folder.empty()) return false;
    // The first separator may follow a drive ("C:\"), where there is nothing to make.
    for (size_t at = folder.find_first_of(L"/\\", 1); at != std::wstring::npos; at = folder.find_first_of(L"/\\", at + 1))
        CreateDirectoryW(folder.substr(0, at).c_str(), nullptr);
    CreateDirectoryW(folder.c_str(), nullptr);
    const DWORD attributes = GetFileAttributesW(folder.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}
