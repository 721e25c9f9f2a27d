// What a path names on POSIX systems: stat's device and inode, through links.
#include "file_identity.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

file_identity identify(const char* path)
{
    struct stat file;
    if (stat(path, &file) != 0) return {false, false, false, false, 0, 0, errno};
    const bool folder = S_ISDIR(file.st_mode);
    // Making a file in a folder takes search permission besides write, so a folder is asked for
    // both.
    const bool writable = access(path, folder ? W_OK | X_OK : W_OK) == 0;
    return {true, folder, writable, true, static_cast<uint64_t>(file.st_dev), static_cast<uint64_t>(file.st_ino), 0};
}

size_t folder_length(const char* path)
{
    const char* const slash = std::strrchr(path, '/');
    if (slash == nullptr) return 0;
    // "a/b/c" gives 3 and "/x" gives 1, since cutting at the root's slash would leave an empty
    // name.
    return slash == path ? 1 : static_cast<size_t>(slash - path);
}

bool plain_file(const char* path)
{
    struct stat file;
    // lstat does not follow a link, so a link to a regular file gives false.
    return lstat(path, &file) == 0 && S_ISREG(file.st_mode);
}

bool remove_name(const char* path) { return unlink(path) == 0; }
