// Files and folders on POSIX systems: names are bytes, handed to the system as they are.
#include "host_file.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <string>

// Asks the system about paths and makes folders, keeping no state between calls.
FILE* host_open(const char* path, const char* mode) { return std::fopen(path, mode); }

bool host_rereadable(const char* path)
{
    struct stat file;
    // A path that stat cannot reach counts as rereadable too.
    return stat(path, &file) != 0 || S_ISREG(file.st_mode) || S_ISDIR(file.st_mode);
}

bool host_name_taken(const char* path)
{
    struct stat file;
    // lstat does not follow links, so a dangling link counts as taken.
    return lstat(path, &file) == 0;
}

bool host_make_folders(const char* path)
{
    const std::string folder = path;
    // For "a/b/c" this makes "a", then "a/b".
    for (size_t slash = folder.find('/', 1); slash != std::string::npos; slash = folder.find('/', slash + 1))
        if (mkdir(folder.substr(0, slash).c_str(), 0777) != 0 && errno != EEXIST) return false;
    // Its result is ignored because the stat below decides.
    mkdir(path, 0777);
    struct stat made;
    return stat(path, &made) == 0 && S_ISDIR(made.st_mode);
}

bool host_touch(const char* path) { return utimensat(AT_FDCWD, path, nullptr, 0) == 0; }
