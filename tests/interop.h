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
// The bytes as lower-case hexadecimal, two digits a byte, so that a difference shows.
std::string hex(const std::string& bytes);

}  // namespace interop
