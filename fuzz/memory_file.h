// The input of a libFuzzer target as a file: one in-memory file for the whole process,
// rewritten for each input and opened by its path, as a user's file would be.
#pragma once

#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace memory_file {

inline int descriptor = -1;
inline std::string path;

inline void check(bool ok)
{
    if (!ok) std::abort();
}

// Makes the file; for LLVMFuzzerInitialize.
inline void make(const char* name)
{
    descriptor = memfd_create(name, 0);
    check(descriptor >= 0);
    path = "/proc/self/fd/" + std::to_string(descriptor);
}

// The file holds exactly data from now on.
inline void store(const uint8_t* data, size_t size)
{
    check(ftruncate(descriptor, 0) == 0);
    check(pwrite(descriptor, data, size, 0) == static_cast<ssize_t>(size));
}

}  // namespace memory_file
