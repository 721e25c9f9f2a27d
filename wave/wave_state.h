// The unit's module-level state: one file read and one file written at a time.
#pragma once

#include <cstdint>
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
// A folder is refused with errno EISDIR, whether or not the system opens one.
FILE* open_wave_file(const char* path, const char* mode);
// The bytes from the stream's position to its end where it is a regular file, whose
// size the system knows; -1 otherwise (a pipe, a device).
int64_t bytes_left(FILE* stream);
// Seeks in_stream count bytes ahead; returns how many it could not (all on a pipe).
uint64_t seek_ahead(uint64_t count);

}  // namespace romtone
