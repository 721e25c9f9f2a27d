// A bound on the time a call into a library may take, kept by a thread of its own:
// code that loops for ever inside a library cannot be stopped from the thread that
// runs it, so past the bound the process says why and ends with status 1. Every
// command reads all its sounds before it writes any file, so nothing is left
// half-written; a scratch file goes with the process.
//
//     watchdog_say("can't read the sound s.wav: ", stderr);
//     watchdog_arm(std::chrono::steady_clock::now() + std::chrono::seconds(2), why);
//     ... the call ...
//     watchdog_disarm();
#pragma once

#include <chrono>
#include <cstdio>
#include <string>

// What the line begins with: the command's words for the file (its name, say), and
// the stream it goes to: standard error where it ends a failure, as it does in
// romtone-sounds, standard output where it is a line of romtone-info's report.
void watchdog_say(const std::string& prefix, FILE* out);
// Ends the process at deadline, with the prefix and then why (a whole line), unless
// watchdog_disarm comes first.
void watchdog_arm(std::chrono::steady_clock::time_point deadline, const std::string& why);
void watchdog_disarm();
