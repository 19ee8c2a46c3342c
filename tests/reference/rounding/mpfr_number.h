// SPDX-License-Identifier: MIT
// Owning wrappers for MPFR and GMP numbers, for the exact reference and the case generators.
#ifndef FPSTORED_TESTS_REFERENCE_MPFR_NUMBER_H
#define FPSTORED_TESTS_REFERENCE_MPFR_NUMBER_H

#include <mpfr.h>

#include <string>

// Ties MPFR and GMP numbers to a scope, so that an early return still frees them, and writes
// integers as digits.
struct mpfr_number {
    mpfr_t v;
    // The value is NaN until it is set.
    explicit mpfr_number(mpfr_prec_t precision) {
        mpfr_init2(v, precision);
    }
    ~mpfr_number() {
        mpfr_clear(v);
    }
    // A copy would share the same limbs and clear them twice.
    mpfr_number(const mpfr_number&) = delete;
    mpfr_number& operator=(const mpfr_number&) = delete;
};

struct mpz_number {
    mpz_t v;
    mpz_number() {
        mpz_init(v);
    }
    ~mpz_number() {
        mpz_clear(v);
    }
    mpz_number(const mpz_number&) = delete;
    mpz_number& operator=(const mpz_number&) = delete;
};

inline std::string digits_in_base(const mpz_t z, int base) {
    // The two extra characters hold a minus sign and the terminator.
    std::string s(mpz_sizeinbase(z, base) + 2, '\0');
    mpz_get_str(s.data(), base, z);
    // mpz_sizeinbase may overestimate by one, so the string is cut at the terminator.
    s.resize(std::char_traits<char>::length(s.c_str()));
    return s;
}

inline std::string decimal_digits(const mpz_t z) {
    return digits_in_base(z, 10);
}

#endif
