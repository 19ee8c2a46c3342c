// SPDX-License-Identifier: MIT
// The exact outcome of print_as for a text, computed with MPFR, which shares no code with the C
// library's conversions or its printf.
#ifndef FPSTORED_TESTS_REFERENCE_EXACT_REFERENCE_H
#define FPSTORED_TESTS_REFERENCE_EXACT_REFERENCE_H

#include "display_cases.h"
#include "formats.h"

#include <string>

struct expected_outcome {
    outcome kind = outcome::invalid;
    std::string line; // the line written, without its line end, when kind is outcome::line
    // The result is tiny and inexact, and the size's rule lets the library report it as out of
    // range instead of writing the line.
    bool may_be_out_of_range = false;
    // The result is tiny and inexact, yet the rule says the library sets no ERANGE for it.
    bool tiny_without_erange = false;
};

// What print_as writes or raises for text in the given size: the text is parsed at the format's
// precision, its outcome decided by the format's exponent range and the size's underflow rule,
// and the line written with exact integer arithmetic.
expected_outcome exact_outcome(const checked_size& size, const std::string& text);

// The value the text parses to at the format's precision with an unbounded exponent, in C99
// hexadecimal notation, for failure messages.
std::string exact_hex(const checked_size& size, const std::string& text);

#endif
