// SPDX-License-Identifier: MIT
#include "process_runner.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <csignal>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {

// Runs a command as a child process and collects its output, its error text and its exit status,
// with one version for Windows and one for POSIX systems. Both connect the child through pipes,
// close their own write ends once it is started, read output and then error to the end, and only
// then wait for the child. A time limit runs beside the reading, kept by a second thread on
// Windows and by an alarm signal elsewhere; a run it ends has the same hang message in error.
std::string hang_message() {
    return "the run had not ended after " + std::to_string(run_limit_seconds) +
           " s, and was ended as a hang";
}

} // namespace

#ifdef _WIN32

namespace {

// One argument as the C runtime splits a Windows command line: quoted where needed, with the
// backslashes before a quote doubled.
std::string quoted_argument(const std::string& a) {
    if (!a.empty() && a.find_first_of(" \t\n\v\"") == std::string::npos) {
        return a;
    }
    std::string q = "\"";
    size_t backslashes = 0;
    for (const char c : a) {
        if (c == '\\') {
            ++backslashes;
            continue;
        }
        // Backslashes are special only before a quote: two before a quote become five, read back
        // as two and a literal quote, while two before a letter stay two.
        q.append(c == '"' ? 2 * backslashes + 1 : backslashes, '\\');
        backslashes = 0;
        q += c;
    }
    // Trailing backslashes stand before the closing quote, so an undoubled one would escape it and
    // run the argument into the next.
    q.append(2 * backslashes, '\\');
    return q + "\"";
}

std::string read_all(HANDLE h) {
    std::string text;
    char buffer[4096];
    DWORD n = 0;
    while (ReadFile(h, buffer, sizeof buffer, &n, nullptr) && n > 0) {
        text.append(buffer, n);
    }
    CloseHandle(h);
    return text;
}

// Ends the process it watches once run_limit_seconds have passed, unless it has ended by then.
struct watch {
    HANDLE process;
    bool ended_it = false;
};

DWORD WINAPI watch_process(void* watched) {
    watch& w = *static_cast<watch*>(watched);
    if (WaitForSingleObject(w.process, run_limit_seconds * 1000) == WAIT_TIMEOUT) {
        // Set only when the termination succeeded, so a process that could not be ended here is
        // not reported as a hang.
        w.ended_it = TerminateProcess(w.process, 1) != 0;
    }
    return 0;
}

} // namespace

run_result run_process(const std::vector<std::string>& command, stdout_to target) {
    run_result result;
    SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    HANDLE out_read = nullptr;
    HANDLE out_write = nullptr;
    HANDLE err_read = nullptr;
    HANDLE err_write = nullptr;
    if (!CreatePipe(&out_read, &out_write, &inherited, 0) ||
        !CreatePipe(&err_read, &err_write, &inherited, 0)) {
        result.error = "CreatePipe failed (error " + std::to_string(GetLastError()) + ")";
        return result;
    }
    // The pipes were created with all ends inheritable; the child needs only the write ends, so
    // the read ends are withheld.
    SetHandleInformation(out_read, HANDLE_FLAG_INHERIT, 0);
    SetHandleInformation(err_read, HANDLE_FLAG_INHERIT, 0);

    std::string command_line;
    for (const std::string& a : command) {
        command_line += (command_line.empty() ? "" : " ") + quoted_argument(a);
    }
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    // Every target other than pipe gives the child an invalid output handle here; out then comes
    // back empty.
    startup.hStdOutput = target == stdout_to::pipe ? out_write : INVALID_HANDLE_VALUE;
    startup.hStdError = err_write;
    PROCESS_INFORMATION process{};
    const BOOL started = CreateProcessA(command[0].c_str(), command_line.data(), nullptr, nullptr,
                                        TRUE, 0, nullptr, nullptr, &startup, &process);
    // While this process holds a write end, ReadFile never sees the pipe end, and read_all would
    // block after the child has gone.
    CloseHandle(out_write);
    CloseHandle(err_write);
    if (!started) {
        result.error = "CreateProcess failed (error " + std::to_string(GetLastError()) + ") for " +
                       command_line;
        CloseHandle(out_read);
        CloseHandle(err_read);
        return result;
    }
    watch watched{process.hProcess};
    // Started before the reads, which block for as long as a hanging child keeps its pipes open.
    const HANDLE watcher = CreateThread(nullptr, 0, watch_process, &watched, 0, nullptr);
    result.out = read_all(out_read);
    result.err = read_all(err_read);
    WaitForSingleObject(process.hProcess, INFINITE);
    if (watcher != nullptr) {
        // The thread uses watched, on this stack, and the process handle, so it must finish before
        // ended_it is read and the handle closed.
        WaitForSingleObject(watcher, INFINITE);
        CloseHandle(watcher);
    }
    if (watched.ended_it) {
        result.error = hang_message();
    }
    DWORD code = 0;
    GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hProcess);
    CloseHandle(process.hThread);
    result.status = static_cast<int>(code);
    return result;
}

#else

namespace {

std::string read_all(int fd) {
    std::string text;
    char buffer[4096];
    ssize_t n;
    while ((n = read(fd, buffer, sizeof buffer)) > 0) {
        text.append(buffer, static_cast<size_t>(n));
    }
    close(fd);
    return text;
}

} // namespace

run_result run_process(const std::vector<std::string>& command, stdout_to target) {
    run_result result;
    int out_pipe[2];
    int err_pipe[2];
    if (pipe(out_pipe) != 0 || pipe(err_pipe) != 0) {
        result.error = "pipe failed";
        return result;
    }
    std::vector<std::string> copies = command;
    std::vector<char*> argv;
    // argv points into the strings of copies, which must stay unchanged until execv; the extra
    // place is for the null pointer that ends the list.
    argv.reserve(copies.size() + 1);
    for (std::string& a : copies) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);

    const pid_t pid = fork();
    if (pid == 0) {
        dup2(err_pipe[1], STDERR_FILENO);
        switch (target) {
        case stdout_to::pipe:
            dup2(out_pipe[1], STDOUT_FILENO);
            break;
        case stdout_to::full_device: {
            const int full = open("/dev/full", O_WRONLY);
            dup2(full, STDOUT_FILENO);
            close(full);
            break;
        }
        case stdout_to::closed:
            close(STDOUT_FILENO);
            break;
        }
        // The copies made by dup2 stay open. Left open, the original write ends would pass through
        // execv, so even a child with closed output would hold the output pipe.
        close(out_pipe[0]);
        close(out_pipe[1]);
        close(err_pipe[0]);
        close(err_pipe[1]);
        alarm(run_limit_seconds); // kept across execv: SIGALRM ends a run that hangs
        execv(argv[0], argv.data());
        // Reached only when execv fails. _exit skips the exit handlers and stream buffers copied
        // from the parent, whose pending output would otherwise be written twice.
        _exit(127);
    }
    close(out_pipe[1]);
    close(err_pipe[1]);
    if (pid < 0) {
        close(out_pipe[0]);
        close(err_pipe[0]);
        result.error = "fork failed";
        return result;
    }
    result.out = read_all(out_pipe[0]);
    result.err = read_all(err_pipe[0]);
    int wait_status = 0;
    waitpid(pid, &wait_status, 0);
    // A child ended by a signal gives 128 plus its number, as shells do: SIGKILL, 9, gives 137.
    result.status = WIFEXITED(wait_status) ? WEXITSTATUS(wait_status) : 128 + WTERMSIG(wait_status);
    if (WIFSIGNALED(wait_status) && WTERMSIG(wait_status) == SIGALRM) {
        result.error = hang_message();
    }
    return result;
}

#endif
