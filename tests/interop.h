// Helpers of the interop tests, which run romtone and the wave writer against
// programs nobody here wrote: the tools, as a user runs them, and bytes as text.
#pragma once

#include <string>
#include <vector>

#include "support.h"

namespace interop {

// Runs a tool looked up on PATH, as a user would run it.
support::run_result tool(const std::vector<std::string>& args);
// Runs a shell command line in the scratch folder.
support::run_result shell_in(const support::scratch& dir, const std::string& command);
// A line of romtone-info's that runs romtone-sounds, with the romtone-sounds under
// test in its place, for a POSIX shell.
std::string with_sounds_under_test(const std::string& line);
// The values of the array of a romtone-sounds run's one sound in folder/sounds, as
// its C file holds them; -1 where there is no such file.
long values_written(const std::string& folder);
// The values of the array in a C text romtone or romtone-sounds wrote.
long values_in(const std::string& text);
// The bytes as lower-case hexadecimal, two digits a byte, so that a difference shows.
std::string hex(const std::string& bytes);

}  // namespace interop
