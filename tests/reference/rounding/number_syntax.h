// SPDX-License-Identifier: MIT
// C's syntax of a number text, as strtod reads it in the C locale: the parts of its subject
// sequence. The reference and the inspection writer read texts with it alone; the model of musl
// keeps musl's own reader, since it models musl.
#ifndef FPSTORED_TESTS_REFERENCE_NUMBER_SYNTAX_H
#define FPSTORED_TESTS_REFERENCE_NUMBER_SYNTAX_H

#include <cstddef>
#include <string_view>

// White space as isspace has it in the C locale: blank, tab, line feed, vertical tab, form feed,
// carriage return.
bool is_c_blank(char c);

enum class number_kind { none, decimal, hexadecimal, infinity, nan };

// The parts of a text's subject sequence, each a view into the text.
struct subject_sequence {
    std::size_t blanks = 0; // white space before the sign
    char sign = '\0';       // '+', '-', or none
    // "0x" or "0X" follows the sign, whether or not hexadecimal digits follow it (when none do,
    // C reads only the 0, as a decimal number).
    bool hex_prefix = false;
    number_kind kind = number_kind::none;
    std::string_view whole;    // the digits before the point (after "0x" in hexadecimal)
    std::string_view fraction; // the digits after the point
    char exponent_sign = '\0'; // of the exponent that was read: '+', '-', or none
    std::string_view exponent; // its decimal digits; empty when no exponent was read
    std::size_t end = 0;       // characters read in all; 0 when nothing forms a number

    bool negative() const {
        return sign == '-';
    }
};

subject_sequence read_number(std::string_view text);

#endif
