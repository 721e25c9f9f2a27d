// The test helpers that differ between systems, on POSIX systems: fork and exec,
// mkdtemp, /proc and /dev/full.
#include "support.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace support {

scratch::scratch()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "romtone-test-XXXXXX").string();
    dir = mkdtemp(pattern.data());
}

namespace {

std::string drain(int fd)
{
    std::string text;
    char buffer[4096];
    ssize_t got;
    while ((got = read(fd, buffer, sizeof buffer)) > 0) text.append(buffer, size_t(got));
    close(fd);
    return text;
}

}  // namespace

run_result run(const std::string& program, const std::vector<std::string>& args, long file_size_limit)
{
    // The child of a process with threads (a test's writer into a pipe) may only call
    // what is safe after fork: memory is allocated here, before it, since another
    // thread may hold the allocator's lock at the fork.
    std::vector<char*> argv = {const_cast<char*>(program.c_str())};
    for (const auto& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    std::fflush(nullptr);
    int out_pipe[2], err_pipe[2];
    if (pipe(out_pipe) != 0 || pipe(err_pipe) != 0) return {-1, "", "pipe failed"};
    const pid_t child = fork();
    if (child == 0) {
        dup2(out_pipe[1], 1);
        dup2(err_pipe[1], 2);
        close(out_pipe[0]);
        close(err_pipe[0]);
        const int null_in = open("/dev/null", O_RDONLY);
        dup2(null_in, 0);
        if (file_size_limit >= 0) {
            signal(SIGXFSZ, SIG_IGN);
            const rlimit limit = {rlim_t(file_size_limit), rlim_t(file_size_limit)};
            setrlimit(RLIMIT_FSIZE, &limit);
        }
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    close(out_pipe[1]);
    close(err_pipe[1]);
    // Standard error is small in every test; read standard output first.
    run_result result{-1, drain(out_pipe[0]), drain(err_pipe[0])};
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    result.peak_rss_kb = usage.ru_maxrss;
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return result;
}

run_result shell(const std::string& command) { return run("/bin/sh", {"-c", command}); }

bool have_tool(const std::string& name) { return shell("command -v " + name + " >/dev/null").status == 0; }

int open_files()
{
    int count = 0;
    DIR* fds = opendir("/proc/self/fd");
    while (readdir(fds) != nullptr) ++count;
    closedir(fds);
    return count;
}

// A folder behind the stream's descriptor: the next read gets EISDIR.
bool make_reads_fail(FILE* stream)
{
    const int folder = open("/", O_RDONLY | O_DIRECTORY);
    const bool replaced = folder >= 0 && dup2(folder, fileno(stream)) == fileno(stream);
    if (folder >= 0) close(folder);
    return replaced;
}

FILE* full_stream() { return std::fopen("/dev/full", "w"); }

}  // namespace support
