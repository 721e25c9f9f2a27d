/*
 * Small helpers run commands and inspect what romtone-sounds generated, as text. values_written
 * finds a generated sound file and hands its text to values_in, which counts array elements
 * without compiling.
 */
#include "interop.h"

namespace interop {

support::run_result tool(const std::vector<std::string>& args) { return support::run("/usr/bin/env", args); }

support::run_result shell_in(const support::scratch& dir, const std::string& command)
{
    return support::shell("cd '" + dir.dir + "' && " + command);
}

std::string with_sounds_under_test(const std::string& line)
{
    const std::string name = "  romtone-sounds ";
    // Only a line starting with exactly this indent and name is rewritten; others pass unchanged.
    if (!line.starts_with(name)) return line;
    std::string command;
    for (const std::string& word : support::romtone_sounds_command()) command += "'" + word + "' ";
    return command + line.substr(name.size());
}

long values_written(const std::string& folder)
{
    const std::string sounds = folder + "/sounds";
    if (!support::exists(sounds)) return -1;
    for (const std::string& name : support::entries_of(sounds)) {
        // sounds.c is skipped, so the first other C file listed is counted; -1 means none was
        // found.
        if (name == "sounds.c" || !name.ends_with(".c")) continue;
        return values_in(support::read_file(sounds + "/" + name));
    }
    return -1;
}

long values_in(const std::string& text)
{
    const size_t start = text.find("[]={"), end = text.find("};", start);
    long count = 0;
    // "[]={0x80,0x7f};" gives 2; a failed find returns npos, which is never below end, so the loop
    // stops.
    for (size_t at = start; (at = text.find("0x", at + 1)) < end;) ++count;
    return count;
}

std::string hex(const std::string& bytes)
{
    static const char digits[] = "0123456789abcdef";
    std::string text;
    // The unsigned char keeps b >> 4 within 0..15 for bytes from 0x80 up.
    for (unsigned char b : bytes) text += {digits[b >> 4], digits[b & 15]};
    return text;
}

}  // namespace interop
