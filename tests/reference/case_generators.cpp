// SPDX-License-Identifier: MIT
#include "case_generators.h"

#include "counts.h"
#include "mpfr_number.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <random>

class case_stream::generator {
public:
    generator(const checked_size& size, std::uint64_t seed)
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
        mpfr_mul_2si(largest.v, largest.v, p_ - max_exponent_, MPFR_RNDN);
        mpfr_get_z(largest_.v, largest.v, MPFR_RNDN);
    }

    // An exponent between low and high, mostly of ordinary magnitude: printing a value with
    // thousands of integer digits costs the C library time quadratic in their count, so the
    // far ends of the long double range get a smaller share.
    long magnitude(long low, long high, long ordinary, long wide) {
        const int draw = uniform(0, 19);
        const long span = draw < 14 ? ordinary : draw < 18 ? wide : std::max(-low, high);
        return uniform(std::max(low, -span), std::min(high, span));
    }

    // A random decimal over the whole range with 1 to 40 significant digits.
    std::string random_decimal() {
        return random_decimal_of(40);
    }

    std::string random_decimal_of(int max_digits) {
        const int count = uniform(1, max_digits);
        std::string digits = random_digits(count);
        const long q = magnitude(decimal_min_ - 3, decimal_max_ + 3, 40, 330) - (count - 1);
        return sign() + decimal_text(digits, q);
    }

    // The exact midpoint between two neighbouring values, or the same nudged by a tiny decimal.
    std::string midpoint() {
        mpz_number n;
        long e = 0;
        random_value(n.v, &e);
        mpz_mul_2exp(n.v, n.v, 1);
        mpz_add_ui(n.v, n.v, 1); // (2m + 1) * 2^(e - 1) lies halfway between m and m + 1 ulps
        return sign() + dyadic_text(n.v, e - 1, uniform(-1, 1));
    }

    // An exact value whose first digit past the written ones is an exact tie, or close to one.
    std::string tie_at_cut() {
        mpz_number n;
        random_bits(n.v, uniform(1, static_cast<int>(p_)));
        mpz_setbit(n.v, 0); // odd: n * 2^-(k) has exactly k digits after the point
        const long shift = digits_after_point_ + 1 + uniform(0, 2);
        return sign() + dyadic_text(n.v, -shift, 0);
    }

    // The edges of the range: largest finite, overflow threshold, smallest normal, subnormals.
    std::string range_edge() {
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

    // A hexadecimal text with a binary exponent anywhere in (and a little beyond) the range.
    std::string hexadecimal() {
        static const char lower[] = "0123456789abcdef";
        static const char upper[] = "0123456789ABCDEF";
        const char* const set = coin() ? lower : upper;
        const int count = uniform(1, 40); // beyond musl's 29 significant digits too
        std::string digits;
        for (int i = 0; i < count; ++i) {
            digits += set[uniform(0, 15)];
        }
        if (coin()) {
            digits.insert(static_cast<size_t>(uniform(0, count)), ".");
        }
        const long low = min_exponent_ - p_ - 4L * count - 8;
        const long exponent = magnitude(low, max_exponent_ + 8, 130, 1100);
        return sign() + (coin() ? "0x" : "0X") + digits + (coin() ? "p" : "P") +
               std::to_string(exponent);
    }

    // Leading white space before, or trailing text after, a number.
    std::string blanks_and_trailing_text() {
        static const char blanks[] = " \t\n\v\f\r";
        std::string prefix;
        for (int i = uniform(0, 3); i > 0; --i) {
            prefix += blanks[uniform(0, 5)];
        }
        // Trailing texts that leave the value of the number before them as it is (a hexadecimal
        // number here always ends in its exponent).
        static const char* const after_decimal[] = {"xyz", ",5",  " 1", "e",  "e+", "E-x",
                                                    ".",   "..5", "#",  "-3", "+1", "_",
                                                    "f",   "ld",  "%",  "e 5"};
        static const char* const after_hex[] = {"xyz", ",5", " 1", "#", "_",  "%",
                                                "-3",  "+1", "g",  "p", "P+", "ld"};
        const bool hex = uniform(0, 3) == 0;
        const std::string body = hex      ? hexadecimal()
                                 : coin() ? random_decimal_of(20)
                                          : tie_at_cut();
        return prefix + body + (hex ? pick(after_hex) : pick(after_decimal));
    }

    // An exponent written with 20 digits: zero-padded and in range, or far out of it.
    std::string long_exponent() {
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
        return sign() + mantissa + (coin() ? "e" : "E") +
               (coin()   ? "-"
                : coin() ? "+"
                         : "") +
               exponent;
    }

    // A text of about 100,000 digits.
    std::string digits_100000() {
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

    // A tiny value k * step + 2^(e - p) in a binade below the smallest normal, where step is the
    // smallest subnormal, e the binade and p the precision: the value lies a round bit of the
    // format's own precision past a subnormal, which is where a conversion that drops that bit
    // when it shifts the value into the subnormal format misses the underflow. Or the same value
    // nudged up or down by a fraction of that bit. As a hexadecimal or an exact decimal text.
    std::string subnormal_round_bit() {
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
        return sign() + (coin() ? "0x" : "0X") + digits + (coin() ? "p" : "P") +
               std::to_string(scale);
    }

    // The tie 2^k * step - step / 2 between two subnormals just below a power of two, for k from
    // 1 to p - 1 (step the smallest subnormal), where mingw-w64 reads some exact decimal texts as
    // the smallest normal; or the same nudged by a unit in a digit past its end. As an exact
    // decimal text, or a hexadecimal one.
    std::string subnormal_tie() {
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

    // The words the conversions read for infinity and NaN, each letter in either case, with a
    // sign or none, and text after them that the conversion leaves (or, "ity" after "inf",
    // reads). Every library's NaN sign and spelling of infinity is shown here.
    std::string words() {
        static const char* const word[] = {"inf", "infinity", "nan"};
        static const char* const after[] = {"",   "",  "",   "x",  "ity", "inite",
                                            " 1", "5", ".5", "e5", "_",   "%"};
        std::string w = pick(word);
        for (char& c : w) {
            if (coin()) {
                c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            }
        }
        return sign() + w + pick(after);
    }

    // While set, the makers draw what they would draw but may leave the text unwritten: the
    // cases are passed over, and the next one is the same as without.
    bool passing_over = false;

private:
    long p_;
    long min_exponent_;
    long max_exponent_;
    int digits_after_point_;
    long decimal_min_;
    long decimal_max_;
    mpz_number largest_;
    std::mt19937_64 rng_;

    // A decimal exponent near log10(2^binary), rounded with round (std::floor or std::ceil).
    static long decimal_exponent(long binary, double (*round)(double)) {
        return static_cast<long>(round(static_cast<double>(binary) * std::log10(2.0)));
    }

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
    std::string sign() {
        switch (uniform(0, 5)) {
        case 0:
            return "-";
        case 1:
            return "+";
        default:
            return "";
        }
    }

    std::string random_digits(size_t count, bool leading_zero_allowed = false) {
        std::string digits(count, '0');
        for (char& c : digits) {
            c = static_cast<char>('0' + uniform(0, 9));
        }
        if (!leading_zero_allowed && count > 0 && digits[0] == '0') {
            digits[0] = static_cast<char>('1' + uniform(0, 8));
        }
        return digits;
    }

    void random_bits(mpz_t n, int bits) {
        mpz_set_ui(n, 0);
        for (int left = bits; left > 0; left -= 32) {
            const int take = left < 32 ? left : 32;
            mpz_mul_2exp(n, n, static_cast<unsigned long>(take));
            mpz_add_ui(n, n, static_cast<unsigned long>(rng_() & ((1ULL << take) - 1)));
        }
    }

    // A random finite value m * 2^e of the type, m of at most p bits, across the whole range
    // with subnormals included, or within 2^±ordinary_span when that is given.
    void random_value(mpz_t m, long* e, long ordinary_span = 0) {
        const long p = p_;
        const long exponent = ordinary_span != 0
                                  ? uniform(-ordinary_span, ordinary_span)
                                  : magnitude(min_exponent_ - 1, max_exponent_ - 1, 130, 1100);
        if (ordinary_span == 0 && uniform(0, 23) == 0) {
            // subnormal: fewer bits, fixed lowest exponent
            random_bits(m, static_cast<int>(uniform(1L, p - 1)));
            *e = min_exponent_ - p;
            return;
        }
        random_bits(m, static_cast<int>(p - 1));
        mpz_setbit(m, static_cast<mp_bitcnt_t>(p - 1));
        *e = exponent - (p - 1);
    }

    // digits * 10^q, written positionally or with an exponent, the point anywhere.
    std::string decimal_text(std::string digits, long q) {
        const long count = static_cast<long>(digits.size());
        if (q >= -60 && q <= 20 && coin()) {
            if (q >= 0) {
                return digits + std::string(static_cast<size_t>(q), '0') + (coin() ? "" : ".");
            }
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
        const long exponent = q + count - point;
        return mantissa + (coin() ? "e" : "E") + std::to_string(exponent);
    }

    // The exact decimal of n * 2^e, nudged by one unit in a digit past its end when nudge is
    // -1 or +1 (always less than half an ulp), and padded to at least min_digits digits.
    std::string dyadic_text(const mpz_t n, long e, int nudge, size_t min_digits = 0) {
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
        if (static_cast<long>(text.size()) <= scale) {
            text.insert(0, static_cast<size_t>(scale) + 1 - text.size(), '0');
        }
        text.insert(text.size() - static_cast<size_t>(scale), ".");
        return text;
    }
};

namespace {

// The maker of each class: the generator's method of the class's name, in the order of the table
// of classes (support/case_classes.def), so that a class without one does not compile.
using g = case_stream::generator;
std::string (g::*const makers[])() = {
#define CASE_CLASS(name, share, slices) &g::name,
#include "case_classes.def"
#undef CASE_CLASS
};

std::string (g::*maker_of(size_t class_index))() {
    return makers[class_index];
}

// The environment variable `name` read by `read` when it is set, else fallback.
std::uint64_t setting(const char* name, std::uint64_t fallback,
                      std::uint64_t (*read)(const std::string&, const std::string&)) {
    const char* value = std::getenv(name);
    return value != nullptr ? read(name, value) : fallback;
}

} // namespace

std::uint64_t oracle_cases_per_size() {
    return setting("FPSTORED_ORACLE_COUNT", FPSTORED_ORACLE_CASES_PER_SIZE, count_or_exit);
}

std::uint64_t oracle_seed() {
    return setting("FPSTORED_ORACLE_SEED", 20261220, seed_or_exit);
}

case_stream::case_stream(const checked_size& size, size_t class_index, std::uint64_t seed)
    : make_(std::make_unique<generator>(size, seed * 1000003U + class_index * 101U +
                                                  static_cast<std::uint64_t>(size.size))),
      method_(maker_of(class_index)) {}

case_stream::~case_stream() = default;

std::string case_stream::next() {
    return (*make_.*method_)();
}

void case_stream::pass_over(std::uint64_t count) {
    make_->passing_over = true;
    for (; count > 0; --count) {
        (*make_.*method_)();
    }
    make_->passing_over = false;
}
