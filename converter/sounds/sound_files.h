// The files romtone-sounds writes: a C file a sound, the header that declares them
// all, and the table of the sounds in an object of its own.
#pragma once

#include <string>
#include <vector>

#include "conversion.h"
#include "sound_names.h"

struct sound_library {
    std::string folder;
    const char* section;  // or nullptr
    const char* header;   // its name in the folder
    std::string table;    // the name of the table of the sounds
};

// Writes folder/<id>.c for the sound that record has open, which it closes; as_text,
// folder/<id>.txt with romtone's text alone. Returns false, having printed why, when
// it could not be written whole.
bool write_sound_file(const sound_library& library, const sound_entry& sound, conversion& record, bool as_text);
// Writes the header and the table's C file. Returns false, having printed why, when
// either could not be written whole.
bool write_library_header(const sound_library& library, const std::vector<sound_entry>& sounds);
