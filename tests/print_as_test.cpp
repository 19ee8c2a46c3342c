// SPDX-License-Identifier: MIT
#include "display_cases.h"
#include "support/formats.h"
#include "support/print_as_capture.h"
#include "typed_display.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <sstream>
#include <stdexcept>
#include <string>

namespace {

class print_as_cases : public testing::TestWithParam<display_case> {};

TEST_P(print_as_cases, writes_the_stored_value_or_fails_naming_the_conversion) {
    const display_case& c = GetParam();
    const capture run = captured_print_as(c.size, c.text);
    EXPECT_EQ(run.kind, c.kind) << run.message;
    if (c.kind == outcome::line) {
        EXPECT_EQ(run.written, expected_line(c, native_size(c.size)) + "\n");
    } else {
        // The message is the conversion's name, possibly followed by ": reason".
        EXPECT_EQ(run.message.rfind(conversion_of(c.size), 0), 0U) << run.message;
        EXPECT_EQ(run.written, "") << "written before the failure";
    }
}

INSTANTIATE_TEST_SUITE_P(table, print_as_cases, testing::ValuesIn(display_cases()));

TEST(print_as, writes_nothing_when_the_conversion_fails) {
    std::ostringstream sink;
    std::streambuf* const saved = std::cout.rdbuf(sink.rdbuf());
    EXPECT_THROW(print_as(float_size::d, "1e999"), std::out_of_range);
    EXPECT_THROW(print_as(float_size::ld, "x1"), std::invalid_argument);
    std::cout.rdbuf(saved);
    EXPECT_EQ(sink.str(), "");
}

TEST(print_as, writes_an_integer_part_of_any_length) {
    // The largest long double has 4933 digits before the point.
    const capture run = captured_print_as(float_size::ld, "1.18973149535723176502e4932");
    const std::string& out = run.written;
    ASSERT_EQ(out.size(), 4933U + 1 + 23 + 1);
    EXPECT_EQ(out.substr(0, 10), "1189731495");
    EXPECT_EQ(out.substr(4933), ".00000000000000000000000\n");
}

TEST(print_as, keeps_the_callers_errno_when_the_conversion_succeeds) {
    errno = EDOM;
    captured_print_as(float_size::f, "1");
    EXPECT_EQ(errno, EDOM);
}

} // namespace
