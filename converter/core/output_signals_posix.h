// The signals that would end a command with its temporary file left behind: caught,
// the file removed, and the process ended as the signal would have ended it. The
// output file's on POSIX systems (output_file_posix.cpp).
#pragma once

#include <signal.h>

// Catches every signal that ends the process by default and can be caught, unless the
// process has its own way with it already, and ignores SIGXFSZ: a write beyond a
// file-size limit then fails and is reported, instead of killing with the file half
// written.
void signals_catch();
// The file that a caught signal removes before the process ends; nullptr for none.
// Set while the signals are held.
void signals_remove_file(const char* path);

// Holds the signals back for as long as it lives: while a temporary file comes into
// being or takes the output's name, so that a handler never misses the file nor
// removes the output.
struct signals_held {
    signals_held();
    ~signals_held();
    signals_held(const signals_held&) = delete;
    signals_held& operator=(const signals_held&) = delete;
    sigset_t before;
};
