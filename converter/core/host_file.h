// Files and folders named as the wave library names them: bytes on POSIX systems,
// UTF-8 on Windows. The calls that differ live behind this interface, one source
// file per system.
#pragma once

#include <cstddef>
#include <cstdio>

// Room for the longest path the commands name, in bytes with its null: Linux's
// PATH_MAX, more than other POSIX systems open.
inline constexpr size_t host_path_room = 4096;

FILE* host_open(const char* path, const char* mode);
// Whether path can be read more than once: false for a pipe or a device, true for a
// regular file and for what cannot be looked at (the reader then says why).
bool host_rereadable(const char* path);
// Whether something has this name: a file, a folder, or a link even to nothing.
bool host_name_taken(const char* path);
// Makes the folder path and each folder above it that is missing. Returns false when
// one cannot be made or path is not a folder.
bool host_make_folders(const char* path);
// Gives the file path the time now, as touch does; false, with errno set on POSIX
// systems, where it cannot.
bool host_touch(const char* path);
