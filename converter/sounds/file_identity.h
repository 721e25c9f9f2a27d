// What a path names, as the file system resolves it, links and all: whether it is
// there, whether it is a folder, and which file it is, so that two names of one file
// are known as one. One source file per system.
#pragma once

#include <cstddef>
#include <cstdint>

struct file_identity {
    bool exists;
    bool folder;
    bool writable;  // by this process: a file to replace, a folder to make files in
    bool known;     // volume and index name the file
    uint64_t volume;
    uint64_t index;
    int error;  // where it is not there: the errno value that says why (ENOENT: nothing by that name)
};

file_identity identify(const char* path);
// Whether both name one file that is there.
inline bool same_file(const file_identity& a, const file_identity& b)
{
    return a.known && b.known && a.volume == b.volume && a.index == b.index;
}
// The length of the folder that holds path, as a prefix of it: up to its last
// separator, which is kept where it is the root's ("/x": 1); 0 where it has none.
size_t folder_length(const char* path);
// Whether path is a regular file by that very name: not a link, a folder or a device.
bool plain_file(const char* path);
// Removes the name path itself (a link, not what it names). Returns false, with
// errno set, when it cannot.
bool remove_name(const char* path);
