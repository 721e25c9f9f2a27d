// romtone-sounds' lines, formats for printf. A sound romtone refuses gets romtone's
// line and romtone-info's lines instead. The tests and the manual page's check take
// them from here.
#pragma once

inline constexpr char message_sounds_usage[] = "usage: romtone-sounds [--section SECTION] [--header FILE.h] DIR [ID=]SOUND.wav...\n";
inline constexpr char sounds_not_identifier[] = "the name \"%s\" of the sound %s is not a C identifier\n";
inline constexpr char sounds_keyword[] = "the name \"%s\" of the sound %s is a keyword of C or C++\n";
inline constexpr char sounds_reserved[] =
    "the name \"%s\" of the sound %s is reserved in C and C++ (it starts with \"__\" or with \"_\" and a capital)\n";
inline constexpr char sounds_clash[] = "the sounds %s and %s would both give the name %s\n";
inline constexpr char sounds_table_clash[] = "the sound %s would give the name %s, which the table of %s takes\n";
inline constexpr char sounds_case_clash[] =
    "the sounds %s and %s give the names %s and %s, which differ only in case: one file on Windows and macOS\n";
inline constexpr char sounds_table_name[] = "the header's name %s gives the table the name \"%s\", which is not a C identifier or is a keyword\n";
inline constexpr char sounds_read_once[] =
    "the sound %s is a pipe or a device, which can be read only once: give it to romtone-sounds alone\n";
inline constexpr char sounds_zero_rate[] = "the sound %s has a sample rate of 0 Hz, which no player can play\n";
inline constexpr char sounds_bad_section[] = "the section name \"%s\" holds a quote, a backslash or a line end\n";
inline constexpr char sounds_bad_header[] = "the header's name \"%s\" holds a quote, a backslash or a line end\n";
inline constexpr char sounds_cannot_read[] = "can't read the sound %s\n";
inline constexpr char sounds_cannot_write[] = "can't write the file %s\n";
inline constexpr char sounds_cannot_read_arguments[] = "can't read the argument file %s\n";
