// The names romtone-sounds gives sounds, and the rules they must keep: each names an
// array, its length and its rate in C and C++, and a file of its own.
#pragma once

#include <string>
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
};
// Prints the first sound that breaks a rule, naming it, and returns false; true when
// every name may be used.
bool sound_names_check(const std::vector<sound_entry>& sounds, const name_rules& rules);
