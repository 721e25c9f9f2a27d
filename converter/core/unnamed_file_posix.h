// A file with no name until it is complete: Linux's O_TMPFILE, linked in from its
// descriptor (linkat's AT_EMPTY_PATH) where the system allows it, else through
// /proc/self/fd, which needs no privilege. Other systems have none. The output file's on POSIX systems (output_file_posix.cpp).
#pragma once

#include <sys/types.h>

// An unnamed file in folder, open for reading and writing, or -1 where the system or
// the file system has none, or where /proc is missing to link one in later.
int unnamed_open(const char* folder, mode_t mode);
// Gives the unnamed file open as fd the name path, which must not exist (errno EEXIST).
bool unnamed_link(int fd, const char* path);
// Gives the unnamed file open as fd a name made from pattern, mkstemp's (ending in
// XXXXXX), which it rewrites in place: a name that nothing has, linked at once, so
// that no empty file ever stands under it.
bool unnamed_link_new(int fd, char* pattern);
// Starts writing the file's data to disk, without waiting for it: ext4 does so itself
// in a rename that replaces a file (auto_da_alloc), which would otherwise make the
// moment between the link and the rename last as long as that writing (tens of ms).
void unnamed_start_writeback(int fd);
