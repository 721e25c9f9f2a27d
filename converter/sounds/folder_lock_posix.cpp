// The lock on POSIX systems: flock on the lock file, kept open, which the kernel
// releases with the last descriptor, when the process ends.
#include "folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

bool folder_lock(const char* folder)
{
    const std::string path = std::string(folder) + "/" + folder_lock_name;
    // Never through a link, never waiting for a writer of a pipe.
    const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    struct stat file;
    if (fstat(fd, &file) != 0 || !S_ISREG(file.st_mode)) {
        close(fd);
        errno = EINVAL;
        return false;
    }
    int locked;
    while ((locked = flock(fd, LOCK_EX)) != 0 && errno == EINTR) {
    }
    if (locked == 0) return true;
    const int error = errno;
    close(fd);
    errno = error;
    return false;
}
