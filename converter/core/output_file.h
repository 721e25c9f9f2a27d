// The output text file. The text goes to a temporary file beside the output, which
// takes the output's name only once it is complete, so a failed, interrupted or
// killed run leaves an earlier output exactly as it was. The calls that differ
// between systems live behind this interface, one source file per system.
#pragma once

#include <cstdio>

// Opens a new temporary file beside output_name for the text. Returns nullptr when
// the output could not be written: its name is a folder, an existing output that
// cannot be written, a name the system refuses, or a folder that cannot be written.
FILE* output_open(const char* output_name);
// Closes the temporary file. When complete and the close succeeds, it replaces the
// output and true is returned; otherwise it is removed and false is returned. With
// keep_same, an output that holds these very bytes already is left as it is, times
// and all, so that a build tool sees no change.
bool output_close(bool complete, bool keep_same);

// Whether written, read from its start, holds the bytes of existing, read from where
// it stands. Both are read in binary mode. Used by each system's output_close.
bool output_same_bytes(FILE* written, FILE* existing);
