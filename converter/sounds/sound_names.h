// The names romtone-sounds gives sounds, and the rules they must keep: each names an
// array, its length and its rate in C and C++, and a file of its own.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct sound_entry {
    const char* path;  // the sound's file, as given
    std::string id;    // the array's name
    bool given;        // named by ID=, not made from the file's name
};

// A command-line argument "[ID=]SOUND.wav" as a sound. "ID=" is taken only where no
// folder separator comes before the "=", so "./a=b.wav" is the file a=b.wav.
sound_entry sound_from_argument(const char* argument);
// The name xxd -i makes from the file's own name (without its folder): every byte
// other than a letter, a digit or "_" becomes "_"; a leading digit gets "__" in front.
std::string default_sound_id(const char* path);
// The table's name made from the header's file name, as default_sound_id makes it
// from a sound's, without the ".h".
std::string table_id(const char* header);

// What the rules are applied to: sounds with their lengths and rates, or (as_text)
// texts named samplewave, whose names name files only.
struct name_rules {
    bool as_text;
    const char* header;  // the header's name, or nullptr where there is none
    const char* table;   // the name of its table
    bool far;            // each sound also names its parts' addresses and each of its parts
};
// Each check returns the exit status: 0, or 1 having printed why.

// Prints the first sound that breaks a rule, naming it, and returns 1; 0 when every
// name may be used. A name must be a C identifier of at most longest_id bytes
// and no device's name; a sound's, unless it names a text, also no keyword, not
// reserved where it is given, no name of the C library, main, setup or loop, and
// not one that starts with ROMTONE_; and no two may be one in C or as files.
int sound_names_check(const std::vector<sound_entry>& sounds, const name_rules& rules);
// Whether a file of this name, up to its first "." and in any case, is a device on
// Windows: aux, con, nul, prn, com1 to com9 or lpt1 to lpt9.
bool is_device_name(std::string_view name);
// Prints why the header's name cannot be used and returns 1; 0 when it is a path
// inside the folder, folders and all, of names that no system refuses, ending
// in ".h" (which no other file a run writes does).
int header_name_check(const char* header);
