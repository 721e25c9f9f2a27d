// File names on POSIX systems are bytes, handed to the C library as they are.
#include "wave_state.h"

#include <sys/stat.h>

#include <cerrno>

FILE* romtone::open_wave_file(const char* path, const char* mode)
{
    FILE* const stream = std::fopen(path, mode);
    struct stat info;
    // A folder opens for reading here, and only its first read would fail.
    if (stream != nullptr && fstat(fileno(stream), &info) == 0 && S_ISDIR(info.st_mode)) {
        std::fclose(stream);
        errno = EISDIR;
        return nullptr;
    }
    return stream;
}

int64_t romtone::bytes_left(FILE* stream)
{
    struct stat info;
    if (fstat(fileno(stream), &info) != 0 || !S_ISREG(info.st_mode)) return -1;
    const off_t at = ftello(stream);
    if (at < 0) return -1;
    return at < info.st_size ? info.st_size - at : 0;
}
