// A file name in a command line that the user pastes into the system's shell, and
// whether output goes to a terminal. One source file per system.
#pragma once

#include <cstdio>

// The shells a quoted name is for, as the lines that give a command name them.
extern const char shell_name[];
// Why name has no form that the shell takes literally; nullptr when it has one. Names
// with control characters are refused before this is asked.
const char* shell_refusal(const char* name);
// Writes name as the shell takes it literally and sox as that very file: quoted, and
// a relative name from the current folder ("./" in front, unless it starts with "./"
// or "../" already), so that it never reads as an option, a command or a URL.
void shell_quote(FILE* out, const char* name);
bool is_terminal(FILE* stream);
