// What a path names on Windows: the volume's serial number and the file's index,
// through links and junctions. Names come as UTF-8, as the host's file calls take them.
#include "file_identity.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <cerrno>
#include <string>

namespace {

std::wstring wide(const char* text)
{
    std::wstring result(static_cast<size_t>(MultiByteToWideChar(CP_UTF8, 0, text, -1, nullptr, 0)), L'\0');
    if (!result.empty()) MultiByteToWideChar(CP_UTF8, 0, text, -1, result.data(), static_cast<int>(result.size()));
    if (!result.empty()) result.pop_back();
    return result;
}

}  // namespace

file_identity identify(const char* path)
{
    const std::wstring name = wide(path);
    const DWORD attributes = name.empty() ? INVALID_FILE_ATTRIBUTES : GetFileAttributesW(name.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD why = GetLastError();
        const bool missing = name.empty() || why == ERROR_FILE_NOT_FOUND || why == ERROR_PATH_NOT_FOUND;
        return {false, false, false, false, 0, 0, missing ? ENOENT : why == ERROR_ACCESS_DENIED ? EACCES : EINVAL};
    }
    const bool folder = (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    file_identity identity = {true, folder, folder || (attributes & FILE_ATTRIBUTE_READONLY) == 0, false, 0, 0, 0};
    // Opened for no access at all, which reads nothing and takes no share of the file.
    const HANDLE file = CreateFileW(name.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    BY_HANDLE_FILE_INFORMATION information;
    if (file != INVALID_HANDLE_VALUE && GetFileInformationByHandle(file, &information)) {
        identity.known = true;
        identity.volume = information.dwVolumeSerialNumber;
        identity.index = (static_cast<uint64_t>(information.nFileIndexHigh) << 32) | information.nFileIndexLow;
    }
    if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
    return identity;
}

size_t folder_length(const char* path)
{
    size_t length = 0;
    bool separated = false;
    for (size_t i = 0; path[i] != '\0'; ++i) {
        if (path[i] == '/' || path[i] == '\\') {
            length = i;
            separated = true;
        }
    }
    // "\x" and "C:\x" keep their root's separator, "C:x" its drive.
    const size_t drive = path[0] != '\0' && path[1] == ':' ? 2 : 0;
    if (separated && length == drive) return drive + 1;
    return separated ? length : drive;
}
