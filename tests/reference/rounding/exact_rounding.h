// SPDX-License-Identifier: MIT
// The core of the exact reference, under everything else in it: reading a text exactly with MPFR,
// rounding into a format, the fixed-notation line, and the outcome of a library that rounds
// correctly. The models of the libraries that do otherwise (models/) build on it; it calls nothing
// above it.
#ifndef FPSTORED_TESTS_REFERENCE_EXACT_ROUNDING_H
#define FPSTORED_TESTS_REFERENCE_EXACT_ROUNDING_H

#include "expectation.h"
#include "formats.h"
#include "mpfr_number.h"

#include <string>

struct parsed {
    bool consumed;          // any character was converted
    bool beyond_mpfr_range; // the value overflows even MPFR's own exponent range
    bool below_mpfr_range;  // the value, not zero, underflows even MPFR's own exponent range
    int ternary;            // the sign of rounded - exact
};

// Parses text into x at x's precision with an unbounded exponent, rounding to nearest, ties to
// even; in base 16 where "0x" follows the blanks and sign.
parsed parse(mpfr_t x, const std::string& text);

// While it lives, MPFR's exponent range is the format's, its subnormals included: MPFR writes a
// value as m * 2^exp with 0.5 <= m < 1, so the smallest subnormal has the exponent
// min_exponent - precision + 1. The range before is put back at the end.
class format_exponent_range {
public:
    explicit format_exponent_range(const number_format& f)
        : saved_min_(mpfr_get_emin()), saved_max_(mpfr_get_emax()) {
        mpfr_set_emin(f.min_exponent - f.precision + 1);
        mpfr_set_emax(f.max_exponent);
    }
    ~format_exponent_range() {
        mpfr_set_emin(saved_min_);
        mpfr_set_emax(saved_max_);
    }
    format_exponent_range(const format_exponent_range&) = delete;
    format_exponent_range& operator=(const format_exponent_range&) = delete;

private:
    mpfr_exp_t saved_min_;
    mpfr_exp_t saved_max_;
};

// The fixed-notation line for a finite value with the given digits after the point.
std::string fixed_line(const mpfr_t value, int digits);

// Rounds exact into stored (of the format's precision) as the format stores it: in the subnormal
// format below the smallest normal, to infinity beyond the largest value. Returns the sign of
// stored - exact.
int round_to_format(const number_format& f, mpfr_t stored, const mpfr_t exact);

// The outcome of a library that rounds correctly and follows its underflow rule.
expectation rounded_outcome(const checked_size& size, const std::string& text);

#endif
