// Checks print_as against an exact reference built on MPFR, which shares no code with the C
// library's conversions or its printf.
//
// For each size the reference parses the text with the type's precision and exponent range,
// decides the outcome the way glibc's strtof/strtod/strtold reports it, and writes the expected
// line with exact integer arithmetic. The cases are generated from a fixed seed in classes that
// aim at the places where conversions and formatting go wrong.
//
// FPSTORED_ORACLE_SEED and FPSTORED_ORACLE_COUNT (cases per size) change the run.

#include "display_cases.h"
#include "typed_display.h"

#include <gtest/gtest.h>
#include <mpfr.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <iterator>
#include <limits>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// --- The size under test ------------------------------------------------------------------------

struct type_traits {
    float_size size;
    const char* selector;
    const char* conversion;
    int digits_after_point;
    mpfr_prec_t precision; // significand bits
    long min_exponent;     // numeric_limits: the smallest normal is 2^(min_exponent - 1)
    long max_exponent;     // numeric_limits: every finite value is below 2^max_exponent
    long decimal_min;      // about log10 of the smallest subnormal
    long decimal_max;      // about log10 of the largest finite value
};

template <typename T>
type_traits traits_of(float_size size, int digits) {
    using limits = std::numeric_limits<T>;
    return {size,
            selector_of(size),
            conversion_of(size),
            digits,
            limits::digits,
            limits::min_exponent,
            limits::max_exponent,
            static_cast<long>(limits::min_exponent10) - limits::digits10 - 1,
            limits::max_exponent10};
}

// --- Small MPFR and GMP helpers -------------------------------------------------------------

struct mpfr_number {
    mpfr_t v;
    explicit mpfr_number(mpfr_prec_t precision) {
        mpfr_init2(v, precision);
    }
    ~mpfr_number() {
        mpfr_clear(v);
    }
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

std::string decimal_digits(const mpz_t z) {
    std::string s(mpz_sizeinbase(z, 10) + 2, '\0');
    mpz_get_str(s.data(), 10, z);
    s.resize(std::char_traits<char>::length(s.c_str()));
    return s;
}

// --- The reference ------------------------------------------------------------------------------

enum class result_kind { line, invalid, out_of_range };

struct result {
    result_kind kind;
    std::string line;
    // For an underflow that glibc is known to miss: the line it writes instead.
    std::string tolerated_line = {};
    bool operator==(const result& o) const {
        return kind == o.kind && line == o.line;
    }
};

std::string describe(const result& r, const type_traits& t) {
    switch (r.kind) {
    case result_kind::line:
        return "line \"" + r.line + "\"";
    case result_kind::invalid:
        return std::string("invalid_argument(") + t.conversion + ")";
    case result_kind::out_of_range:
        return std::string("out_of_range(") + t.conversion + ")";
    }
    return "?";
}

// Where the number proper starts: after the blanks that the conversion skips.
const char* after_blanks(const char* s) {
    while (*s != '\0' && std::isspace(static_cast<unsigned char>(*s)) != 0) {
        ++s;
    }
    return s;
}

bool starts_negative(const char* s) {
    return *after_blanks(s) == '-';
}

// Hexadecimal when "0x" follows the blanks and sign.
bool is_hex(const char* s) {
    s = after_blanks(s);
    if (*s == '+' || *s == '-') {
        ++s;
    }
    return s[0] == '0' && (s[1] == 'x' || s[1] == 'X');
}

// Parses text at the type's precision with an unbounded exponent, rounding to nearest, ties to
// even. Returns the ternary value; sets *consumed to whether any character was converted and
// *out_of_mpfr_range when even MPFR's own exponent range was left.
int parse(mpfr_t x, const std::string& text, bool* consumed, bool* out_of_mpfr_range) {
    mpfr_clear_flags();
    char* end = nullptr;
    const int ternary =
        mpfr_strtofr(x, text.c_str(), &end, is_hex(text.c_str()) ? 16 : 10, MPFR_RNDN);
    *consumed = end != text.c_str();
    *out_of_mpfr_range = mpfr_overflow_p() != 0 || mpfr_underflow_p() != 0;
    return ternary;
}

// The fixed-notation line for a finite value with the given digits after the point.
std::string fixed_line(const mpfr_t value, int digits) {
    // value * 10^digits is exact at this precision, since 5^23 < 2^54.
    mpfr_number scaled(mpfr_get_prec(value) + 64);
    mpfr_mul_ui(scaled.v, value, 1, MPFR_RNDN);
    for (int i = 0; i < digits; ++i) {
        mpfr_mul_ui(scaled.v, scaled.v, 5, MPFR_RNDN);
    }
    mpfr_mul_2si(scaled.v, scaled.v, digits, MPFR_RNDN);
    mpfr_rint(scaled.v, scaled.v, MPFR_RNDN); // ties to even
    mpz_number whole;
    mpfr_get_z(whole.v, scaled.v, MPFR_RNDN);
    mpz_abs(whole.v, whole.v);
    std::string s = decimal_digits(whole.v);
    if (s.size() < static_cast<size_t>(digits) + 1) {
        s.insert(0, static_cast<size_t>(digits) + 1 - s.size(), '0');
    }
    s.insert(s.size() - static_cast<size_t>(digits), ".");
    return (mpfr_signbit(value) != 0 ? "-" : "") + s;
}

// glibc's strtof, strtod and strtold (2.36 at least) drop one bit when they shift a value from
// just below the smallest normal into the subnormal format: a value exactly a quarter of a
// subnormal step past a subnormal, in the binade just below the smallest normal, comes back
// correctly rounded but without ERANGE. Returns the line written then, or "" for other values.
std::string missed_underflow_line(const type_traits& t, const std::string& text, long exponent) {
    if (exponent != t.min_exponent - 1) {
        return "";
    }
    const long quarter_step = t.min_exponent - static_cast<long>(t.precision) - 2;
    mpfr_number exact(t.precision + 1); // every quarter step of this binade fits
    bool consumed = false;
    bool out_of_mpfr_range = false;
    if (parse(exact.v, text, &consumed, &out_of_mpfr_range) != 0) {
        return "";
    }
    mpfr_mul_2si(exact.v, exact.v, -quarter_step, MPFR_RNDN);
    mpz_number quarters;
    mpfr_get_z(quarters.v, exact.v, MPFR_RNDN);
    if (mpz_fdiv_ui(quarters.v, 4) != (mpz_sgn(quarters.v) < 0 ? 3U : 1U)) {
        return "";
    }
    // Rounded to nearest: the quarter step goes.
    if (mpz_sgn(quarters.v) < 0) {
        mpz_add_ui(quarters.v, quarters.v, 1);
    } else {
        mpz_sub_ui(quarters.v, quarters.v, 1);
    }
    mpfr_set_z_2exp(exact.v, quarters.v, quarter_step, MPFR_RNDN);
    return fixed_line(exact.v, t.digits_after_point);
}

// What glibc's conversion followed by the fixed-notation output gives for text.
result reference(const type_traits& t, const std::string& text, mpfr_t value) {
    bool consumed = false;
    bool out_of_mpfr_range = false;
    const int ternary = parse(value, text, &consumed, &out_of_mpfr_range);
    if (!consumed) {
        return {result_kind::invalid, "", ""};
    }
    const std::string sign = starts_negative(text.c_str()) ? "-" : "";
    if (mpfr_nan_p(value) != 0) {
        return {result_kind::line, sign + "nan"};
    }
    if (out_of_mpfr_range) {
        return {result_kind::out_of_range, ""};
    }
    if (mpfr_inf_p(value) != 0) {
        return {result_kind::line, sign + "inf"};
    }
    if (mpfr_zero_p(value) != 0) {
        return {result_kind::line, fixed_line(value, t.digits_after_point)};
    }
    const long exponent = mpfr_get_exp(value); // value = m * 2^exponent, 0.5 <= m < 1
    if (exponent > t.max_exponent) {
        return {result_kind::out_of_range, ""}; // overflow after rounding
    }
    if (exponent < t.min_exponent) {
        // Tiny after rounding: glibc reports underflow unless the subnormal result is exact.
        const long lowest_bit = t.min_exponent - static_cast<long>(t.precision);
        if (ternary != 0 || exponent <= lowest_bit) {
            return {result_kind::out_of_range, "", missed_underflow_line(t, text, exponent)};
        }
        mpfr_number units(t.precision);
        mpfr_mul_2si(units.v, value, -lowest_bit, MPFR_RNDN);
        if (mpfr_integer_p(units.v) == 0) {
            return {result_kind::out_of_range, ""};
        }
    }
    return {result_kind::line, fixed_line(value, t.digits_after_point)};
}

// --- The platform -------------------------------------------------------------------------------

result platform(const type_traits& t, const std::string& text) {
    std::ostringstream sink;
    std::streambuf* const saved = std::cout.rdbuf(sink.rdbuf());
    result r{result_kind::line, ""};
    try {
        print_as(t.size, text);
        r.line = sink.str();
        if (!r.line.empty() && r.line.back() == '\n') {
            r.line.pop_back();
        } else {
            r.line += "<no line end>";
        }
    } catch (const std::invalid_argument& e) {
        r.kind = result_kind::invalid;
        r.line = e.what();
    } catch (const std::out_of_range& e) {
        r.kind = result_kind::out_of_range;
        r.line = e.what();
    }
    std::cout.rdbuf(saved);
    if (r.kind != result_kind::line) {
        // A failure must name the conversion and leave standard output empty.
        const bool names_it = r.line.rfind(t.conversion, 0) == 0;
        r.line = names_it && sink.str().empty() ? "" : "bad failure: " + r.line + sink.str();
    }
    return r;
}

std::string platform_hex(const type_traits& t, const std::string& text) {
    char buffer[64];
    switch (t.size) {
    case float_size::f:
        std::snprintf(buffer, sizeof buffer, "%a",
                      static_cast<double>(std::strtof(text.c_str(), nullptr)));
        break;
    case float_size::d:
        std::snprintf(buffer, sizeof buffer, "%a", std::strtod(text.c_str(), nullptr));
        break;
    case float_size::ld:
        std::snprintf(buffer, sizeof buffer, "%La", std::strtold(text.c_str(), nullptr));
        break;
    }
    return buffer;
}

std::string shortened(const std::string& text) {
    std::string shown = text.size() <= 120
                            ? text
                            : text.substr(0, 60) + "...(" + std::to_string(text.size()) +
                                  " chars)..." + text.substr(text.size() - 40);
    std::string escaped;
    for (const char c : shown) {
        if (std::isprint(static_cast<unsigned char>(c)) != 0) {
            escaped += c;
        } else {
            char code[8];
            std::snprintf(code, sizeof code, "\\x%02x", static_cast<unsigned char>(c));
            escaped += code;
        }
    }
    return escaped;
}

// --- Case generation ------------------------------------------------------------------------

class generator {
public:
    generator(const type_traits& t, std::uint64_t seed) : t_(t), rng_(seed) {}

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
        const long q = magnitude(t_.decimal_min - 3, t_.decimal_max + 3, 40, 330) - (count - 1);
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
        random_bits(n.v, uniform(1, static_cast<int>(t_.precision)));
        mpz_setbit(n.v, 0); // odd: n * 2^-(k) has exactly k digits after the point
        const long shift = t_.digits_after_point + 1 + uniform(0, 2);
        return sign() + dyadic_text(n.v, -shift, 0);
    }

    // The edges of the range: largest finite, overflow threshold, smallest normal, subnormals.
    std::string range_edge() {
        const long p = static_cast<long>(t_.precision);
        const long top_ulp = t_.max_exponent - p;    // ulp of the largest binade
        const long bottom_ulp = t_.min_exponent - p; // the smallest subnormal
        mpz_number n;
        long e = 0;
        switch (uniform(0, 5)) {
        case 0: // largest finite value
            mpz_set_ui(n.v, 1);
            mpz_mul_2exp(n.v, n.v, static_cast<unsigned long>(p));
            mpz_sub_ui(n.v, n.v, 1);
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
        const int count = uniform(1, 24);
        std::string digits;
        for (int i = 0; i < count; ++i) {
            digits += set[uniform(0, 15)];
        }
        if (coin()) {
            digits.insert(static_cast<size_t>(uniform(0, count)), ".");
        }
        const long low = t_.min_exponent - static_cast<long>(t_.precision) - 4L * count - 8;
        const long exponent = magnitude(low, t_.max_exponent + 8, 130, 1100);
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
            const long small = uniform(0L, t_.decimal_max);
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
    std::string very_long() {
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

private:
    const type_traits& t_;
    std::mt19937_64 rng_;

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
        const long p = static_cast<long>(t_.precision);
        const long exponent = ordinary_span != 0
                                  ? uniform(-ordinary_span, ordinary_span)
                                  : magnitude(t_.min_exponent - 1, t_.max_exponent - 1, 130, 1100);
        if (ordinary_span == 0 && uniform(0, 23) == 0) {
            // subnormal: fewer bits, fixed lowest exponent
            random_bits(m, static_cast<int>(uniform(1L, p - 1)));
            *e = t_.min_exponent - p;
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

// --- The test -------------------------------------------------------------------------------

std::uint64_t setting(const char* name, std::uint64_t fallback) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? std::strtoull(value, nullptr, 0) : fallback;
}

struct case_class {
    const char* name;
    std::string (generator::*make)();
    int per_million; // share of each size's cases
};

const case_class classes[] = {
    {"random_decimal", &generator::random_decimal, 420000},
    {"midpoint", &generator::midpoint, 250000},
    {"tie_at_cut", &generator::tie_at_cut, 120000},
    {"range_edge", &generator::range_edge, 30000},
    {"hexadecimal", &generator::hexadecimal, 100000},
    {"blanks_and_trailing_text", &generator::blanks_and_trailing_text, 50000},
    {"long_exponent", &generator::long_exponent, 29800},
    {"digits_100000", &generator::very_long, 200},
};

const type_traits sizes[] = {
    traits_of<float>(float_size::f, 11),
    traits_of<double>(float_size::d, 19),
    traits_of<long double>(float_size::ld, 23),
};

struct oracle_run {
    const type_traits* size;
    size_t class_index;
};

void PrintTo(const oracle_run& run, std::ostream* os) {
    *os << run.size->selector << ' ' << classes[run.class_index].name;
}

class oracle : public testing::TestWithParam<oracle_run> {};

TEST_P(oracle, print_as_matches_the_exact_reference) {
    const type_traits& t = *GetParam().size;
    const case_class& cls = classes[GetParam().class_index];
    const std::uint64_t seed = setting("FPSTORED_ORACLE_SEED", 20261220);
    const std::uint64_t per_size = setting("FPSTORED_ORACLE_COUNT", 1000000);
    const std::uint64_t count = std::max<std::uint64_t>(1, per_size * cls.per_million / 1000000);
    // Each class and size draws from its own stream, so one can be rerun alone.
    generator make(t, seed * 1000003U + GetParam().class_index * 101U +
                          static_cast<std::uint64_t>(t.size));

    constexpr int failures_shown = 5;
    int failures = 0;
    std::uint64_t checked = 0;
    std::uint64_t missed_underflows = 0;
    mpfr_number value(t.precision);
    const auto started = std::chrono::steady_clock::now();
    for (; checked < count && failures < failures_shown; ++checked) {
        const std::string text = (make.*cls.make)();
        const result expected = reference(t, text, value.v);
        const result actual = platform(t, text);
        if (expected == actual) {
            continue;
        }
        if (!expected.tolerated_line.empty() && actual.kind == result_kind::line &&
            actual.line == expected.tolerated_line) {
            ++missed_underflows;
            continue;
        }
        char* reference_hex = nullptr;
        mpfr_asprintf(&reference_hex, "%Ra", value.v);
        ADD_FAILURE() << cls.name << " case " << checked << ", size " << t.selector
                      << "\n  text:     \"" << shortened(text) << "\""
                      << "\n  expected: " << describe(expected, t)
                      << "\n  actual:   " << describe(actual, t)
                      << (actual.kind != result_kind::line && !actual.line.empty()
                              ? " " + actual.line
                              : "")
                      << "\n  parsed:   reference " << reference_hex << ", platform "
                      << platform_hex(t, text);
        mpfr_free_str(reference_hex);
        ++failures;
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("oracle %s %s: %llu of %llu cases checked, %d mismatches, %llu underflows missed "
                "by the C library (seed %llu, %.1f s)\n",
                t.selector, cls.name, static_cast<unsigned long long>(checked),
                static_cast<unsigned long long>(count), failures,
                static_cast<unsigned long long>(missed_underflows),
                static_cast<unsigned long long>(seed), seconds);
}

std::vector<oracle_run> all_runs() {
    std::vector<oracle_run> runs;
    for (const type_traits& t : sizes) {
        for (size_t c = 0; c < std::size(classes); ++c) {
            runs.push_back({&t, c});
        }
    }
    return runs;
}

INSTANTIATE_TEST_SUITE_P(exact, oracle, testing::ValuesIn(all_runs()),
                         [](const testing::TestParamInfo<oracle_run>& info) {
                             return std::string(info.param.size->selector) + "_" +
                                    classes[info.param.class_index].name;
                         });

} // namespace
