// The files romtone-sounds writes: a C file a sound, the header that declares them
// all, and the table of the sounds in an object of its own.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "conversion.h"
#include "sound_names.h"
#include "value_store.h"

// What a library's arrays hold: romtone's 8-bit values, or IMA ADPCM's blocks.
enum class sound_codec { pcm, ima };

struct sound_library {
    std::string folder;
    const char* section;  // or nullptr
    const char* header;   // its name in the folder
    std::string table;    // the name of the table of the sounds
    sound_codec codec;
    // An ATmega2560's far sounds: each array in parts in .romtone_far, past the
    // code, and an array of their 32-bit flash addresses.
    bool far;
};

// What a run writes: the sounds' files (as_text: their texts), the header and the table.
struct written_parts {
    bool sounds;
    bool as_text;
    bool header;
    const char* preview;  // the folder of the sounds' previews (with the sounds), or nullptr
};
// The path of every file a run of these parts writes, in the order it writes them.
std::vector<std::string> written_files(const sound_library& library, const std::vector<sound_entry>& sounds,
                                       const written_parts& parts);
// The preview of a sound: preview/<id>.wav.
std::string preview_file(const char* preview, const sound_entry& sound);
// Writes folder/<id>.c for the sound that record has open, in the library's codec,
// and closes it; as_text, folder/<id>.txt with romtone's text alone. Returns false, having printed why, when
// it could not be written whole.
bool write_sound_file(const sound_library& library, const sound_entry& sound, conversion& record, bool as_text);
// Gives the sound's file the time now, or prints why it cannot: a file left as it was,
// since its bytes would not change, is then newer than its sound for a build tool
// that compares times alone.
bool touch_sound_file(const sound_library& library, const sound_entry& sound, bool as_text);
// A sound's array made already: in PCM, its 8-bit values; in IMA ADPCM, the 16-bit
// samples the encoder takes.
struct sound_array {
    value_store& values;
    uint32_t rate;
};
// Writes folder/<id>.c holding the array in the library's codec (far: in parts).
bool write_sound_array(const sound_library& library, const sound_entry& sound, const sound_array& array);
// Writes the sound's preview at path: the array's values, or in IMA ADPCM the values
// its decoding gives at the pin. Returns false, having printed why, where it was not
// written whole; one that would not change is left as it was.
bool write_sound_preview(const std::string& path, const sound_library& library, const sound_array& array);
// Writes the header and the table's C file. Returns false, having printed why, when
// either could not be written whole.
bool write_library_header(const sound_library& library, const std::vector<sound_entry>& sounds);
// Opens path for a whole new text, or prints why it cannot be written.
FILE* open_written(const std::string& path);
// Closes a text opened by open_written, which then replaces the file at path; one
// that would not change is left as it was. error is the errno of a write that failed
// already, else 0. Returns false, having printed why, when it was not written whole.
bool close_written(FILE* out, const std::string& path, bool complete, int error = 0);
