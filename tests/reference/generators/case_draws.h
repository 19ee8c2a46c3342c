// SPDX-License-Identifier: MIT
// What the makers of every class of generated cases draw from: a size's format in the numbers
// they aim at, one random stream, and the ways of writing what they draw as a text.
#ifndef FPSTORED_TESTS_REFERENCE_CASE_DRAWS_H
#define FPSTORED_TESTS_REFERENCE_CASE_DRAWS_H

#include "formats.h"
#include "mpfr_number.h"

#include <cstddef>
#include <cstdint>
#include <random>
#include <string>

class case_draws {
public:
    case_draws(const checked_size& size, std::uint64_t seed);

    // While set, the makers draw what they would draw but may leave the text unwritten: the
    // cases are passed over, and the next one is the same as without.
    bool passing_over = false;

protected:
    const long p_;
    const long min_exponent_;
    const long max_exponent_;
    const int digits_after_point_;
    const long decimal_min_; // about log10 of the smallest subnormal
    const long decimal_max_; // about log10 of the largest finite value
    mpz_number largest_;     // the largest finite value in units of the largest binade's ulp

    long uniform(long low, long high) {
        return std::uniform_int_distribution<long>(low, high)(rng_);
    }
    int uniform(int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(rng_);
    }
    bool coin() {
        return (rng_() & 1U) != 0;
    }
    template <size_t N>
    const char* pick(const char* const (&options)[N]) {
        return options[static_cast<size_t>(uniform(0, static_cast<int>(N) - 1))];
    }
    // An exponent between low and high, mostly of ordinary magnitude: printing a value with
    // thousands of integer digits costs the C library time quadratic in their count, so the
    // far ends of the long double range get a smaller share.
    long magnitude(long low, long high, long ordinary, long wide);
    std::string sign();
    std::string random_digits(size_t count, bool leading_zero_allowed = false);
    void random_bits(mpz_t n, int bits);
    // A random finite value m * 2^e of the type, m of at most p bits, across the whole range
    // with subnormals included, or within 2^±ordinary_span when that is given.
    void random_value(mpz_t m, long* e, long ordinary_span = 0);
    // digits * 10^q, written positionally or with an exponent, the point anywhere.
    std::string decimal_text(std::string digits, long q);
    // The exact decimal of n * 2^e, nudged by one unit in a digit past its end when nudge is
    // -1 or +1 (always less than half an ulp), and padded to at least min_digits digits.
    std::string dyadic_text(const mpz_t n, long e, int nudge, size_t min_digits = 0);

private:
    std::mt19937_64 rng_;

    // A decimal exponent near log10(2^binary), rounded with round (std::floor or std::ceil).
    static long decimal_exponent(long binary, double (*round)(double));
};

#endif
