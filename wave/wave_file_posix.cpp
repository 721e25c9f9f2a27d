// File names on POSIX systems are bytes, handed to the C library as they are.
#include "wave_state.h"

FILE* romtone::open_wave_file(const char* path, const char* mode) { return std::fopen(path, mode); }
