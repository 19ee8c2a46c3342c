// SPDX-License-Identifier: MIT
#include "exact_figures.h"

#include <cstdio>

namespace {

// e must not be negative, since it is cast to unsigned; callers pass the negated exponent and take
// the reciprocal.
mpz_class power(unsigned long base, long e) {
    mpz_class p;
    mpz_ui_pow_ui(p.get_mpz_t(), base, static_cast<unsigned long>(e));
    return p;
}

// 10^e, exactly, for any e.
mpq_class ten_to(long e) {
    return e >= 0 ? mpq_class(power(10, e)) : mpq_class(mpz_class(1), power(10, -e));
}

} // namespace

// Reads all digits as one integer, then scales by the exponent less the places after the point:
// "12.5e3" is 125 * 10^2. The base is given explicitly because GMP's default would take a leading
// 0 as octal.
mpq_class value_read(const subject_sequence& number) {
    const bool hex = number.kind == number_kind::hexadecimal;
    const std::string digits = std::string(number.whole) + std::string(number.fraction);
    mpq_class value(mpz_class(digits, hex ? 16 : 10));
    const long exponent =
        number.exponent.empty()
            ? 0
            : std::stol((number.exponent_sign == '-' ? "-" : "") + std::string(number.exponent));
    const long after_point = static_cast<long>(number.fraction.size());
    if (hex) {
        // A hexadecimal digit is worth four bits: 0x1.8p3 is 24 * 2^(3 - 4) = 12.
        const long e = exponent - 4 * after_point;
        value *= e >= 0 ? mpq_class(power(2, e)) : mpq_class(mpz_class(1), power(2, -e));
    } else {
        value *= ten_to(exponent - after_point);
    }
    return number.negative() ? mpq_class(-value) : value;
}

// Needs x in lowest terms with a denominator of 2s and 5s only, or the division below would
// truncate. For 1/40, 40 = 2^3 * 5 gives 3 places and whole = 25, which is padded to "0025" and
// written "0.025".
std::string plain_text(const mpq_class& x) {
    // x * 10^places is whole for places the larger of the powers of 2 and 5 in the denominator.
    mpz_class rest = x.get_den();
    const long twos = static_cast<long>(mpz_scan1(rest.get_mpz_t(), 0));
    const long fives =
        static_cast<long>(mpz_remove(rest.get_mpz_t(), rest.get_mpz_t(), mpz_class(5).get_mpz_t()));
    const long places = std::max(twos, fives);
    const mpz_class whole = abs(x.get_num()) * power(10, places) / x.get_den();
    std::string s = whole.get_str();
    if (places > 0) {
        s.insert(0, static_cast<size_t>(std::max(places + 1 - static_cast<long>(s.size()), 0L)),
                 '0');
        s.insert(s.size() - static_cast<size_t>(places), ".");
        s.erase(s.find_last_not_of('0') + 1);
        if (s.back() == '.') {
            s.pop_back();
        }
    }
    return (x < 0 ? "-" : "") + s;
}

std::string four_significant(const mpq_class& x) {
    if (x == 0) {
        return "0";
    }
    const mpq_class a = abs(x);
    // 10^e <= a < 10^(e + 1)
    long e = 0;
    // The search starts at 0 and moves one power at a time, with exact comparisons, so no rounded
    // logarithm can misplace a value next to a power of ten.
    while (a >= ten_to(e + 1)) {
        ++e;
    }
    while (a < ten_to(e)) {
        --e;
    }
    // a in units of its fourth significant digit, rounded to a whole number, ties to even.
    const mpq_class units = a / ten_to(e - 3);
    mpz_class n = units.get_num() / units.get_den();
    const mpq_class rest = units - n;
    // 1000.5 units stay at 1000 and 1001.5 go to 1002.
    if (rest > mpq_class(1, 2) || (rest == mpq_class(1, 2) && n % 2 != 0)) {
        ++n;
    }
    // 99.996 has e = 1 and rounds to 10000 units; it becomes 1000 with e = 2, written "100.0".
    if (n == 10000) { // rounded up to the next power of ten
        n = 1000;
        ++e;
    }
    const std::string d = n.get_str(); // four digits
    std::string s;
    // The form is chosen after rounding, since that can raise e: 9999.5 becomes "1.000e+04".
    if (e < -4 || e >= 4) {
        char exponent[32];
        std::snprintf(exponent, sizeof exponent, "e%c%02ld", e < 0 ? '-' : '+', e < 0 ? -e : e);
        s = d.substr(0, 1) + "." + d.substr(1) + exponent;
    } else if (e >= 0) {
        const auto whole_digits = static_cast<size_t>(e + 1);
        s = d.substr(0, whole_digits) + (whole_digits < 4 ? "." + d.substr(whole_digits) : "");
    } else {
        s = "0." + std::string(static_cast<size_t>(-e - 1), '0') + d;
    }
    return (x < 0 ? "-" : "") + s;
}
