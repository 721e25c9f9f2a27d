// The list romtone-sounds keeps in a folder it writes a header for, and in the folder
// of that run's previews: each file it wrote there, by name, with its size and a
// digest of its bytes. A later run removes the listed files it no longer writes, and
// only while each is as it wrote it, so that a sound no longer given leaves no C file
// behind for a build that compiles every file of the folder (the Arduino IDE's src/),
// and no preview beside those of the sounds given. Nothing else is ever removed: only
// plain names (C files, headers, previews) in the folder itself, never through a link.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The list's name in the folder: not the temporary files' .romtone-XXXXXX, and no
// name of a file that a build compiles.
inline constexpr char folder_list_name[] = "romtone-sounds.list";

// The list's first line, which a list must start with to be read at all.
inline constexpr char folder_list_heading[] =
    "# The files romtone-sounds wrote in this folder, by size in bytes, FNV-1a digest and name: a later run removes "
    "those it no longer writes while they are as it wrote them.";

struct listed_file {
    std::string name;  // a file name in the folder, without a folder of its own
    uint64_t size;
    uint64_t digest;  // FNV-1a, 64 bits, of the bytes as the file holds them
};

// The bytes of the sounds' arrays a run wrote with a board named (--board), which
// --sketch-uses and --sketch-over take from the list as the sounds a sketch was
// built with: a line "# arrays <bytes> near|far" after the heading.
struct listed_arrays {
    bool known = false;
    uint64_t bytes = 0;
    bool far = false;  // in .romtone_far, which the IDE's "Sketch uses" leaves out
};

// Why the list that was there removes nothing: none, it is no plain file, a line of
// it is not as romtone-sounds writes it, or it cannot be read.
enum class list_trouble { none, not_file, not_written, unreadable };

struct folder_list {
    std::string folder;
    std::string path;                // the list's own
    std::vector<listed_file> stale;  // listed, and not a file this run writes
    listed_arrays arrays_then;       // as the list that was there gives them
    listed_arrays arrays_now;        // this run's, written into the new list
    // Printed once the run is written, not before a refusal's line.
    list_trouble unread = list_trouble::none;
    unsigned line = 0;  // not_written: the first line that is not
    int error = 0;      // unreadable: the errno value that says why
};

// Each returns the exit status: 0, or 1 having printed why.

// Reads folder's list, the file name there (folder_list_name, or a preview list's
// name), into list before the run writes anything, and adds the list's path to
// outputs, the files the run writes, so that their check covers it. 1 where a file
// the run would remove is one of inputs.
int folder_list_read(const std::string& folder, const std::string& name, std::vector<std::string>& outputs,
                     const std::vector<const char*>& inputs, folder_list& list);
// The name of the list of a library's previews in their folder, which several
// libraries may share: romtone-sounds-<table>.list, after the library's table.
std::string preview_list_name(const std::string& table);
// Once the folder exists, before the run writes anything: waits for the folder's lock
// (folder_lock.h), holds it to the end of the process, and reads the list again,
// as another run may have written it since.
int folder_list_lock(folder_list& list, const std::vector<std::string>& outputs, const std::vector<const char*>& inputs);
// Once the run has written outputs: removes each stale file that is still as listed
// and says so, says which it keeps, and writes the list of the files the run wrote
// in the folder itself (and of those that could not be removed).
int folder_list_write(const folder_list& list, const std::vector<std::string>& outputs);
