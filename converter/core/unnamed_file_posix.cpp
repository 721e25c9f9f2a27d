#include "unnamed_file_posix.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>

namespace {

// The name under /proc through which the file open as fd is linked in.
using fd_path = char[32];

void name_fd(fd_path& path, int fd) { std::snprintf(path, sizeof path, "/proc/self/fd/%d", fd); }

// Six letters or digits for a new name, unlike those of the calls before it and of
// other processes: splitmix64 over the time, the process and a count.
void put_random_letters(char* at)
{
    static uint64_t count = 0;
    timespec now = {};
    clock_gettime(CLOCK_REALTIME, &now);
    uint64_t z = (static_cast<uint64_t>(now.tv_sec) << 30) ^ static_cast<uint64_t>(now.tv_nsec) ^
                 (static_cast<uint64_t>(getpid()) << 40) ^ (++count * 0x9E3779B97F4A7C15u);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    z ^= z >> 31;
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    for (int i = 0; i < 6; ++i, z /= sizeof letters - 1) at[i] = letters[z % (sizeof letters - 1)];
}

}  // namespace

int unnamed_open([[maybe_unused]] const char* folder, [[maybe_unused]] mode_t mode)
{
#ifdef O_TMPFILE
    const int fd = open(folder, O_TMPFILE | O_RDWR | O_CLOEXEC, mode);
    if (fd < 0) return -1;
    fd_path path;
    name_fd(path, fd);
    if (access(path, F_OK) == 0) return fd;
    close(fd);
#endif
    return -1;
}

bool unnamed_link(int fd, const char* path)
{
    // From the descriptor itself where the system allows it (to root), which takes a
    // quarter less time; else through /proc.
    if (linkat(fd, "", AT_FDCWD, path, AT_EMPTY_PATH) == 0) return true;
    if (errno != ENOENT && errno != EPERM) return false;
    fd_path from;
    name_fd(from, fd);
    return linkat(AT_FDCWD, from, AT_FDCWD, path, AT_SYMLINK_FOLLOW) == 0;
}

bool unnamed_link_new(int fd, char* pattern)
{
    char* const letters = pattern + std::strlen(pattern) - 6;
    for (int attempt = 0; attempt < 100; ++attempt) {
        put_random_letters(letters);
        if (unnamed_link(fd, pattern)) return true;
        if (errno != EEXIST) return false;
    }
    return false;
}

void unnamed_start_writeback([[maybe_unused]] int fd)
{
#ifdef SYNC_FILE_RANGE_WRITE
    sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
#endif
}
