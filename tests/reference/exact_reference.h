// SPDX-License-Identifier: MIT
// The exact outcome of print_as for a text, computed with MPFR, which shares no code with the C
// library's conversions or its printf.
#ifndef FPSTORED_TESTS_REFERENCE_EXACT_REFERENCE_H
#define FPSTORED_TESTS_REFERENCE_EXACT_REFERENCE_H

#include "expectation.h"
#include "formats.h"

#include <string>

// What print_as writes or raises for text in the given size: the text is parsed at the format's
// precision, its outcome decided by the format's exponent range and the library's underflow rule,
// then by the library's known faults, and the line written with exact integer arithmetic.
expectation exact_outcome(const checked_size& size, const std::string& text);

// The value the text parses to at the format's precision with an unbounded exponent, in C99
// hexadecimal notation, for failure messages.
std::string exact_hex(const checked_size& size, const std::string& text);

#endif
