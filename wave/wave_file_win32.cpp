// File names on Windows: the library's callers give UTF-8, which is opened through the
// wide API, so that any name the file system holds can be named.
#include "host_name.h"
#include "wave_state.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>

namespace {

wchar_t wide_path[romtone::wide_path_room];
// Room for a short mode.
wchar_t wide_mode[8];

}  // namespace

bool romtone::widen(const char* text, wchar_t* wide, size_t room)
{
    return MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text, -1, wide, static_cast<int>(room)) > 0;
}

FILE* romtone::open_wave_file(const char* path, const char* mode)
{
    if (!widen(path, wide_path) || !widen(mode, wide_mode)) return nullptr;
    // _wfopen refuses a folder as EACCES, which would read as a permission problem.
    const DWORD attributes = GetFileAttributesW(wide_path);
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        errno = EISDIR;
        return nullptr;
    }
    return _wfopen(wide_path, wide_mode);
}

int64_t romtone::bytes_left(FILE* stream)
{
    struct _stat64 info;
    if (_fstat64(_fileno(stream), &info) != 0 || (info.st_mode & _S_IFREG) == 0) return -1;
    const int64_t at = _ftelli64(stream);
    if (at < 0) return -1;
    return at < info.st_size ? info.st_size - at : 0;
}
