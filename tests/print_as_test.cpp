// SPDX-License-Identifier: MIT
#include "display_cases.h"
#include "typed_display.h"

#include <gtest/gtest.h>

#include <iomanip>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace {

// Runs print_as with standard output sent to a string. The stream is left in scientific
// notation with a small precision first, as an earlier caller might have left it.
std::string written_by(float_size size, const std::string& text) {
    std::ostringstream sink;
    std::streambuf* const saved = std::cout.rdbuf(sink.rdbuf());
    std::cout << std::scientific << std::setprecision(2);
    try {
        print_as(size, text);
    } catch (...) {
        std::cout.rdbuf(saved);
        throw;
    }
    std::cout.rdbuf(saved);
    return sink.str();
}

// The failure print_as raised, as "kind: message", or "" when it returned.
template <typename Call>
std::string failure_of(Call call) {
    try {
        call();
    } catch (const std::invalid_argument& e) {
        return std::string("invalid_argument: ") + e.what();
    } catch (const std::out_of_range& e) {
        return std::string("out_of_range: ") + e.what();
    }
    return "";
}

class print_as_cases : public testing::TestWithParam<display_case> {};

TEST_P(print_as_cases, writes_the_stored_value_or_fails_naming_the_conversion) {
    const display_case& c = GetParam();
    std::string out;
    const std::string failure = failure_of([&] { out = written_by(c.size, c.text); });
    switch (c.kind) {
    case outcome::line:
        EXPECT_EQ(failure, "");
        EXPECT_EQ(out, expected_line(c) + "\n");
        break;
    case outcome::invalid:
    case outcome::out_of_range: {
        const std::string kind =
            c.kind == outcome::invalid ? "invalid_argument: " : "out_of_range: ";
        // The message is the conversion's name, possibly followed by ": reason".
        EXPECT_EQ(failure.rfind(kind + conversion_of(c.size), 0), 0U) << failure;
        EXPECT_EQ(out, "");
        break;
    }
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
    const std::string out = written_by(float_size::ld, "1.18973149535723176502e4932");
    ASSERT_EQ(out.size(), 4933U + 1 + 23 + 1);
    EXPECT_EQ(out.substr(0, 10), "1189731495");
    EXPECT_EQ(out.substr(4933), ".00000000000000000000000\n");
}

TEST(print_as, keeps_the_callers_errno_when_the_conversion_succeeds) {
    errno = EDOM;
    written_by(float_size::f, "1");
    EXPECT_EQ(errno, EDOM);
}

} // namespace
