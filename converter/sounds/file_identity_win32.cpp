// What a path names on Windows: the volume's serial number and the file's index,
// through links and junctions. Names come as UTF-8, as the host's file calls take them.
#include "file_identity.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <cerrno>

#include "host_name.h"

namespace {

wchar_t name[romtone::wide_path_room];

}  // namespace

file_identity identify(const char* path)
{
    // A name that is not valid UTF-8 names no file, as the host's file calls take it.
    const bool named = path[0] != '\0' && romtone::widen(path, name);
    const DWORD attributes = named ? GetFileAttributesW(name) : INVALID_FILE_ATTRIBUTES;
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD why = GetLastError();
        const bool missing = !named || why == ERROR_FILE_NOT_FOUND || why == ERROR_PATH_NOT_FOUND;
        return {false, false, false, false, 0, 0, missing ? ENOENT : why == ERROR_ACCESS_DENIED ? EACCES : EINVAL};
    }
    const bool folder = (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    file_identity identity = {true, folder, folder || (attributes & FILE_ATTRIBUTE_READONLY) == 0, false, 0, 0, 0};
    // Opened for no access at all, which reads nothing and takes no share of the file.
    const HANDLE file = CreateFileW(name, 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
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

bool plain_file(const char* path)
{
    if (path[0] == '\0' || !romtone::widen(path, name)) return false;
    const DWORD attributes = GetFileAttributesW(name);
    const DWORD not_plain = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DEVICE;
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & not_plain) == 0;
}

bool remove_name(const char* path)
{
    if (path[0] == '\0' || !romtone::widen(path, name)) {
        errno = ENOENT;
        return false;
    }
    if (DeleteFileW(name)) return true;
    const DWORD why = GetLastError();
    errno = why == ERROR_FILE_NOT_FOUND || why == ERROR_PATH_NOT_FOUND ? ENOENT
            : why == ERROR_ACCESS_DENIED || why == ERROR_SHARING_VIOLATION ? EACCES
                                                                            : EIO;
    return false;
}
