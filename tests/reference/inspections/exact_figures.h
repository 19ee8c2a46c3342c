// SPDX-License-Identifier: MIT
// The figures of an inspection as exact rationals (GMP's mpq_class), and their texts: the value
// of what a conversion read, a value written in full, and a quotient to 4 significant digits.
#ifndef FPSTORED_TESTS_REFERENCE_EXACT_FIGURES_H
#define FPSTORED_TESTS_REFERENCE_EXACT_FIGURES_H

#include "number_syntax.h"

#include <gmpxx.h>

#include <string>

// The exact value of a decimal or hexadecimal number that was read.
mpq_class value_read(const subject_sequence& number);

// x in full, x's denominator a product of 2s and 5s: its digits with '-' when it is negative, no
// exponent, no trailing zeros after the point, no point for a whole number.
std::string plain_text(const mpq_class& x);

// x to 4 significant digits, rounded to nearest with ties to even, written as C's %#.4g writes
// it, without a point that nothing follows; "0" for 0.
std::string four_significant(const mpq_class& x);

#endif
