#include "output_signals_posix.h"

#include <unistd.h>

namespace {

// Ctrl-C and Ctrl-\, kill, a closed terminal, timers, the user signals and a CPU-time limit.
const int interrupt_signals[] = {SIGINT,  SIGTERM, SIGHUP,  SIGQUIT,   SIGALRM,
                                 SIGUSR1, SIGUSR2, SIGXCPU, SIGVTALRM, SIGPROF};

const char* volatile file_to_remove = nullptr;

// Removes the file, then ends the process as the signal would have. Only
// async-signal-safe calls.
extern "C" void remove_and_reraise(int signal_number)
{
    const char* path = file_to_remove;
    if (path != nullptr) unlink(path);
    signal(signal_number, SIG_DFL);
    raise(signal_number);
}

}  // namespace

void signals_catch()
{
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

void signals_remove_file(const char* path) { file_to_remove = path; }

signals_held::signals_held()
{
    sigset_t interrupts;
    sigemptyset(&interrupts);
    for (int s : interrupt_signals) sigaddset(&interrupts, s);
    sigprocmask(SIG_BLOCK, &interrupts, &before);
}

signals_held::~signals_held() { sigprocmask(SIG_SETMASK, &before, nullptr); }
