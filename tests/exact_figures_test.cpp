// SPDX-License-Identifier: MIT
// The inspection reference's exact figures against answers worked out by hand: the value of what
// was read, a value in full, and 4 significant digits with ties to even.
#include "exact_figures.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// n / d in lowest terms, as GMP's arithmetic takes a rational.
mpq_class ratio(long n, long d = 1) {
    mpq_class q(n, d);
    q.canonicalize();
    return q;
}

struct figure_case {
    mpq_class value;
    std::string text;
};

void PrintTo(const figure_case& c, std::ostream* os) {
    *os << c.value.get_str() << " as " << c.text;
}

class four_significant_digits : public testing::TestWithParam<figure_case> {};

TEST_P(four_significant_digits, round_to_nearest_with_ties_to_even) {
    EXPECT_EQ(four_significant(GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    table, four_significant_digits,
    testing::Values(
        figure_case{ratio(0), "0"}, figure_case{ratio(2, 5), "0.4000"},
        figure_case{ratio(-2, 5), "-0.4000"}, figure_case{ratio(1, 3), "0.3333"},
        figure_case{ratio(2, 3), "0.6667"},
        // Ties at the fifth digit go to the even fourth, either way.
        figure_case{ratio(12345, 100000), "0.1234"}, figure_case{ratio(12355, 100000), "0.1236"},
        figure_case{ratio(-12345, 100000), "-0.1234"},
        figure_case{ratio(123450001, 1000000000), "0.1235"},
        figure_case{ratio(24695, 2), "1.235e+04"},
        // No point that nothing follows; a carry into a new digit.
        figure_case{ratio(2469, 2), "1234"}, figure_case{ratio(2471, 2), "1236"},
        figure_case{ratio(19999, 2000), "10.00"}, figure_case{ratio(19999, 2), "1.000e+04"},
        // Where the exponent form starts, on either side.
        figure_case{ratio(1, 10000), "0.0001000"},
        figure_case{ratio(12345, 100000000), "0.0001234"},
        figure_case{ratio(1, 100000), "1.000e-05"}, figure_case{ratio(123456), "1.235e+05"},
        figure_case{mpq_class(mpz_class(1), mpz_class(1) << 3506), "3.880e-1056"}));

TEST(plain_text, writes_every_digit_and_no_trailing_zero) {
    EXPECT_EQ(plain_text(ratio(0)), "0");
    EXPECT_EQ(plain_text(ratio(10)), "10");
    EXPECT_EQ(plain_text(ratio(1, 8)), "0.125");
    EXPECT_EQ(plain_text(ratio(-3, 2)), "-1.5");
    EXPECT_EQ(plain_text(ratio(1, 5)), "0.2");
    EXPECT_EQ(plain_text(ratio(1, 1024)), "0.0009765625");
    EXPECT_EQ(plain_text(ratio(-7, 50)), "-0.14");
}

TEST(value_read, is_the_exact_value_of_the_digits_read) {
    // As GMP writes a rational: numerator/denominator, or the whole number.
    const auto value = [](const char* text) { return value_read(read_number(text)).get_str(); };
    EXPECT_EQ(value("0x1.8p1"), "3");
    EXPECT_EQ(value("-2.5e-3"), "-1/400");
    EXPECT_EQ(value("0x.8"), "1/2");
    EXPECT_EQ(value("0XAp-2xyz"), "5/2");
    EXPECT_EQ(value("1e-0005"), "1/100000");
    EXPECT_EQ(value(" +5."), "5");
    EXPECT_EQ(value("12e"), "12");
}

} // namespace
