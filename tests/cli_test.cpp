// SPDX-License-Identifier: MIT
// Runs the built fpstored as a real process and checks its streams and exit status.
#include "display_cases.h"

#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <string>
#include <vector>

namespace {

enum class stdout_to { pipe, full_device, closed };

struct run_result {
    std::string out;
    std::string err;
    int status;
};

#ifdef _WIN32
// Text streams on Windows end a line with CR LF.
const std::string line_end = "\r\n";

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
        q.append(c == '"' ? 2 * backslashes + 1 : backslashes, '\\');
        backslashes = 0;
        q += c;
    }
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

run_result run(const std::vector<std::string>& args, stdout_to target = stdout_to::pipe) {
    SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    HANDLE out_read = nullptr;
    HANDLE out_write = nullptr;
    HANDLE err_read = nullptr;
    HANDLE err_write = nullptr;
    if (!CreatePipe(&out_read, &out_write, &inherited, 0) ||
        !CreatePipe(&err_read, &err_write, &inherited, 0)) {
        ADD_FAILURE() << "CreatePipe failed";
        return {"", "", -1};
    }
    SetHandleInformation(out_read, HANDLE_FLAG_INHERIT, 0);
    SetHandleInformation(err_read, HANDLE_FLAG_INHERIT, 0);

    const std::string program = FPSTORED_PATH;
    std::string command_line = quoted_argument(program);
    for (const std::string& a : args) {
        command_line += " " + quoted_argument(a);
    }
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = target == stdout_to::pipe ? out_write : INVALID_HANDLE_VALUE;
    startup.hStdError = err_write;
    PROCESS_INFORMATION process{};
    const BOOL started = CreateProcessA(program.c_str(), command_line.data(), nullptr, nullptr,
                                        TRUE, 0, nullptr, nullptr, &startup, &process);
    CloseHandle(out_write);
    CloseHandle(err_write);
    if (!started) {
        CloseHandle(out_read);
        CloseHandle(err_read);
        ADD_FAILURE() << "CreateProcess failed (error " << GetLastError() << ") for "
                      << command_line;
        return {"", "", -1};
    }
    run_result result;
    result.out = read_all(out_read);
    result.err = read_all(err_read);
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = 0;
    GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hProcess);
    CloseHandle(process.hThread);
    result.status = static_cast<int>(code);
    return result;
}
#else
const std::string line_end = "\n";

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

// Starts the tool, through the emulator that runs a foreign build's tests when there is one.
run_result run(const std::vector<std::string>& args, stdout_to target = stdout_to::pipe) {
    int out_pipe[2];
    int err_pipe[2];
    if (pipe(out_pipe) != 0 || pipe(err_pipe) != 0) {
        ADD_FAILURE() << "pipe failed";
        return {"", "", -1};
    }
#ifdef FPSTORED_EMULATOR
    std::vector<std::string> copies = {FPSTORED_EMULATOR};
#else
    std::vector<std::string> copies;
#endif
    copies.emplace_back(FPSTORED_PATH);
    copies.insert(copies.end(), args.begin(), args.end());
    std::vector<char*> argv;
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
        close(out_pipe[0]);
        close(out_pipe[1]);
        close(err_pipe[0]);
        close(err_pipe[1]);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(out_pipe[1]);
    close(err_pipe[1]);
    run_result result;
    result.out = read_all(out_pipe[0]);
    result.err = read_all(err_pipe[0]);
    int wait_status = 0;
    waitpid(pid, &wait_status, 0);
    result.status = WIFEXITED(wait_status) ? WEXITSTATUS(wait_status) : 128 + WTERMSIG(wait_status);
    return result;
}
#endif

const std::string count_message = "Incorrect number of arguments." + line_end;
const std::string size_message =
    "That's not a valid floatsize. The only valid sizes are: f, d and ld." + line_end;

struct usage_case {
    std::vector<std::string> args;
    std::string err;
};

void PrintTo(const usage_case& c, std::ostream* os) {
    *os << "fpstored";
    for (const std::string& a : c.args) {
        *os << " '" << a << "'";
    }
}

class usage_errors : public testing::TestWithParam<usage_case> {};

TEST_P(usage_errors, go_to_standard_error_with_status_1) {
    const run_result r = run(GetParam().args);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, GetParam().err);
}

INSTANTIATE_TEST_SUITE_P(
    table, usage_errors,
    testing::Values(usage_case{{}, count_message}, usage_case{{"0.1", "d", "extra"}, count_message},
                    usage_case{{"0.1", "D"}, size_message}, usage_case{{"0.1", "LD"}, size_message},
                    usage_case{{"0.1", "F"}, size_message},
                    usage_case{{"0.1", "double"}, size_message},
                    usage_case{{"0.1", "float"}, size_message},
                    usage_case{{"0.1", " d"}, size_message},
                    usage_case{{"0.1", "d "}, size_message}, usage_case{{"0.1", "l"}, size_message},
                    usage_case{{"0.1", ""}, size_message},
                    // The number text is not looked at when the selector is wrong.
                    usage_case{{"abc", "x"}, size_message},
                    // Selector before number is no accepted order.
                    usage_case{{"d", "0.1"}, size_message}));

class number_texts : public testing::TestWithParam<display_case> {};

TEST_P(number_texts, write_one_line_or_fail_with_status_2) {
    const display_case& c = GetParam();
    const run_result r = run({c.text, selector_of(c.size)});
    switch (c.kind) {
    case outcome::line:
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.out, expected_line(c) + line_end);
        EXPECT_EQ(r.err, "");
        break;
    case outcome::invalid:
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, std::string("That's not a valid number (") + conversion_of(c.size) +
                             ": invalid argument)." + line_end);
        break;
    case outcome::out_of_range:
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, std::string("That number is out of range (") + conversion_of(c.size) +
                             ": out of range)." + line_end);
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(table, number_texts, testing::ValuesIn(display_cases()));

TEST(cli, single_precision_is_the_default) {
    for (const char* text : {"0.1", "1e39", "abc"}) {
        const run_result bare = run({text});
        const run_result with_f = run({text, "f"});
        EXPECT_EQ(bare.out, with_f.out) << text;
        EXPECT_EQ(bare.err, with_f.err) << text;
        EXPECT_EQ(bare.status, with_f.status) << text;
    }
}

TEST(cli, a_lone_selector_is_a_number_text) {
    const run_result r = run({"d"});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "That's not a valid number (stof: invalid argument)." + line_end);
}

TEST(cli, there_are_no_options) {
    for (const char* option : {"--help", "-h", "--version"}) {
        const run_result r = run({option});
        EXPECT_EQ(r.status, 2) << option;
        EXPECT_EQ(r.out, "") << option;
    }
}

class unwritable_output : public testing::TestWithParam<stdout_to> {};

TEST_P(unwritable_output, is_reported_with_status_3) {
#ifdef _WIN32
    if (GetParam() == stdout_to::full_device) {
        GTEST_SKIP() << "Windows has no device that is always full";
    }
#endif
    const run_result r = run({"0.1", "d"}, GetParam());
    EXPECT_EQ(r.status, 3);
    ASSERT_FALSE(r.err.empty());
    EXPECT_EQ(r.err.find(line_end), r.err.size() - line_end.size()) << "one line: " << r.err;
    EXPECT_EQ(r.err.rfind("Could not write the value to standard output", 0), 0U) << r.err;
}

INSTANTIATE_TEST_SUITE_P(targets, unwritable_output,
                         testing::Values(stdout_to::full_device, stdout_to::closed));

TEST(cli, failed_conversion_outranks_unwritable_output) {
#ifdef _WIN32
    const stdout_to unwritable = stdout_to::closed;
#else
    const stdout_to unwritable = stdout_to::full_device;
#endif
    const run_result r = run({"abc", "d"}, unwritable);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "That's not a valid number (stod: invalid argument)." + line_end);
}

} // namespace
