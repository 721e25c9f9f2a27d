// What romtone makes of one wave file, found by reading it once: the one place that
// says whether romtone converts a file, what it writes of it, and otherwise why not.
#pragma once

#include <cstdint>

#include <romtone/wave.h>

enum examined_cause {
    file_converts,       // values is what romtone writes
    file_refused,        // the reader refused it; refusal says why
    file_not_mono,       // info.channels is not 1
    file_unreadable,     // reading its samples failed; error is the system's errno
    file_without_frame,  // the data chunk declares frames, but the file ends before the first whole one
};

struct examination {
    examined_cause cause;
    wave_info info;        // as the reader gave it
    wave_refusal refusal;  // the reader's, cause wave_accepted where it took the file
    wave_format format;    // what the header declares, as far as the reader got
    uint32_t values;       // whole samples in the file, up to the declared frame count
    int error;
};

// Reads the file at path once (a pipe's too) and closes it. Where the file can seek,
// its samples are counted from its size, not read.
examination examine(const char* path);
// As examine, but of a mono file only the first samples are read, up to capacity of
// them into first_samples, and values counts those; a file romtone converts stays
// open after them, for romtone to convert.
examination examine_keeping(const char* path, int16_t* first_samples, int capacity);
// Whether a player can play what romtone writes of the file: romtone converts it, and
// at a rate above 0 Hz (a header may declare 0, which romtone converts all the same).
bool file_playable(const examination& file);
