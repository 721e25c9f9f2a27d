// What the shaping asks of the host system: the sound libraries, loaded only when a
// sound needs them, and 64-bit positions in the stream a sound is read from. One
// source file per system (shape_system_posix.cpp, shape_system_win32.cpp).
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

// A library loaded at run time, named as each system names it.
struct library_names {
    const char* soname;          // for dlopen on POSIX systems: "libsndfile.so.1"
    const char* dll;             // on Windows, beside the running .exe: "libsndfile-1.dll"
    const char* debian_package;  // what brings the soname on Debian: "libsndfile1"
};

// Any function of a loaded library, cast to its own type by the caller.
using library_function = void (*)();

// Loads the library: by the loader's usual search on POSIX systems, and only from the
// folder of the running program on Windows (never the search path, so that no DLL
// planted elsewhere is loaded). Returns null, with error saying which library is
// missing and what to install, when it cannot be loaded.
void* library_load(const library_names& names, std::string& error);
// The library's function name; null when the library has none of that name.
library_function library_function_named(void* library, const char* name);
// The library's file name on this system, as messages give it.
const char* library_file(const library_names& names);

// Makes stream read bytes as they are: Windows opens standard input in text mode, which
// would take CR LF for LF and a 0x1A byte for the end.
void stream_binary(FILE* stream);
// The size of the file behind stream, or -1 where it is not a regular file (a pipe, a
// device), which cannot seek.
int64_t stream_size(FILE* stream);
// 64-bit fseek and ftell; -1 and false on failure.
bool stream_seek(FILE* stream, int64_t offset, int whence);
int64_t stream_tell(FILE* stream);
// A new empty file for reading and writing, removed when it is closed; null when none
// can be made.
FILE* scratch_stream();
// The folder of the running program, with its last separator, named as host_open
// takes it (UTF-8 on Windows); empty where the system does not say.
std::string program_folder();

// Sends what is written on standard error (descriptor 2, where the decoders under
// libsndfile print their own lines) into file until stderr_restore. Returns the copy of
// standard error that stderr_restore puts back, or -1 where none can be made and
// standard error is left as it was.
int stderr_redirect(FILE* file);
// Puts back the standard error that saved keeps, and closes saved; nothing at -1.
void stderr_restore(int saved);

// Makes memory that is allocated from here on begin as zeros where the system's
// allocator can (glibc's M_PERTURB): libmpg123 1.31, under libsndfile, reads scratch
// memory it never wrote when it decodes a broken Layer III frame, and would give
// other values on each read of the same file. Returns true.
bool allocations_zeroed();

// Whether a library's load and the binding of its functions were done, and how they ended.
struct library_once {
    bool tried = false;
    std::string error;  // empty once loaded and bound
};

// Binds the library's function name to function; false, with error naming the
// function, when the library lacks it.
template <class Function>
bool library_bind(void* library, const library_names& names, const char* name, Function& function, std::string& error)
{
    function = reinterpret_cast<Function>(library_function_named(library, name));
    if (function == nullptr)
        error = std::string(library_file(names)) + " has no function " + name + ": it is older than this program needs";
    return function != nullptr;
}

// Loads the library and binds its functions (bind_all(library, error)) the first time
// a process asks; every later call gives that first outcome. The library stays loaded.
template <class Binder>
bool library_ready(library_once& once, const library_names& names, Binder bind_all, std::string& error)
{
    if (!once.tried) {
        once.tried = true;
        void* const library = library_load(names, once.error);
        if (library != nullptr) bind_all(library, once.error);
    }
    error = once.error;
    return once.error.empty();
}
