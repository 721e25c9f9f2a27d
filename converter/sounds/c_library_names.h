// The names of the C standard library's functions and objects: a program that
// links an array of one of these names takes the array in place of the library's
// own (the archive comes first), and calls it.
#pragma once

#include <string_view>

bool is_c_library_name(std::string_view name);
