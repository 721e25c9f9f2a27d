// What romtone makes of one wave file, found by reading it once: the one place that
// says whether romtone converts a file, what it writes of it, and otherwise why not
// and whether sox makes a copy that it converts.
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
    bool mendable;  // sox reads it and writes a copy that romtone converts
};

// Reads the file at path once (a pipe's too) and closes it. Where the file can seek,
// its samples are counted from its size, not read.
examination examine(const char* path);
// As examine, but the whole samples of a mono file are counted by count_samples, given
// the declared frame count; with keep_open, a file romtone converts stays open
// after them, for romtone to convert.
examination examine_with(const char* path, uint32_t (*count_samples)(uint32_t frame_count), bool keep_open);
