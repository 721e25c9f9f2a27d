// The unit's module-level state: one file read and one file written at a time.
#pragma once

#include <cstdio>

#include "wave_header.h"

namespace romtone {

// Each stream is open from its open call to its close call; null otherwise.
extern FILE* in_stream;
extern wave_header in_header;
extern FILE* out_stream;
extern wave_header out_header;

// Opens a file by its name as the library's callers give it: bytes on POSIX systems,
// UTF-8 on Windows. One source file per system (wave_file_posix.cpp, wave_file_win32.cpp).
FILE* open_wave_file(const char* path, const char* mode);

}  // namespace romtone
