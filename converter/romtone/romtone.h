// The romtone command: converts the wave file named by argv[1] into argv[1].txt.
#pragma once

// Runs the whole command. Returns the exit status; prints a failure's one line on stdout.
int romtone_main(int argc, char** argv);
