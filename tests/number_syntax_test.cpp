// SPDX-License-Identifier: MIT
// The reference's reader of C's number syntax, part by part, against what strtod reads.
#include "number_syntax.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

struct syntax_case {
    std::string text;
    std::size_t blanks;
    char sign;
    bool hex_prefix;
    number_kind kind;
    std::string whole;
    std::string fraction;
    char exponent_sign;
    std::string exponent;
    std::size_t end;
};

// The text in quotes, with every byte outside printable ASCII as \xNN.
void PrintTo(const syntax_case& c, std::ostream* os) {
    *os << '"';
    for (const char ch : c.text) {
        const auto byte = static_cast<unsigned char>(ch);
        if (byte >= 0x20 && byte < 0x7f) {
            *os << ch;
        } else {
            const char* const hex = "0123456789abcdef";
            *os << "\\x" << hex[byte >> 4] << hex[byte & 15];
        }
    }
    *os << '"';
}

constexpr number_kind none = number_kind::none;
constexpr number_kind decimal = number_kind::decimal;
constexpr number_kind hexadecimal = number_kind::hexadecimal;
constexpr number_kind infinity = number_kind::infinity;
constexpr number_kind nan = number_kind::nan;

class number_syntax : public testing::TestWithParam<syntax_case> {};

TEST_P(number_syntax, gives_each_part_of_the_subject_sequence) {
    const syntax_case& c = GetParam();
    const subject_sequence n = read_number(c.text);
    EXPECT_EQ(n.blanks, c.blanks);
    EXPECT_EQ(n.sign, c.sign);
    EXPECT_EQ(n.hex_prefix, c.hex_prefix);
    EXPECT_EQ(n.kind, c.kind);
    EXPECT_EQ(n.whole, c.whole);
    EXPECT_EQ(n.fraction, c.fraction);
    EXPECT_EQ(n.exponent_sign, c.exponent_sign);
    EXPECT_EQ(n.exponent, c.exponent);
    EXPECT_EQ(n.end, c.end);
}

// The reader and the C library of this machine agree on how much of the text is read.
TEST_P(number_syntax, reads_as_much_as_strtod) {
    const std::string& text = GetParam().text;
    char* end = nullptr;
    std::strtod(text.c_str(), &end);
    EXPECT_EQ(read_number(text).end, static_cast<std::size_t>(end - text.c_str()));
}

INSTANTIATE_TEST_SUITE_P(
    table, number_syntax,
    testing::Values(
        // Nothing to read, blanks alone among them.
        syntax_case{"", 0, '\0', false, none, "", "", '\0', "", 0},
        syntax_case{"   ", 3, '\0', false, none, "", "", '\0', "", 0},
        syntax_case{" \t\n\v\f\r", 6, '\0', false, none, "", "", '\0', "", 0},
        syntax_case{"abc", 0, '\0', false, none, "", "", '\0', "", 0},
        syntax_case{"-", 0, '-', false, none, "", "", '\0', "", 0},
        syntax_case{"+.", 0, '+', false, none, "", "", '\0', "", 0},
        syntax_case{".e1", 0, '\0', false, none, "", "", '\0', "", 0},
        syntax_case{"--1", 0, '-', false, none, "", "", '\0', "", 0},
        syntax_case{"- 1", 0, '-', false, none, "", "", '\0', "", 0},
        syntax_case{"\xc2\xa0"
                    "1",
                    0, '\0', false, none, "", "", '\0', "", 0}, // no-break space
        // Every blank of the C locale, and then a number.
        syntax_case{" \t\n\v\f\r7", 6, '\0', false, decimal, "7", "", '\0', "", 7},
        // Decimal numbers, and where each ends.
        syntax_case{"0.1", 0, '\0', false, decimal, "0", "1", '\0', "", 3},
        syntax_case{"-2.5e-3x", 0, '-', false, decimal, "2", "5", '-', "3", 7},
        syntax_case{"+.5", 0, '+', false, decimal, "", "5", '\0', "", 3},
        syntax_case{"5.", 0, '\0', false, decimal, "5", "", '\0', "", 2},
        syntax_case{"1e", 0, '\0', false, decimal, "1", "", '\0', "", 1},
        syntax_case{"1e+", 0, '\0', false, decimal, "1", "", '\0', "", 1},
        syntax_case{"1E-0005", 0, '\0', false, decimal, "1", "", '-', "0005", 7},
        syntax_case{"1_000", 0, '\0', false, decimal, "1", "", '\0', "", 1},
        syntax_case{"0,1", 0, '\0', false, decimal, "0", "", '\0', "", 1},
        syntax_case{"12\n34", 0, '\0', false, decimal, "12", "", '\0', "", 2},
        // Hexadecimal numbers; "0x" with no digit after it is the decimal 0.
        syntax_case{"0x1.8p1xyz", 0, '\0', true, hexadecimal, "1", "8", '\0', "1", 7},
        syntax_case{" -0X.8P-2", 1, '-', true, hexadecimal, "", "8", '-', "2", 9},
        syntax_case{"0xAp", 0, '\0', true, hexadecimal, "A", "", '\0', "", 3},
        syntax_case{"0x1e5", 0, '\0', true, hexadecimal, "1e5", "", '\0', "", 5},
        syntax_case{"0x", 0, '\0', true, decimal, "0", "", '\0', "", 1},
        syntax_case{"0x.", 0, '\0', true, decimal, "0", "", '\0', "", 1},
        syntax_case{"-0xg", 0, '-', true, decimal, "0", "", '\0', "", 2},
        // Infinities and NaNs, in any case, with an n-char-sequence when it is closed.
        syntax_case{"inf", 0, '\0', false, infinity, "", "", '\0', "", 3},
        syntax_case{"-INFINITY and beyond", 0, '-', false, infinity, "", "", '\0', "", 9},
        syntax_case{"infinit", 0, '\0', false, infinity, "", "", '\0', "", 3},
        syntax_case{"NaN", 0, '\0', false, nan, "", "", '\0', "", 3},
        syntax_case{"nan(a_1)", 0, '\0', false, nan, "", "", '\0', "", 8},
        syntax_case{"nan()", 0, '\0', false, nan, "", "", '\0', "", 5},
        syntax_case{"nan(abc", 0, '\0', false, nan, "", "", '\0', "", 3},
        syntax_case{"nan(a-b)", 0, '\0', false, nan, "", "", '\0', "", 3}));

} // namespace
