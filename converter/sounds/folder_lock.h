// The lock that serializes the runs writing into one folder: a file of its own there,
// romtone-sounds.lock, held from the reading of the folder's list to the writing of
// the new one, so that a run sees the list the run before it wrote. The system
// releases it when the process ends, however it ends. One source file per system.
#pragma once

// The lock's name in the folder: no name of a file that a build compiles or that
// the list may hold.
inline constexpr char folder_lock_name[] = "romtone-sounds.lock";

// Waits for the lock of folder, which exists, and holds it until the process ends.
// False, with errno set, where the lock file cannot be opened (a link or a folder of
// that name is never opened) or locked.
bool folder_lock(const char* folder);
