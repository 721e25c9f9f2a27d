// romtone's failure lines, each printed alone on standard output before exit status
// 1; romtone-sounds prints the same line for a sound romtone refuses. The tests and
// the manual page's check take them from here.
#pragma once

inline constexpr char message_usage[] = ">romtone src.wav\n";
inline constexpr char message_not_normal[] = "can't open normal wave file\n";
inline constexpr char message_not_single[] = "can't open single channel wave file\n";
inline constexpr char message_cannot_open[] = "can't open the file to write\n";
inline constexpr char message_cannot_read[] = "can't read the wave file\n";
inline constexpr char message_cannot_write[] = "can't write the file\n";
