// SPDX-License-Identifier: MIT
// An IEEE interchange format's encoding, as integers: a value's sign, biased exponent and fraction
// (without the implicit bit), its bits, its neighbours by one step of the encoding, its exact
// value as a rational, and its C99 hexadecimal form as musl writes it.
#ifndef FPSTORED_TESTS_REFERENCE_IEEE_ENCODING_H
#define FPSTORED_TESTS_REFERENCE_IEEE_ENCODING_H

#include "formats.h"

#include <gmpxx.h>
#include <mpfr.h>

#include <string>

struct layout {
    long precision;
    long bias;
    long exponent_bits;

    long bits() const {
        return exponent_bits + precision;
    }
    long all_ones() const {
        return (1L << exponent_bits) - 1;
    }
    // The exponent of the unit in the last place of a finite value of this biased exponent.
    long unit_exponent(long biased) const {
        return std::max(biased, 1L) - bias - (precision - 1);
    }
};

layout layout_of(const number_format& f);

// 2^e, exactly.
mpq_class power_of_two(long e);

// A value by its encoding's fields.
struct encoded {
    bool negative = false;
    long biased = 0;
    mpz_class fraction;

    bool is_nan(const layout& l) const {
        return biased == l.all_ones() && fraction != 0;
    }
    bool is_infinity(const layout& l) const {
        return biased == l.all_ones() && fraction == 0;
    }
    bool is_finite(const layout& l) const {
        return biased != l.all_ones();
    }
    // The significand in units in the last place, finite.
    mpz_class significand(const layout& l) const;
    // The value, finite.
    mpq_class value(const layout& l) const;
};

// The encoding of v, a value of the format (a NaN as the quiet NaN with no payload).
encoded encode(const layout& l, const mpfr_t v);

// The largest finite value.
encoded largest_finite(const layout& l);

mpz_class bits_of(const layout& l, const encoded& e);
encoded from_bits(const layout& l, const mpz_class& b);

// The next value towards +inf (up) or -inf, as nextafter gives it.
encoded neighbour(const layout& l, const encoded& e, bool up);

// "nan", "inf" or "-inf", or the value in full (plain_text), a negative zero as "-0".
std::string text_of(const layout& l, const encoded& e);

// C99's hexadecimal form as musl writes it: one leading 1 (normalised, for a subnormal too), the
// fraction's hex digits without trailing zeros, the binary exponent with its sign.
std::string hex_form(const layout& l, const encoded& e);

// "nan", "infinity", "zero", "subnormal" or "normal".
const char* class_of(const layout& l, const encoded& e);

#endif
