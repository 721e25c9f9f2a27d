// A file with no name until it is complete: Linux's O_TMPFILE, linked in through
// /proc/self/fd, which needs no privilege (unlike linkat's AT_EMPTY_PATH). Other
// systems have none. Included by output_file_posix.cpp alone.
#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// An unnamed file in folder, open for reading and writing, or -1 where the system or
// the file system has none, or where /proc is missing to link one in later.
inline int unnamed_open([[maybe_unused]] const char* folder, [[maybe_unused]] mode_t mode)
{
#ifdef O_TMPFILE
    const int fd = open(folder, O_TMPFILE | O_RDWR | O_CLOEXEC, mode);
    if (fd < 0) return -1;
    char path[32];
    std::snprintf(path, sizeof path, "/proc/self/fd/%d", fd);
    if (access(path, F_OK) == 0) return fd;
    close(fd);
#endif
    return -1;
}

// Gives the unnamed file open as fd the name path, which must not exist (errno EEXIST).
inline bool unnamed_link(int fd, const char* path)
{
    char fd_path[32];
    std::snprintf(fd_path, sizeof fd_path, "/proc/self/fd/%d", fd);
    return linkat(AT_FDCWD, fd_path, AT_FDCWD, path, AT_SYMLINK_FOLLOW) == 0;
}

// Starts writing the file's data to disk, without waiting for it: ext4 does so itself
// in a rename that replaces a file (auto_da_alloc), which would otherwise make the
// moment between the link and the rename last as long as that writing (tens of ms).
inline void start_writeback([[maybe_unused]] int fd)
{
#ifdef SYNC_FILE_RANGE_WRITE
    sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
#endif
}

// Gives the unnamed file open as fd a new name made from pattern, mkstemp's (ending in
// XXXXXX), which it rewrites in place.
inline bool unnamed_link_new(int fd, char* pattern)
{
    const size_t length = std::strlen(pattern);
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::memset(pattern + length - 6, 'X', 6);
        // mkstemp's name without its file: made and removed at once, then linked.
        const int taken = mkstemp(pattern);
        if (taken < 0) return false;
        close(taken);
        unlink(pattern);
        if (unnamed_link(fd, pattern)) return true;
        if (errno != EEXIST) return false;
    }
    return false;
}

}  // namespace
