/* Times commands started directly (posix_spawn, no shell) and prints each one's
 * median in microseconds, one line per command:
 *     spawn_times RUNS 'cmd arg...' 'cmd arg...' ...
 * The commands take turns in stretches of a few dozen runs each, until each has
 * run RUNS times. The file system finishes some of a command's work (freeing a
 * replaced file, say) during whatever runs after it, so a command runs after
 * itself nearly every time, and the first run of each stretch, which follows
 * another command, is not timed. Load from elsewhere falls on all of them alike.
 * Arguments are split at spaces; the commands' standard output goes to /dev/null. */
#include <fcntl.h>
#include <spawn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>

extern char** environ;

static int by_value(const void* a, const void* b)
{
    const double x = *(const double*)a, y = *(const double*)b;
    return (x > y) - (x < y);
}

int main(int argc, char** argv)
{
    if (argc < 3) return 2;
    const int rounds = atoi(argv[1]), commands = argc - 2;
    char* words[64][16];
    for (int c = 0; c < commands; ++c) {
        int n = 0;
        for (char* word = strtok(argv[2 + c], " "); word != NULL && n < 15; word = strtok(NULL, " ")) words[c][n++] = word;
        words[c][n] = NULL;
    }
    double* micros = malloc(sizeof *micros * (size_t)rounds * (size_t)commands);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    const int stretch = 25;
    for (int done = 0; done < rounds; done += stretch) {
        for (int c = 0; c < commands; ++c) {
            for (int k = -1; k < stretch && done + k < rounds; ++k) {
                struct timespec start, end;
                pid_t child;
                int status;
                clock_gettime(CLOCK_MONOTONIC, &start);
                if (posix_spawn(&child, words[c][0], &quiet, NULL, words[c], environ) != 0) return 1;
                waitpid(child, &status, 0);
                clock_gettime(CLOCK_MONOTONIC, &end);
                if (k >= 0)
                    micros[c * rounds + done + k] =
                        (double)(end.tv_sec - start.tv_sec) * 1e6 + (double)(end.tv_nsec - start.tv_nsec) / 1e3;
            }
        }
    }
    for (int c = 0; c < commands; ++c) {
        qsort(micros + c * rounds, (size_t)rounds, sizeof *micros, by_value);
        printf("%.1f\n", micros[c * rounds + rounds / 2]);
    }
    return 0;
}
