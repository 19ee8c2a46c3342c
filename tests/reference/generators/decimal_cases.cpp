// SPDX-License-Identifier: MIT
// The makers of the decimal classes: random decimals over the range, midpoints and ties at the
// last written digit, exponents of 20 digits, and texts of 100,000 digits.
#include "generator.h"

#include <string>

std::string case_stream::generator::random_decimal() {
    return random_decimal_of(40);
}

std::string case_stream::generator::random_decimal_of(int max_digits) {
    const int count = uniform(1, max_digits);
    std::string digits = random_digits(count);
    const long q = magnitude(decimal_min_ - 3, decimal_max_ + 3, 40, 330) - (count - 1);
    return sign() + decimal_text(digits, q);
}

// The exact midpoint between two neighbouring values, or the same nudged by a tiny decimal.
std::string case_stream::generator::midpoint() {
    mpz_number n;
    long e = 0;
    random_value(n.v, &e);
    mpz_mul_2exp(n.v, n.v, 1);
    mpz_add_ui(n.v, n.v, 1); // (2m + 1) * 2^(e - 1) lies halfway between m and m + 1 ulps
    return sign() + dyadic_text(n.v, e - 1, uniform(-1, 1));
}

// An exact value whose first digit past the written ones is an exact tie, or close to one.
std::string case_stream::generator::tie_at_cut() {
    mpz_number n;
    random_bits(n.v, uniform(1, static_cast<int>(p_)));
    mpz_setbit(n.v, 0); // odd: n * 2^-(k) has exactly k digits after the point
    const long shift = digits_after_point_ + 1 + uniform(0, 2);
    return sign() + dyadic_text(n.v, -shift, 0);
}

// An exponent written with 20 digits: zero-padded and in range, or far out of it.
std::string case_stream::generator::long_exponent() {
    const int count = uniform(1, 20);
    std::string mantissa =
        uniform(0, 9) == 0 ? std::string(coin() ? "0" : "0.000") : random_digits(count);
    if (mantissa.size() > 1 && coin()) {
        mantissa.insert(1, ".");
    }
    std::string exponent;
    const int form = uniform(0, 2);
    if (form == 0) {
        const long small = uniform(0L, decimal_max_);
        exponent = std::to_string(small);
        exponent.insert(0, 20 - exponent.size(), '0');
    } else {
        exponent = std::to_string(uniform(1, 9)) + random_digits(19, true);
    }
    return sign() + mantissa + (coin() ? "e" : "E") + (coin() ? "-" : coin() ? "+" : "") + exponent;
}

// A text of about 100,000 digits.
std::string case_stream::generator::digits_100000() {
    constexpr size_t length = 100000;
    switch (uniform(0, 3)) {
    case 0: // many digits after the point
        return sign() + "0." + random_digits(length);
    case 1: { // a midpoint carried to 100,000 digits before the nudge
        mpz_number n;
        long e = 0;
        random_value(n.v, &e, 64);
        mpz_mul_2exp(n.v, n.v, 1);
        mpz_add_ui(n.v, n.v, 1);
        return sign() + dyadic_text(n.v, e - 1, uniform(-1, 1), length);
    }
    case 2: // a very long integer part: out of range for every size
        return sign() + random_digits(length) + ".5";
    default: // leading zeros, then a digit: below every subnormal
        return sign() + "0." + std::string(length, '0') + "1";
    }
}
