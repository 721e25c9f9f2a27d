// The output file on POSIX systems: a temporary file beside the output, renamed over
// it. On Linux, where the file system allows it, the temporary file has no name
// (O_TMPFILE) until the text is complete, so that not even SIGKILL leaves one behind;
// elsewhere it is made by mkstemp.
#include "output_file.h"
#include "output_signals_posix.h"
#include "unnamed_file_posix.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

const char temp_pattern[] = ".romtone-XXXXXX";
const char* output_path = nullptr;
// The output's folder, as the output's name gives it, and the pattern.
char temp_path[4096 + sizeof temp_pattern];
FILE* temp_stream = nullptr;
// The unnamed file's descriptor, while it has no name; -1 otherwise.
int unnamed_fd = -1;
// The permission bits that creating or truncating the output in place would give it.
// Set-id and sticky bits are never carried over: a file planted with them must not
// come back owned by whoever ran romtone.
mode_t output_mode(const struct stat* existing)
{
    if (existing != nullptr) return existing->st_mode & 0777;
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

// Names the unnamed file: the output's own name where there is no output yet (a link
// never replaces a file), else a new temporary name that the rename then moves over
// the output. Signals are held by the caller.
bool link_unnamed()
{
    if (unnamed_link(unnamed_fd, output_path)) {
        temp_path[0] = '\0';
        return true;
    }
    start_writeback(unnamed_fd);
    if (!beside_output(temp_pattern, sizeof temp_pattern) || !unnamed_link_new(unnamed_fd, temp_path)) return false;
    temp_to_remove = temp_path;
    return true;
}

int create_temp(const struct stat* existing)
{
    const signals_held held;
    int fd = beside_output(".", 2) ? unnamed_open(temp_path, output_mode(existing)) : -1;
    unnamed_fd = fd;
    if (fd < 0) {
        if (!beside_output(temp_pattern, sizeof temp_pattern)) return -1;
        fd = mkstemp(temp_path);
        if (fd < 0) return -1;
        temp_to_remove = temp_path;
    }
    // The replaced output keeps its owner and group where the system allows it (root);
    // where fchown is refused it belongs to the runner, which is no failure.
    if (existing != nullptr) {
        [[maybe_unused]] const int refused = fchown(fd, existing->st_uid, existing->st_gid);
    }
    return fd;
}

void remove_temp()
{
    const signals_held held;
    if (temp_to_remove != nullptr) unlink(temp_path);
    temp_to_remove = nullptr;
}

// In a sticky folder (a shared temporary one) only the file's owner, the folder's
// owner or root may rename a file over the output: anyone else is refused before
// any text.
bool replacement_allowed(const struct stat& existing)
{
    const uid_t runner = geteuid();
    if (runner == 0 || existing.st_uid == runner) return true;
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

}  // namespace

FILE* output_open(const char* output_name)
{
    output_path = output_name;
    struct stat existing;
    const bool exists = stat(output_name, &existing) == 0;
    // A name the system refuses (too long, a file where a folder should be) is refused here.
    if (!exists && errno != ENOENT) return nullptr;
    if (exists && (S_ISDIR(existing.st_mode) || access(output_name, W_OK) != 0 || !replacement_allowed(existing)))
        return nullptr;
    install_handlers();
    const int fd = create_temp(exists ? &existing : nullptr);
    if (fd < 0) return nullptr;
    // Open for reading too, so that the finished text can be read back before it is kept.
    if (fchmod(fd, output_mode(exists ? &existing : nullptr)) != 0 || (temp_stream = fdopen(fd, "w+")) == nullptr) {
        close(fd);
        remove_temp();
        return nullptr;
    }
    return temp_stream;
}

bool output_close(bool complete, bool keep_same)
{
    // An unnamed file is linked in while it is still open, once all of it is written.
    bool kept = complete && std::fflush(temp_stream) == 0;
    if (kept && keep_same && output_unchanged()) {
        std::fclose(temp_stream);
        temp_stream = nullptr;
        unnamed_fd = -1;
        remove_temp();
        return true;
    }
    if (kept && unnamed_fd >= 0) {
        const signals_held held;
        kept = link_unnamed();
    }
    unnamed_fd = -1;
    kept = std::fclose(temp_stream) == 0 && kept;
    temp_stream = nullptr;
    if (kept) {
        const signals_held held;
        // Linked under the output's own name: nothing to rename.
        if (temp_path[0] == '\0' || std::rename(temp_path, output_path) == 0) {
            temp_to_remove = nullptr;
            return true;
        }
    }
    // Linked in as the output itself, which then failed to close: removed again.
    if (temp_path[0] == '\0') {
        unlink(output_path);
    }
    remove_temp();
    return false;
}
