// The names a sound library defines, and the fields of struct romtone_sound in the
// record's order: the name checks, the header and the C files take them from here,
// and CMake reads the suffixes when configuring (romtone_sound_names.cmake), so a
// name added here is one that every writer and checker knows.
#pragma once

// What a sound <id> defines besides <id> itself, its array: <id> with each suffix after it.
inline constexpr char length_suffix[] = "_len";
inline constexpr char rate_suffix[] = "_rate";
inline constexpr char codec_suffix[] = "_codec";
inline constexpr char samples_suffix[] = "_samples";
// A far sound: its parts' addresses, and each part, <id>_part and its number from 0.
inline constexpr char parts_suffix[] = "_parts";
inline constexpr char part_suffix[] = "_part";
// The table <table>, and the number of its sounds.
inline constexpr char count_suffix[] = "_count";

// Every sound's names but its array's, far or not; a far sound also has parts_suffix's.
inline constexpr const char* sound_suffixes[] = {length_suffix, rate_suffix, codec_suffix, samples_suffix};

// A field of struct romtone_sound: the name <id><suffix> it points to, or (array) that
// array itself; 0 in the records of the kind of sound that has none.
struct record_field {
    const char* suffix;
    bool array;
    bool near;  // filled for a sound in one array
    bool far;   // filled for a far sound
};
// The fields in the record's order: values, length, rate, codec, samples, parts.
inline constexpr record_field record_fields[] = {
    {"", true, true, false},              {length_suffix, false, true, false}, {rate_suffix, false, true, true},
    {codec_suffix, false, true, true},    {samples_suffix, false, true, true}, {parts_suffix, true, false, true},
};
