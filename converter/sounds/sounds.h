// The romtone-sounds command: writes named sounds as C files, romtone's text for each
// with its length and rate, and a header that declares them all with a table of them.
#pragma once

// Runs the whole command. Returns the exit status; prints what was done on standard
// output, and every line of a failure on standard error.
int romtone_sounds_main(int argc, char** argv);
