#include "interop.h"

namespace interop {

support::run_result tool(const std::vector<std::string>& args) { return support::run("/usr/bin/env", args); }

support::run_result shell_in(const support::scratch& dir, const std::string& command)
{
    return support::shell("cd '" + dir.dir + "' && " + command);
}

std::string hex(const std::string& bytes)
{
    static const char digits[] = "0123456789abcdef";
    std::string text;
    for (unsigned char b : bytes) text += {digits[b >> 4], digits[b & 15]};
    return text;
}

}  // namespace interop
