// SPDX-License-Identifier: MIT
// Runs the built fpstored as a real process and checks its streams and exit status.
//
// Usage: cli_test [GoogleTest options] -- COMMAND...
// COMMAND starts the tool: its path, after the emulator's words where the tool is built for
// another machine (qemu-aarch64-static -L /usr/aarch64-linux-gnu path/to/fpstored).
#include "display_cases.h"
#include "messages.h"
#include "process_runner.h"
#include "targets.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

std::vector<std::string> tool_command; // from the command line, after "--"

const std::string line_end = own_target().line_end; // of the tool's output

// Runs the tool with these arguments. Under wine, about one start in 8,000 is lost when several
// run side by side: status 1 with nothing on either stream, which the tool itself never gives
// (its usage errors always say why). There such a run is started again, twice at the most.
#ifdef _WIN32
constexpr int starts_allowed = 3;
#else
constexpr int starts_allowed = 1;
#endif
run_result run(const std::vector<std::string>& args, stdout_to target = stdout_to::pipe) {
    std::vector<std::string> command = tool_command;
    command.insert(command.end(), args.begin(), args.end());
    run_result r;
    for (int start = 1; start <= starts_allowed; ++start) {
        r = run_process(command, target);
        const bool lost = r.status == 1 && r.out.empty() && r.err.empty();
        if (!lost) {
            break;
        }
    }
    if (!r.error.empty()) {
        ADD_FAILURE() << r.error;
    }
    return r;
}

const std::string count_message = messages::argument_count + line_end;
const std::string size_message = messages::unknown_size + line_end;

// Whether err is the failed write's message and its line end: with the C library's words for the
// error, whichever they are, or without them where it gives none.
bool is_unwritten_message(const std::string& err) {
    if (err == messages::unwritten.without_cause + line_end) {
        return true;
    }
    const std::string before = messages::unwritten.before;
    const std::string after = messages::unwritten.after + line_end;
    return err.size() > before.size() + after.size() && err.rfind(before, 0) == 0 &&
           err.compare(err.size() - after.size(), after.size(), after) == 0;
}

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
    const print_outcome expected = expected_on(c, own_size(c.size));
    const run_result r = run({c.text, selector_of(c.size)});
    switch (expected.kind) {
    case outcome::line:
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.out, expected.line + line_end);
        EXPECT_EQ(r.err, "");
        break;
    case outcome::invalid:
    case outcome::out_of_range:
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, failure_message(expected.kind, c.size) + line_end);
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
    EXPECT_EQ(r.err, failure_message(outcome::invalid, float_size::f) + line_end);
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
    if (GetParam() == stdout_to::closed && own_target().closed_output_reopened) {
        // The value goes to the /dev/null put in the closed output's place.
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err, "");
        return;
    }
    EXPECT_EQ(r.status, 3);
    ASSERT_FALSE(r.err.empty());
    EXPECT_EQ(r.err.find(line_end), r.err.size() - line_end.size()) << "one line: " << r.err;
    EXPECT_TRUE(is_unwritten_message(r.err)) << r.err;
}

INSTANTIATE_TEST_SUITE_P(targets, unwritable_output,
                         testing::Values(stdout_to::full_device, stdout_to::closed),
                         [](const testing::TestParamInfo<stdout_to>& info) {
                             return info.param == stdout_to::full_device ? "full_device" : "closed";
                         });

TEST(cli, failed_conversion_outranks_unwritable_output) {
#ifdef _WIN32
    const stdout_to unwritable = stdout_to::closed;
#else
    const stdout_to unwritable = stdout_to::full_device;
#endif
    const run_result r = run({"abc", "d"}, unwritable);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, failure_message(outcome::invalid, float_size::d) + line_end);
}

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--") == 0) {
            tool_command.assign(argv + i + 1, argv + argc);
            break;
        }
    }
    if (tool_command.empty() && !testing::GTEST_FLAG(list_tests)) {
        std::fprintf(stderr, "usage: cli_test [GoogleTest options] -- COMMAND...\n");
        return 2;
    }
    return RUN_ALL_TESTS();
}
