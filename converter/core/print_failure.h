// How a command ends on a failure: its line on standard output, then exit status 1.
#pragma once

#include <cstdio>

// Prints line as it is (it ends in its own line end) and returns the status 1.
inline int print_failure(const char* line)
{
    std::fputs(line, stdout);
    return 1;
}
