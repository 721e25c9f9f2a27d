// The romtone-sounds command: writes named sounds as C files, romtone's text for each
// with its length and rate, and a header that declares them all with a table of them.
#pragma once

// Runs the whole command. Returns the exit status; prints a failure's lines on stdout.
int romtone_sounds_main(int argc, char** argv);
