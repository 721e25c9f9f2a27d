// The host on POSIX systems: dlopen, and off_t positions.
#include "shape_system.h"

#include <dlfcn.h>
#include <sys/stat.h>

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
