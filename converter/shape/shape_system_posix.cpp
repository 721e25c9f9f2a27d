// The host on POSIX systems: dlopen, and off_t positions.
#include "shape_system.h"

#include <dlfcn.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#if defined(__SANITIZE_ADDRESS__)
#define ROMTONE_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ROMTONE_SANITIZED 1
#endif
#endif
#if defined(ROMTONE_SANITIZED)
#include <sanitizer/common_interface_defs.h>
#endif

namespace {

// A sanitizer's report of a fault within a call into libsndfile goes where standard
// error went before the call, never into the scratch file that the process's end
// leaves unread.
void reports_to(int descriptor)
{
#if defined(ROMTONE_SANITIZED)
    __sanitizer_set_report_fd(reinterpret_cast<void*>(static_cast<uintptr_t>(descriptor)));
#else
    (void)descriptor;
#endif
}

}  // namespace

void* library_load(const library_names& names, std::string& error)
{
    // RTLD_NOW resolves the library's undefined functions here, so a broken dependency fails this
    // load with a reason instead of ending the program at a later call. RTLD_LOCAL keeps its
    // symbols from resolving those of libraries loaded afterwards.
    void* const library = dlopen(names.soname, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        // Read once and kept: dlerror clears its message as it returns it, and a null must not
        // reach the std::string below.
        const char* const reason = dlerror();
        error = std::string("cannot load ") + names.soname + " (" + (reason != nullptr ? reason : "not found") +
                "): install it (Debian: apt-get install " + names.debian_package + ")";
    }
    return library;
}

library_function library_function_named(void* library, const char* name)
{
    return reinterpret_cast<library_function>(dlsym(library, name));
}

const char* library_file(const library_names& names) { return names.soname; }

// POSIX streams make no difference between text and binary.
void stream_binary(FILE*) {}

bool allocations_zeroed()
{
#if defined(M_PERTURB)
    // New blocks are filled with the complement of the value, freed ones with it.
    mallopt(M_PERTURB, 0xff);
#endif
    return true;
}

int64_t stream_size(FILE* stream)
{
    struct stat file;
    const int descriptor = fileno(stream);
    if (descriptor < 0 || fstat(descriptor, &file) != 0 || !S_ISREG(file.st_mode)) return -1;
    return file.st_size;
}

bool stream_seek(FILE* stream, int64_t offset, int whence) { return fseeko(stream, offset, whence) == 0; }

int64_t stream_tell(FILE* stream) { return ftello(stream); }

FILE* scratch_stream() { return std::tmpfile(); }

std::string program_folder()
{
    // Linux names the program's file here, through any link that ran it.
    std::string path(4096, '\0');
    const ssize_t length = readlink("/proc/self/exe", path.data(), path.size());
    if (length <= 0 || static_cast<size_t>(length) >= path.size()) return std::string();
    path.resize(static_cast<size_t>(length));
    return path.substr(0, path.find_last_of('/') + 1);
}

int stderr_redirect(FILE* file)
{
    std::fflush(stderr);
    const int saved = dup(STDERR_FILENO);
    if (saved < 0) return -1;
    if (dup2(fileno(file), STDERR_FILENO) < 0) {
        close(saved);
        return -1;
    }
    reports_to(saved);
    return saved;
}

void stderr_restore(int saved)
{
    if (saved < 0) return;
    std::fflush(stderr);
    dup2(saved, STDERR_FILENO);
    reports_to(STDERR_FILENO);
    close(saved);
}
