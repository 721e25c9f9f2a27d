// The signals that would end romtone with its temporary file left behind: caught, the
// file removed, and the process ended as the signal would have ended it. Included by
// output_file_posix.cpp alone.
#pragma once

#include <signal.h>
#include <unistd.h>

namespace {

// Every signal that ends the process by default and can be caught: Ctrl-C and Ctrl-\,
// kill, a closed terminal, timers, the user signals and a CPU-time limit.
const int interrupt_signals[] = {SIGINT,  SIGTERM, SIGHUP,  SIGQUIT,   SIGALRM,
                                 SIGUSR1, SIGUSR2, SIGXCPU, SIGVTALRM, SIGPROF};

// The temporary file's name while it exists, for the signal handler.
const char* volatile temp_to_remove = nullptr;

// Removes the temporary file, then ends the process as the signal would have.
// Only async-signal-safe calls.
extern "C" void remove_and_reraise(int signal_number)
{
    const char* path = temp_to_remove;
    if (path != nullptr) unlink(path);
    signal(signal_number, SIG_DFL);
    raise(signal_number);
}

// Signals held back while the temporary file comes into being or takes the output's
// name, so that the handler never misses the file nor removes the output.
struct signals_held {
    signals_held()
    {
        sigset_t interrupts;
        sigemptyset(&interrupts);
        for (int s : interrupt_signals) sigaddset(&interrupts, s);
        sigprocmask(SIG_BLOCK, &interrupts, &before);
    }
    ~signals_held() { sigprocmask(SIG_SETMASK, &before, nullptr); }
    sigset_t before;
};

void install_handlers()
{
    // A write beyond a file-size limit then fails with EFBIG and is reported,
    // instead of the signal killing the process with the file half written.
    signal(SIGXFSZ, SIG_IGN);
    for (int s : interrupt_signals) {
        struct sigaction action = {};
        // A signal that the caller ignores (nohup) stays ignored, and one that a program
        // running the conversion in-process handles (libFuzzer's timer) stays its own.
        if (sigaction(s, nullptr, &action) != 0) continue;
        if (action.sa_handler != SIG_DFL && action.sa_handler != remove_and_reraise) continue;
        action.sa_handler = remove_and_reraise;
        sigemptyset(&action.sa_mask);
        action.sa_flags = 0;
        sigaction(s, &action, nullptr);
    }
}

}  // namespace
