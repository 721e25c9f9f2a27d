// romtone-info's usage line, printed before status 1 when no file is given. The tests
// and the manual page's check take it from here.
#pragma once

inline constexpr char message_info_usage[] = "usage: romtone-info FILE.wav... | romtone-info --rate FILE.wav\n";
// --version.
inline constexpr char info_version[] = "romtone-info %s\n";
// After the shells' name where romtone-sounds' commands follow each sox command: they
// write the same values as C files into sounds_command_folder, with no other tool.
inline constexpr char info_sounds_too[] = "; each romtone-sounds line writes the same into the folder sounds, with no sox";
inline constexpr char sounds_command_folder[] = "sounds";
// After the refusal of a file that sox does not mend but romtone-sounds reads (FLAC,
// MP3, Ogg, as this build's libsndfile reads them), before the shells' name and its
// command.
inline constexpr char info_sounds_reads[] = "; romtone-sounds reads it and writes its values as C files into the folder sounds";
