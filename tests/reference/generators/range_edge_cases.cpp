// SPDX-License-Identifier: MIT
// The makers of the classes at the edges of the range: the largest value and the overflow
// threshold, the smallest normal and the subnormals, and the subnormals' round bit and ties.
#include "generator.h"

#include <cctype>
#include <string>

// The edges of the range: largest finite, overflow threshold, smallest normal, subnormals.
std::string case_stream::generator::range_edge() {
    const long p = p_;
    const long top_ulp = max_exponent_ - p;    // ulp of the largest binade
    const long bottom_ulp = min_exponent_ - p; // the smallest subnormal
    mpz_number n;
    long e = 0;
    switch (uniform(0, 5)) {
    case 0: // largest finite value
        mpz_set(n.v, largest_.v);
        e = top_ulp;
        break;
    case 1: // 2^max_exponent, the first value past the range
        mpz_set_ui(n.v, 1);
        mpz_mul_2exp(n.v, n.v, static_cast<unsigned long>(p));
        e = top_ulp;
        break;
    case 2: // smallest normal
        mpz_set_ui(n.v, 1);
        mpz_mul_2exp(n.v, n.v, static_cast<unsigned long>(p - 1));
        e = bottom_ulp;
        break;
    case 3: // largest subnormal
        mpz_set_ui(n.v, 1);
        mpz_mul_2exp(n.v, n.v, static_cast<unsigned long>(p - 1));
        mpz_sub_ui(n.v, n.v, 1);
        e = bottom_ulp;
        break;
    case 4: // smallest subnormals
        mpz_set_ui(n.v, static_cast<unsigned long>(uniform(1, 3)));
        e = bottom_ulp;
        break;
    default: // zero, approached from above
        mpz_set_ui(n.v, 0);
        e = bottom_ulp;
        break;
    }
    // Move by a few quarter, half or whole ulps.
    const int fine = uniform(0, 2);
    mpz_mul_2exp(n.v, n.v, static_cast<unsigned long>(fine));
    const long step = uniform(-4, 4);
    if (step < 0) {
        mpz_sub_ui(n.v, n.v, static_cast<unsigned long>(-step));
    } else {
        mpz_add_ui(n.v, n.v, static_cast<unsigned long>(step));
    }
    if (mpz_sgn(n.v) < 0) {
        mpz_neg(n.v, n.v);
    }
    return sign() + dyadic_text(n.v, e - fine, uniform(-1, 1));
}

// A tiny value k * step + 2^(e - p) in a binade below the smallest normal, where step is the
// smallest subnormal, e the binade and p the precision: the value lies a round bit of the
// format's own precision past a subnormal, which is where a conversion that drops that bit
// when it shifts the value into the subnormal format misses the underflow. Or the same value
// nudged up or down by a fraction of that bit. As a hexadecimal or an exact decimal text.
std::string case_stream::generator::subnormal_round_bit() {
    // The binade just below the smallest normal is the one decimal texts reach: a larger share.
    const long binade = coin() ? 1 : uniform(1L, p_ - 1);
    const long e = min_exponent_ - 1 - binade;
    mpz_number n; // the value in units of 2^(e - p)
    random_bits(n.v, static_cast<int>(p_ - binade - 1));
    mpz_mul_2exp(n.v, n.v, static_cast<mp_bitcnt_t>(binade + 1)); // k steps below 2^e
    mpz_setbit(n.v, static_cast<mp_bitcnt_t>(p_));                // the leading bit, 2^e
    mpz_setbit(n.v, 0);                                           // the round bit
    long scale = e - p_;
    const int nudge = uniform(-1, 1);
    if (nudge != 0) {
        const int bits = uniform(1, 8);
        mpz_mul_2exp(n.v, n.v, static_cast<mp_bitcnt_t>(bits));
        if (nudge > 0) {
            mpz_add_ui(n.v, n.v, 1);
        } else {
            mpz_sub_ui(n.v, n.v, 1);
        }
        scale -= bits;
    }
    if (coin()) {
        return sign() + dyadic_text(n.v, scale, 0);
    }
    std::string digits = digits_in_base(n.v, 16);
    if (coin()) {
        for (char& c : digits) {
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
    }
    return sign() + (coin() ? "0x" : "0X") + digits + (coin() ? "p" : "P") + std::to_string(scale);
}

// The tie 2^k * step - step / 2 between two subnormals just below a power of two, for k from
// 1 to p - 1 (step the smallest subnormal), where mingw-w64 reads some exact decimal texts as
// the smallest normal; or the same nudged by a unit in a digit past its end. As an exact
// decimal text, or a hexadecimal one.
std::string case_stream::generator::subnormal_tie() {
    const long k = uniform(1L, p_ - 1);
    mpz_number n; // in units of half a step
    mpz_set_ui(n.v, 1);
    mpz_mul_2exp(n.v, n.v, static_cast<mp_bitcnt_t>(k + 1));
    mpz_sub_ui(n.v, n.v, 1);
    const long scale = min_exponent_ - p_ - 1;
    if (uniform(0, 3) == 0) {
        return sign() + "0x" + digits_in_base(n.v, 16) + "p" + std::to_string(scale);
    }
    const int nudge = uniform(0, 2) == 0 ? (coin() ? 1 : -1) : 0;
    return sign() + dyadic_text(n.v, scale, nudge);
}
