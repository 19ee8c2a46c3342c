// SPDX-License-Identifier: MIT
#include "ieee_encoding.h"

#include "exact_figures.h"
#include "mpfr_number.h"

#include <cstdio>

namespace {

mpz_class bit(long position) {
    return mpz_class(1) << static_cast<mp_bitcnt_t>(position);
}

} // namespace

// Finds the smallest width whose 2^width reaches 2 * max_exponent: 1024 gives 11 exponent bits and
// a bias of 1023.
layout layout_of(const number_format& f) {
    long exponent_bits = 0;
    while ((1L << exponent_bits) < 2 * f.max_exponent) {
        ++exponent_bits;
    }
    return {f.precision, f.max_exponent - 1, exponent_bits};
}

mpq_class power_of_two(long e) {
    return e >= 0 ? mpq_class(bit(e)) : mpq_class(mpz_class(1), bit(-e));
}

// Nonzero biased exponents imply a leading bit that fraction does not hold; subnormals and zero
// have none.
mpz_class encoded::significand(const layout& l) const {
    return biased != 0 ? mpz_class(fraction + bit(l.precision - 1)) : fraction;
}

// A rational has no negative zero, so the sign of -0 is lost here and text_of looks at negative
// instead.
mpq_class encoded::value(const layout& l) const {
    const mpq_class magnitude = significand(l) * power_of_two(l.unit_exponent(biased));
    return negative ? mpq_class(-magnitude) : magnitude;
}

// Expects v already rounded to the format and within its range; nothing here rounds it to
// precision or turns an overflow into infinity. A NaN gets one fixed encoding, without its sign.
encoded encode(const layout& l, const mpfr_t v) {
    encoded e;
    e.negative = mpfr_signbit(v) != 0;
    if (mpfr_nan_p(v) != 0) {
        e.negative = false;
        e.biased = l.all_ones();
        e.fraction = bit(l.precision - 2); // quiet
        return e;
    }
    if (mpfr_inf_p(v) != 0) {
        e.biased = l.all_ones();
        return e;
    }
    if (mpfr_zero_p(v) != 0) {
        return e;
    }
    // v = m * 2^exp with 0.5 <= |m| < 1: normal when the leading bit's exponent is in range.
    const long leading = static_cast<long>(mpfr_get_exp(v)) - 1;
    // With a bias of 1023, 1.0 gives 1023 and 2^-1022 gives 1; anything smaller is clamped to 0,
    // the subnormal exponent.
    e.biased = std::max(leading + l.bias, 0L);
    mpfr_number units(l.precision + 64);
    mpfr_abs(units.v, v, MPFR_RNDN);
    mpfr_mul_2si(units.v, units.v, -l.unit_exponent(e.biased), MPFR_RNDN);
    mpz_number whole;
    mpfr_get_z(whole.v, units.v, MPFR_RNDN); // exact: the value is on the grid
    e.fraction = mpz_class(whole.v);
    // Takes off the implied leading bit that significand() adds back.
    if (e.biased != 0) {
        e.fraction -= bit(l.precision - 1);
    }
    return e;
}

encoded largest_finite(const layout& l) {
    encoded e;
    e.biased = l.all_ones() - 1;
    e.fraction = bit(l.precision - 1) - 1;
    return e;
}

// Packs sign, exponent and fraction from the top down. fraction must stay below 2^(precision - 1),
// or it would carry into the exponent.
mpz_class bits_of(const layout& l, const encoded& e) {
    mpz_class b = e.negative ? 1 : 0;
    b = (b << static_cast<mp_bitcnt_t>(l.exponent_bits)) + e.biased;
    return (b << static_cast<mp_bitcnt_t>(l.precision - 1)) + e.fraction;
}

encoded from_bits(const layout& l, const mpz_class& b) {
    encoded e;
    e.fraction = b & (bit(l.precision - 1) - 1);
    const mpz_class rest = b >> static_cast<mp_bitcnt_t>(l.precision - 1);
    e.biased = static_cast<long>(mpz_class(rest & l.all_ones()).get_si());
    e.negative = (rest >> static_cast<mp_bitcnt_t>(l.exponent_bits)) != 0;
    return e;
}

// Within one sign, encodings taken as integers run in order of magnitude, so a step is plus or
// minus 1. The carry takes the largest subnormal to the smallest normal and the largest finite
// value to infinity.
encoded neighbour(const layout& l, const encoded& e, bool up) {
    if (e.is_infinity(l) && e.negative != up) {
        return e; // nothing past an infinity
    }
    // Crossing zero changes the sign bit, which a step of 1 cannot do: the pattern of +0 would
    // become -1.
    if (e.biased == 0 && e.fraction == 0 && e.negative == up) {
        encoded smallest; // from a zero, the smallest subnormal of the other sign
        smallest.negative = !up;
        smallest.fraction = 1;
        return smallest;
    }
    // Moving away from zero adds 1, moving towards it subtracts 1; the smallest negative subnormal
    // thus steps up to -0.
    const mpz_class b = bits_of(l, e);
    return from_bits(l, up != e.negative ? mpz_class(b + 1) : mpz_class(b - 1));
}

std::string text_of(const layout& l, const encoded& e) {
    if (e.is_nan(l)) {
        return "nan";
    }
    if (e.is_infinity(l)) {
        return e.negative ? "-inf" : "inf";
    }
    const mpq_class v = e.value(l);
    return v == 0 && e.negative ? "-0" : plain_text(v);
}

std::string hex_form(const layout& l, const encoded& e) {
    if (!e.is_finite(l)) {
        return text_of(l, e);
    }
    const std::string sign = e.negative ? "-" : "";
    const mpz_class m = e.significand(l);
    if (m == 0) {
        return sign + "0x0p+0";
    }
    // The highest set bit becomes the 1 before the point, so subnormals are normalized too.
    const long top = static_cast<long>(mpz_sizeinbase(m.get_mpz_t(), 2)) - 1;
    const long exponent = l.unit_exponent(e.biased) + top;
    mpz_class fraction = m - bit(top);
    // Rounds top / 4 up and shifts the fraction to fill whole hexadecimal digits: 23 bits take 6
    // digits and a shift of 1.
    const long digits = (top + 3) / 4;
    fraction <<= static_cast<mp_bitcnt_t>(4 * digits - top);
    std::string hex = digits == 0 ? "" : fraction.get_str(16);
    // get_str drops leading zeros, which are significant after the point, so they are put back
    // before the trailing ones go. If all digits are zero, npos + 1 wraps to 0 and the string is
    // emptied.
    hex.insert(0, static_cast<size_t>(digits) - hex.size(), '0');
    hex.erase(hex.find_last_not_of('0') + 1);
    char tail[40];
    std::snprintf(tail, sizeof tail, "p%c%ld", exponent < 0 ? '-' : '+',
                  exponent < 0 ? -exponent : exponent);
    return sign + "0x1" + (hex.empty() ? "" : "." + hex) + tail;
}

// NaN and infinity are tested first because their biased exponent is nonzero and would otherwise
// pass for normal.
const char* class_of(const layout& l, const encoded& e) {
    if (e.is_nan(l)) {
        return "nan";
    }
    if (e.is_infinity(l)) {
        return "infinity";
    }
    if (e.biased == 0) {
        return e.fraction == 0 ? "zero" : "subnormal";
    }
    return "normal";
}
