// SPDX-License-Identifier: MIT
#include "case_draws.h"

#include <algorithm>
#include <cmath>

// Turns the size's format into the ranges that the makers draw from, and seeds the one stream
// behind every draw. With p = 53, min_exponent -1021 and max_exponent 1024, decimal_min_ is -307 -
// 15 - 1 = -323 and decimal_max_ is 308. The order of draws matters: adding, dropping or moving
// one changes the later texts of the same seed.
case_draws::case_draws(const checked_size& size, std::uint64_t seed)
    : p_(size.format.precision), min_exponent_(size.format.min_exponent),
      max_exponent_(size.format.max_exponent),
      digits_after_point_(digits_after_point_of(size.size)),
      // about log10 of the smallest subnormal and of the largest finite value
      decimal_min_(decimal_exponent(min_exponent_ - 1, std::ceil) -
                   decimal_exponent(p_ - 1, std::floor) - 1),
      decimal_max_(decimal_exponent(max_exponent_, std::floor)), rng_(seed) {
    // The largest finite value in units of the largest binade's ulp: 2^p - 1 for the IEEE
    // formats.
    mpfr_number largest(p_);
    mpfr_set_str(largest.v, largest_finite_hex(size.format).c_str(), 16, MPFR_RNDN);
    // Scaling by a power of two only moves the exponent, so the value stays exact on its way to an
    // integer.
    mpfr_mul_2si(largest.v, largest.v, p_ - max_exponent_, MPFR_RNDN);
    mpfr_get_z(largest_.v, largest.v, MPFR_RNDN);
}

long case_draws::decimal_exponent(long binary, double (*round)(double)) {
    return static_cast<long>(round(static_cast<double>(binary) * std::log10(2.0)));
}

// Of 20 draws, 14 take the ordinary span, 4 the wide one and 2 the whole range, each then cut to
// low and high. Keep low <= 0 <= high, so that the cut range is not empty.
long case_draws::magnitude(long low, long high, long ordinary, long wide) {
    const int draw = uniform(0, 19);
    const long span = draw < 14 ? ordinary : draw < 18 ? wide : std::max(-low, high);
    return uniform(std::max(low, -span), std::min(high, span));
}

std::string case_draws::sign() {
    switch (uniform(0, 5)) {
    case 0:
        return "-";
    case 1:
        return "+";
    default:
        return "";
    }
}

// A leading zero is redrawn from 1 to 9, which keeps the nine first digits equally likely and
// makes count the number of significant digits.
std::string case_draws::random_digits(size_t count, bool leading_zero_allowed) {
    std::string digits(count, '0');
    for (char& c : digits) {
        c = static_cast<char>('0' + uniform(0, 9));
    }
    if (!leading_zero_allowed && count > 0 && digits[0] == '0') {
        digits[0] = static_cast<char>('1' + uniform(0, 8));
    }
    return digits;
}

// Sets n to a number from 0 to 2^bits - 1 in chunks of up to 32 bits: 53 bits take 32, then 21.
// The top bit may be 0, so a caller that needs an exact length sets it afterwards.
void case_draws::random_bits(mpz_t n, int bits) {
    mpz_set_ui(n, 0);
    for (int left = bits; left > 0; left -= 32) {
        const int take = left < 32 ? left : 32;
        mpz_mul_2exp(n, n, static_cast<unsigned long>(take));
        mpz_add_ui(n, n, static_cast<unsigned long>(rng_() & ((1ULL << take) - 1)));
    }
}

void case_draws::random_value(mpz_t m, long* e, long ordinary_span) {
    const long p = p_;
    const long exponent = ordinary_span != 0
                              ? uniform(-ordinary_span, ordinary_span)
                              : magnitude(min_exponent_ - 1, max_exponent_ - 1, 130, 1100);
    // One unrestricted value in 24 becomes subnormal and discards the exponent drawn above; m can
    // then be 0. With ordinary_span given, the && stops before this draw.
    if (ordinary_span == 0 && uniform(0, 23) == 0) {
        // subnormal: fewer bits, fixed lowest exponent
        random_bits(m, static_cast<int>(uniform(1L, p - 1)));
        *e = min_exponent_ - p;
        return;
    }
    random_bits(m, static_cast<int>(p - 1));
    // Forcing bit p - 1 gives m exactly p bits, which puts the value in [2^exponent, 2^(exponent +
    // 1)).
    mpz_setbit(m, static_cast<mp_bitcnt_t>(p - 1));
    *e = exponent - (p - 1);
}

std::string case_draws::decimal_text(std::string digits, long q) {
    const long count = static_cast<long>(digits.size());
    if (q >= -60 && q <= 20 && coin()) {
        if (q >= 0) {
            return digits + std::string(static_cast<size_t>(q), '0') + (coin() ? "" : ".");
        }
        // "123" with q = -5 becomes "0.00123"; with q = -1 it falls through to the insert and
        // becomes "12.3".
        if (-q >= count) {
            return "0." + std::string(static_cast<size_t>(-q - count), '0') + digits;
        }
        digits.insert(static_cast<size_t>(count + q), ".");
        return digits;
    }
    const long point = uniform(0L, count); // digits before the point
    std::string mantissa = digits;
    if (point < count) {
        mantissa.insert(static_cast<size_t>(point), ".");
    }
    // Moving the point left of the last digit is made up for here: "123" with q = 5 and one digit
    // before the point is 1.23e7.
    const long exponent = q + count - point;
    return mantissa + (coin() ? "e" : "E") + std::to_string(exponent);
}

std::string case_draws::dyadic_text(const mpz_t n, long e, int nudge, size_t min_digits) {
    // Padding to min_digits depends on the length of the product, so only texts without it can
    // skip the arithmetic.
    if (passing_over && min_digits == 0) {
        // The same draws, in the same order, without the digits.
        const long scale = (e < 0 ? -e : 0) + (nudge != 0 ? uniform(1, 30) : 0);
        if (scale != 0) {
            coin();
        }
        return {};
    }
    mpz_number digits;
    long scale = 0; // digits after the point
    if (e >= 0) {
        mpz_mul_2exp(digits.v, n, static_cast<unsigned long>(e));
    } else {
        // n / 2^k equals n * 5^k / 10^k: n = 3 and e = -2 give the digits 75 with scale 2, which
        // is 0.75.
        mpz_ui_pow_ui(digits.v, 5, static_cast<unsigned long>(-e));
        mpz_mul(digits.v, digits.v, n);
        scale = -e;
    }
    long extra = 0;
    if (nudge != 0 || min_digits != 0) {
        const long written = static_cast<long>(mpz_sizeinbase(digits.v, 10));
        extra = nudge != 0 ? uniform(1, 30) : 0;
        if (min_digits != 0 && written + extra < static_cast<long>(min_digits)) {
            extra = static_cast<long>(min_digits) - written;
        }
        // Room for the nudge is made by appending zeros: 75 with extra = 3 becomes 75000, then
        // 75001 or 74999 at scale 5. Zero is not nudged down, as the text carries no sign of its
        // own.
        mpz_number power;
        mpz_ui_pow_ui(power.v, 10, static_cast<unsigned long>(extra));
        mpz_mul(digits.v, digits.v, power.v);
        if (nudge > 0) {
            mpz_add_ui(digits.v, digits.v, 1);
        } else if (nudge < 0 && mpz_sgn(digits.v) > 0) {
            mpz_sub_ui(digits.v, digits.v, 1);
        }
        scale += extra;
    }
    std::string text = decimal_digits(digits.v);
    if (scale == 0) {
        return text;
    }
    if (coin()) {
        return text + "e-" + std::to_string(scale);
    }
    // At least one digit must precede the point: "75" with scale 2 is padded to "075", then split
    // as "0.75".
    if (static_cast<long>(text.size()) <= scale) {
        text.insert(0, static_cast<size_t>(scale) + 1 - text.size(), '0');
    }
    text.insert(text.size() - static_cast<size_t>(scale), ".");
    return text;
}
