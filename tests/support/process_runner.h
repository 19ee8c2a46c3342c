// SPDX-License-Identifier: MIT
// Starts a program as a real process, with its standard output and standard error read into
// strings, on POSIX systems and on Windows.
#ifndef FPSTORED_TESTS_SUPPORT_PROCESS_RUNNER_H
#define FPSTORED_TESTS_SUPPORT_PROCESS_RUNNER_H

#include <string>
#include <vector>

// Where the program's standard output goes: a pipe that is read, a device that is always full
// (POSIX systems only), or nowhere (closed, or no handle on Windows).
enum class stdout_to { pipe, full_device, closed };

struct run_result {
    std::string out;
    std::string err;
    int status = -1;   // the exit status; 128 + the signal when a signal ended it
    std::string error; // why the process could not be started; empty when it was
};

// How long a run may take before it is taken for a hang and ended: a start of the tool takes
// milliseconds, and seconds under an emulator on a loaded machine.
constexpr unsigned run_limit_seconds = 300;

// Runs command[0] with the rest of command as its arguments and waits for it to end, however
// long it takes, up to run_limit_seconds; a run still going then is ended, and its error says so.
run_result run_process(const std::vector<std::string>& command, stdout_to target);

#endif
