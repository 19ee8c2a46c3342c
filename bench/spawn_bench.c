/* SPDX-License-Identifier: MIT */
/* Runs several commands many times, interleaved round by round in a shuffled order so that a
 * drifting machine affects all of them alike, and prints wall time per run, minor page faults
 * and peak resident memory for each. The peak is read from the process itself when it exits
 * (the wait4 figure would also count the memory of the spawning process before the exec).
 *
 * Usage: spawn_bench RUNS LABEL COMMAND [LABEL COMMAND ...]
 * A COMMAND is split at blanks (no shell); the word @DIGITS100K stands for a number text of
 * 100,000 digits. Standard output of the commands goes to /dev/null. */
#define _GNU_SOURCE
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

extern char** environ;

enum { max_commands = 16, max_words = 16 };

struct command {
    const char* label;
    char* argv[max_words + 1];
    double* seconds;
    long max_rss_kb;
    long minor_faults;
};

static int compare(const void* a, const void* b) {
    const double x = *(const double*)a, y = *(const double*)b;
    return (x > y) - (x < y);
}

static double now(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (double)t.tv_sec + (double)t.tv_nsec * 1e-9;
}

/* VmHWM of a process stopped at its exit, in KiB. */
static long peak_kb(pid_t pid) {
    char path[64], line[256];
    long kb = -1;
    snprintf(path, sizeof path, "/proc/%d/status", (int)pid);
    FILE* f = fopen(path, "r");
    if (!f)
        return -1;
    while (fgets(line, sizeof line, f))
        if (sscanf(line, "VmHWM: %ld", &kb) == 1)
            break;
    fclose(f);
    return kb;
}

/* Runs the command once under ptrace and reads its peak resident memory as it exits. */
static long measure_peak(char** argv) {
    const pid_t pid = fork();
    if (pid == 0) {
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        ptrace(PTRACE_TRACEME, 0, NULL, NULL);
        execvp(argv[0], argv);
        _exit(127);
    }
    int status;
    long kb = -1;
    waitpid(pid, &status, 0); /* stopped at the exec */
    ptrace(PTRACE_SETOPTIONS, pid, NULL, (void*)PTRACE_O_TRACEEXIT);
    ptrace(PTRACE_CONT, pid, NULL, NULL);
    while (waitpid(pid, &status, 0) == pid && !WIFEXITED(status) && !WIFSIGNALED(status)) {
        if (status >> 8 == (SIGTRAP | (PTRACE_EVENT_EXIT << 8)))
            kb = peak_kb(pid);
        const int signal = WIFSTOPPED(status) && WSTOPSIG(status) != SIGTRAP ? WSTOPSIG(status) : 0;
        ptrace(PTRACE_CONT, pid, NULL, (void*)(long)signal);
    }
    return kb;
}

static char* long_number(void) {
    const size_t digits = 100000;
    char* text = malloc(digits + 3);
    unsigned state = 12345;
    text[0] = '0';
    text[1] = '.';
    for (size_t i = 0; i < digits; ++i) {
        state = state * 1103515245u + 12345u;
        text[2 + i] = (char)('0' + (state >> 16) % 10);
    }
    text[digits + 2] = '\0';
    return text;
}

int main(int argc, char** argv) {
    if (argc < 4 || (argc - 2) % 2 != 0 || (argc - 2) / 2 > max_commands) {
        fprintf(stderr, "usage: spawn_bench RUNS LABEL COMMAND [LABEL COMMAND ...]\n");
        return 2;
    }
    const int runs = atoi(argv[1]);
    const int count = (argc - 2) / 2;
    struct command commands[max_commands];
    char* digits = long_number();
    for (int c = 0; c < count; ++c) {
        struct command* cmd = &commands[c];
        cmd->label = argv[2 + 2 * c];
        int n = 0;
        for (char* word = strtok(argv[3 + 2 * c], " "); word && n < max_words;
             word = strtok(NULL, " ")) {
            cmd->argv[n++] = strcmp(word, "@DIGITS100K") == 0 ? digits : word;
        }
        cmd->argv[n] = NULL;
        cmd->seconds = calloc((size_t)runs, sizeof(double));
        cmd->max_rss_kb = 0;
        cmd->minor_faults = 0;
    }

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    int order[max_commands];
    for (int c = 0; c < count; ++c)
        order[c] = c;
    srand(1);
    for (int r = 0; r < runs; ++r) {
        for (int c = count - 1; c > 0; --c) { /* shuffle the order of this round */
            const int j = rand() % (c + 1);
            const int t = order[c];
            order[c] = order[j];
            order[j] = t;
        }
        for (int k = 0; k < count; ++k) {
            struct command* cmd = &commands[order[k]];
            pid_t pid;
            const double start = now();
            if (posix_spawnp(&pid, cmd->argv[0], &actions, NULL, cmd->argv, environ) != 0) {
                fprintf(stderr, "cannot run %s\n", cmd->argv[0]);
                return 1;
            }
            int status;
            struct rusage usage;
            wait4(pid, &status, 0, &usage);
            cmd->seconds[r] = now() - start;
            if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
                fprintf(stderr, "%s failed\n", cmd->label);
                return 1;
            }
            cmd->minor_faults += usage.ru_minflt;
        }
    }

    for (int c = 0; c < count; ++c)
        commands[c].max_rss_kb = measure_peak(commands[c].argv);

    printf("label\tmedian_us\tmean_us\tp10_us\tmax_rss_kb\tminor_faults\n");
    for (int c = 0; c < count; ++c) {
        struct command* cmd = &commands[c];
        double sum = 0;
        for (int r = 0; r < runs; ++r)
            sum += cmd->seconds[r];
        qsort(cmd->seconds, (size_t)runs, sizeof(double), compare);
        printf("%s\t%.1f\t%.1f\t%.1f\t%ld\t%.1f\n", cmd->label, cmd->seconds[runs / 2] * 1e6,
               sum / runs * 1e6, cmd->seconds[runs / 10] * 1e6, cmd->max_rss_kb,
               (double)cmd->minor_faults / runs);
    }
    return 0;
}
