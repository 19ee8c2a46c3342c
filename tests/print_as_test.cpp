// SPDX-License-Identifier: MIT
#include "display_cases.h"
#include "print_as_capture.h"
#include "targets.h"
#include "typed_display.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <limits>
#include <sstream>
#include <stdexcept>
#include <string>

namespace {

class print_as_cases : public testing::TestWithParam<display_case> {};

TEST_P(print_as_cases, writes_the_stored_value_or_fails_naming_the_conversion) {
    const display_case& c = GetParam();
    expectation expected;
    expected.result = expected_on(c, own_size(c.size));
    const capture run = captured_print_as(c.size, c.text);
    EXPECT_EQ(compared(expected, run, c.size), verdict::same)
        << "expected " << described(expected, c.size) << ", got " << described(run, c.size);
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
    // The largest long double, with every digit of its integer part: 4933 of them on x87, 309
    // where long double is double or double-double.
    const std::string largest = largest_finite_hex(own_size(float_size::ld).format);
    const capture run = captured_print_as(float_size::ld, largest);
    const std::string& out = run.written;
    const size_t integer_digits = std::numeric_limits<long double>::max_exponent10 + 1;
    const size_t digits = digits_after_point_of(float_size::ld);
    ASSERT_EQ(out.size(), integer_digits + 1 + digits + 1) << largest << " " << out.substr(0, 40);
    EXPECT_EQ(out.substr(integer_digits), "." + std::string(digits, '0') + "\n");
    // Its leading digits are those the C library writes in scientific notation (with more digits,
    // so that the rounding of the last one written does not reach them).
    char scientific[48];
    std::snprintf(scientific, sizeof scientific, "%.20Le", std::numeric_limits<long double>::max());
    EXPECT_EQ(out.substr(0, 10), std::string(1, scientific[0]) + std::string(scientific + 2, 9));
}

TEST(print_as, keeps_the_callers_errno_when_the_conversion_succeeds) {
    errno = EDOM;
    captured_print_as(float_size::f, "1");
    EXPECT_EQ(errno, EDOM);
}

} // namespace
