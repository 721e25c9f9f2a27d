// The lock on Windows: LockFileEx on the lock file, kept open, which the system
// releases when the process ends.
#include "folder_lock.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <cerrno>
#include <string>

#include "host_name.h"

namespace {

wchar_t name[romtone::wide_path_room];

}  // namespace

bool folder_lock(const char* folder)
{
    const std::string path = std::string(folder) + "/" + folder_lock_name;
    if (!romtone::widen(path.c_str(), name)) {
        errno = EINVAL;
        return false;
    }
    // A reparse point (a link) is opened as itself, and refused.
    const HANDLE file = CreateFileW(name, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                    nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        errno = GetLastError() == ERROR_ACCESS_DENIED ? EACCES : EINVAL;
        return false;
    }
    BY_HANDLE_FILE_INFORMATION information;
    if (!GetFileInformationByHandle(file, &information) ||
        (information.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) != 0) {
        CloseHandle(file);
        errno = EINVAL;
        return false;
    }
    OVERLAPPED whole = {};
    if (LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK, 0, MAXDWORD, MAXDWORD, &whole)) return true;
    CloseHandle(file);
    errno = EACCES;
    return false;
}
