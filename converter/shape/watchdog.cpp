#include "watchdog.h"

#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

namespace {

struct watch_state {
    std::mutex mutex;
    std::condition_variable changed;
    bool armed = false;
    std::chrono::steady_clock::time_point deadline;
    std::string prefix;
    FILE* out = stdout;  // where the line goes
    std::string why;
};

// Made with the thread and never destroyed: the thread waits on it until the process
// ends, and a condition variable destroyed at exit under a waiting thread never returns.
watch_state* state = nullptr;
std::mutex state_mutex;

// The thread: waits for an armed deadline and ends the process when one passes.
void watch(watch_state& watch)
{
    std::unique_lock<std::mutex> lock(watch.mutex);
    for (;;) {
        if (!watch.armed) {
            watch.changed.wait(lock);
            continue;
        }
        if (watch.changed.wait_until(lock, watch.deadline) == std::cv_status::timeout && watch.armed &&
            std::chrono::steady_clock::now() >= watch.deadline) {
            // The other thread is inside the library, not in stdio: the stream is free.
            std::fputs(watch.prefix.c_str(), watch.out);
            std::fputs(watch.why.c_str(), watch.out);
            std::fflush(watch.out);
            std::_Exit(1);
        }
    }
}

watch_state& started()
{
    const std::lock_guard<std::mutex> lock(state_mutex);
    if (state == nullptr) {
        state = new watch_state;
        std::thread(watch, std::ref(*state)).detach();
    }
    return *state;
}

}  // namespace

void watchdog_say(const std::string& prefix, FILE* out)
{
    watch_state& watch = started();
    const std::lock_guard<std::mutex> lock(watch.mutex);
    watch.prefix = prefix;
    watch.out = out;
}

void watchdog_arm(std::chrono::steady_clock::time_point deadline, const std::string& why)
{
    watch_state& watch = started();
    const std::lock_guard<std::mutex> lock(watch.mutex);
    watch.armed = true;
    watch.deadline = deadline;
    if (watch.why != why) watch.why = why;
    watch.changed.notify_one();
}

void watchdog_disarm()
{
    watch_state& watch = started();
    const std::lock_guard<std::mutex> lock(watch.mutex);
    watch.armed = false;
}
