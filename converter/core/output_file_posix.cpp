// The output file on POSIX systems: a temporary file beside the output, renamed over
// it. On Linux, where the file system allows it, the temporary file has no name
// (O_TMPFILE) until the text is complete, so that not even SIGKILL leaves one behind;
// elsewhere it is made by mkstemp.
#include "output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "host_file.h"
#include "output_signals_posix.h"
#include "unnamed_file_posix.h"

namespace {

const char temp_pattern[] = ".romtone-XXXXXX";
const char* output_path = nullptr;
// The output's folder, as the output's name gives it, and the pattern.
char temp_path[host_path_room + sizeof temp_pattern];
FILE* temp_stream = nullptr;

// What the text is being written into.
enum class temp_file {
    none,
    unnamed,  // a file with no name, gone with its descriptor however the run ends
    named,    // mkstemp's file at temp_path, which a caught signal removes
};
temp_file temp = temp_file::none;

// The permission bits that creating or truncating the output in place would give it.
// Set-id and sticky bits are never carried over: a file planted with them must not
// come back owned by whoever ran romtone.
mode_t output_mode(const struct stat* kept)
{
    if (kept != nullptr) return kept->st_mode & 0777;
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

// Puts in temp_path the output's folder, as the output's name gives it, then name.
bool beside_output(const char* name, size_t size)
{
    const char* slash = std::strrchr(output_path, '/');
    const size_t length = slash == nullptr ? 0 : static_cast<size_t>(slash - output_path) + 1;
    if (length + size > sizeof temp_path) return false;
    std::memcpy(temp_path, output_path, length);
    std::memcpy(temp_path + length, name, size);
    return true;
}

// The temporary file, with the owner and mode of kept where it replaces that file
// (the owner where the system allows it: root; else it is the runner's, which is no
// failure), and those of a new file otherwise.
int create_temp(const struct stat* kept)
{
    const signals_held held;
    const mode_t mode = output_mode(kept);
    int fd = beside_output(".", 2) ? unnamed_open(temp_path, mode) : -1;
    if (fd >= 0) {
        temp = temp_file::unnamed;
    } else {
        if (!beside_output(temp_pattern, sizeof temp_pattern) || (fd = mkstemp(temp_path)) < 0) return -1;
        temp = temp_file::named;
        signals_remove_file(temp_path);
    }
    if (kept != nullptr) {
        [[maybe_unused]] const int refused = fchown(fd, kept->st_uid, kept->st_gid);
    }
    return fd;
}

void remove_temp()
{
    const signals_held held;
    if (temp == temp_file::named) unlink(temp_path);
    temp = temp_file::none;
    signals_remove_file(nullptr);
}

// In a sticky folder (a shared temporary one) only the entry's owner, the folder's
// owner or root may rename a file over the output: anyone else is refused before
// any text.
bool replacement_allowed(const struct stat& entry)
{
    const uid_t runner = geteuid();
    if (runner == 0 || entry.st_uid == runner) return true;
    // The folder as "<folder>/." in temp_path, which create_temp fills next.
    if (!beside_output(".", 2)) return false;
    struct stat folder;
    return stat(temp_path, &folder) == 0 && ((folder.st_mode & S_ISVTX) == 0 || folder.st_uid == runner);
}

// Whether the output holds the finished text's bytes already. Only a regular file
// can: a pipe or a device in its place is replaced without being read, and opening
// it does not wait for a writer.
bool output_unchanged()
{
    const int fd = open(output_path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat file;
    FILE* const existing = fstat(fd, &file) == 0 && S_ISREG(file.st_mode) ? fdopen(fd, "rb") : nullptr;
    if (existing == nullptr) {
        close(fd);
        return false;
    }
    const bool same = output_same_bytes(temp_stream, existing);
    std::fclose(existing);
    return same;
}

// Names the complete unnamed file open as fd: the output's own name where there is no
// output yet (a link never replaces a file), which ends it; else a new name beside
// the output, renamed over it by the very next call. Between the two, and only there,
// SIGKILL leaves the complete text under the new name.
bool link_over_output(int fd)
{
    if (unnamed_link(fd, output_path)) return true;
    if (errno != EEXIST) return false;
    unnamed_start_writeback(fd);
    const signals_held held;
    if (!beside_output(temp_pattern, sizeof temp_pattern) || !unnamed_link_new(fd, temp_path)) return false;
    if (std::rename(temp_path, output_path) == 0) return true;
    unlink(temp_path);
    return false;
}

}  // namespace

FILE* output_open(const char* output_name)
{
    output_path = output_name;
    // The file the name gives, and the entry itself, which differ where it is a link.
    struct stat existing, entry;
    const bool exists = stat(output_name, &existing) == 0;
    // A name the system refuses (too long, a file where a folder should be) is refused here.
    if (!exists && errno != ENOENT) return nullptr;
    if (exists && (S_ISDIR(existing.st_mode) || access(output_name, W_OK) != 0)) return nullptr;
    const bool named = lstat(output_name, &entry) == 0;
    if (named && !replacement_allowed(entry)) return nullptr;
    // Only a file replaced under its own name keeps its owner and mode; a link gives a
    // new file, made as any new output is: the runner's, with the mode the umask gives.
    const struct stat* const kept = exists && named && !S_ISLNK(entry.st_mode) ? &existing : nullptr;
    signals_catch();
    const int fd = create_temp(kept);
    if (fd < 0) return nullptr;
    // Open for reading too, so that the finished text can be read back before it is kept.
    if (fchmod(fd, output_mode(kept)) != 0 || (temp_stream = fdopen(fd, "w+")) == nullptr) {
        close(fd);
        remove_temp();
        return nullptr;
    }
    return temp_stream;
}

bool output_close(bool complete, bool keep_same)
{
    const bool written = complete && std::fflush(temp_stream) == 0;
    if (written && keep_same && output_unchanged()) {
        std::fclose(temp_stream);
        temp_stream = nullptr;
        remove_temp();
        return true;
    }
    // An unnamed file is linked in through a descriptor of its own, after the stream
    // has closed without an error: nothing is left to come between its link and the
    // rename.
    const int link_fd = written && temp == temp_file::unnamed ? fcntl(fileno(temp_stream), F_DUPFD_CLOEXEC, 0) : -1;
    const bool kept = std::fclose(temp_stream) == 0 && written;
    temp_stream = nullptr;
    if (temp == temp_file::unnamed) {
        const bool linked = kept && link_fd >= 0 && link_over_output(link_fd);
        if (link_fd >= 0) close(link_fd);
        temp = temp_file::none;
        return linked;
    }
    if (kept) {
        const signals_held held;
        if (std::rename(temp_path, output_path) == 0) {
            temp = temp_file::none;
            signals_remove_file(nullptr);
            return true;
        }
    }
    remove_temp();
    return false;
}
