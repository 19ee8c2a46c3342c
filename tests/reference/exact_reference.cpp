// SPDX-License-Identifier: MIT
#include "exact_reference.h"

#include "mpfr_number.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdint>

namespace {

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

struct parsed {
    bool consumed;          // any character was converted
    bool beyond_mpfr_range; // the value overflows even MPFR's own exponent range
    bool below_mpfr_range;  // the value, not zero, underflows even MPFR's own exponent range
    int ternary;            // the sign of rounded - exact
};

// Parses text into x at x's precision with an unbounded exponent, rounding to nearest, ties to
// even.
parsed parse(mpfr_t x, const std::string& text) {
    mpfr_clear_flags();
    char* end = nullptr;
    const int ternary =
        mpfr_strtofr(x, text.c_str(), &end, is_hex(text.c_str()) ? 16 : 10, MPFR_RNDN);
    return {end != text.c_str(), mpfr_overflow_p() != 0, mpfr_underflow_p() != 0, ternary};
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

// Rounds exact into stored (of the format's precision) as the format stores it: in the subnormal
// format below the smallest normal, to infinity beyond the largest value. Returns the sign of
// stored - exact.
int round_to_format(const number_format& f, mpfr_t stored, const mpfr_t exact) {
    const mpfr_exp_t saved_min = mpfr_get_emin();
    const mpfr_exp_t saved_max = mpfr_get_emax();
    // MPFR writes a value as m * 2^exp with 0.5 <= m < 1: its smallest subnormal has the
    // exponent min_exponent - precision + 1.
    mpfr_set_emin(f.min_exponent - f.precision + 1);
    mpfr_set_emax(f.max_exponent);
    int ternary = mpfr_set(stored, exact, MPFR_RNDN);
    ternary = mpfr_check_range(stored, ternary, MPFR_RNDN);
    ternary = mpfr_subnormalize(stored, ternary, MPFR_RNDN);
    mpfr_set_emin(saved_min);
    mpfr_set_emax(saved_max);
    return ternary;
}

// The line for text rounded to the format's subnormal precision: the value the library stores
// for a tiny result.
std::string subnormal_line(const checked_size& size, const std::string& text) {
    const number_format& f = size.format;
    const mpfr_exp_t saved_min = mpfr_get_emin();
    const mpfr_exp_t saved_max = mpfr_get_emax();
    // MPFR writes a value as m * 2^exp with 0.5 <= m < 1: its smallest subnormal has the
    // exponent min_exponent - precision + 1.
    mpfr_set_emin(f.min_exponent - f.precision + 1);
    mpfr_set_emax(f.max_exponent);
    mpfr_number value(f.precision);
    const int ternary = parse(value.v, text).ternary;
    mpfr_subnormalize(value.v, ternary, MPFR_RNDN);
    mpfr_set_emin(saved_min);
    mpfr_set_emax(saved_max);
    return fixed_line(value.v, digits_after_point_of(size.size));
}

// Whether the exact value of text is k * step + 2^(e - p) in a binade where the rule drops the
// round bit: then the library writes k * step without ERANGE. e is the binade of the value, which
// the rounding to p bits does not leave (k * step is even at p bits, so the tie goes down).
bool round_bit_dropped(const checked_size& size, const std::string& text, long exponent) {
    const number_format& f = size.format;
    const long binade = f.min_exponent - exponent; // 1 just below the smallest normal
    const long binades = is_hex(text.c_str())
                             ? size.library.underflow.round_bit_dropped_hex_binades
                             : size.library.underflow.round_bit_dropped_decimal_binades;
    if (binade < 1 || binade > binades || binade >= f.precision) {
        return false;
    }
    mpfr_number exact(f.precision + 1); // holds the value with its round bit
    if (parse(exact.v, text).ternary != 0) {
        return false;
    }
    // The value in units of its round bit, 2^(e - p), with e = exponent - 1: the step is
    // 2^(binade + 1) of those units, so the value is k steps and one unit.
    mpfr_mul_2si(exact.v, exact.v, f.precision - exponent + 1, MPFR_RNDN);
    mpfr_abs(exact.v, exact.v, MPFR_RNDN);
    mpz_number units;
    mpfr_get_z(units.v, exact.v, MPFR_RNDN);
    mpz_number step;
    mpz_ui_pow_ui(step.v, 2, static_cast<unsigned long>(binade + 1));
    mpz_mod(units.v, units.v, step.v);
    return mpz_cmp_ui(units.v, 1) == 0;
}

// Whether the exact value of a text, parsed into value with the sign of rounded - exact in
// ternary, lies below the smallest subnormal in magnitude.
bool below_smallest_subnormal(const checked_size& size, const mpfr_t value, int ternary) {
    const number_format& f = size.format;
    mpfr_number magnitude(f.precision);
    mpfr_abs(magnitude.v, value, MPFR_RNDN);
    const int compared = mpfr_cmp_ui_2exp(magnitude.v, 1, f.min_exponent - f.precision);
    const bool rounded_up = (mpfr_signbit(value) != 0 ? -ternary : ternary) > 0;
    return compared < 0 || (compared == 0 && rounded_up);
}

// The outcome of a tiny value (below the smallest normal, by the library's rule for tininess),
// parsed into value with the sign of rounded - exact in ternary: the stored subnormal's line when
// it is exact or the library does not report it, else out of range.
expectation tiny_outcome(const checked_size& size, const std::string& text, const mpfr_t value,
                         int ternary) {
    const number_format& f = size.format;
    const int digits = digits_after_point_of(size.size);
    expectation r;
    r.kind = outcome::line;
    // Where the digits written cannot reach the smallest normal, every tiny value is written as a
    // signed zero, so the line of the value rounded to p bits is already the one of the stored
    // subnormal; parsing a long text once more is saved.
    mpfr_number half_last_digit(64);
    mpfr_set_ui(half_last_digit.v, 5, MPFR_RNDN);
    mpfr_div_ui(half_last_digit.v, half_last_digit.v, 10, MPFR_RNDD);
    for (int i = 0; i < digits; ++i) {
        mpfr_div_ui(half_last_digit.v, half_last_digit.v, 10, MPFR_RNDD);
    }
    r.line = mpfr_cmp_ui_2exp(half_last_digit.v, 1, f.min_exponent - 1) > 0
                 ? fixed_line(value, digits)
                 : subnormal_line(size, text);
    // The subnormal result is exact when the value is a whole number of steps.
    const long lowest_bit = f.min_exponent - f.precision;
    mpfr_number steps(f.precision);
    mpfr_mul_2si(steps.v, value, -lowest_bit, MPFR_RNDN);
    if (ternary == 0 && mpfr_integer_p(steps.v) != 0) {
        return r;
    }
    if (size.library.underflow.tiny_inexact_either_way) {
        r.may_be_out_of_range = true;
        return r;
    }
    if (size.library.underflow.hex_reported_below_step_only && is_hex(text.c_str())) {
        if (below_smallest_subnormal(size, value, ternary)) {
            r.kind = outcome::out_of_range;
            r.line.clear();
        } else {
            r.note = "hex_tiny_unreported";
        }
        return r;
    }
    if (round_bit_dropped(size, text, mpfr_get_exp(value))) {
        r.note = "round_bit_dropped";
        return r;
    }
    r.kind = outcome::out_of_range;
    r.line.clear();
    return r;
}

// Whether value, parsed with the sign of rounded - exact in ternary, is tiny by the library's
// rule: below the smallest normal after rounding to p bits, or, where tininess is decided before
// rounding, also when only the rounding brought the magnitude up to it; or, where it is decided on
// the result as stored, when that is a subnormal.
bool is_tiny(const checked_size& size, const std::string& text, const mpfr_t value, int ternary) {
    const number_format& f = size.format;
    const bool rounded_up = (mpfr_signbit(value) != 0 ? -ternary : ternary) > 0;
    if (size.library.underflow.tiny_on_the_stored_result && !is_hex(text.c_str())) {
        // Tiny when below the midpoint between the largest subnormal and the smallest normal
        // (which is on the grid of p bits); the midpoint itself rounds to the even normal.
        mpfr_number midpoint(f.precision);
        mpfr_set_ui_2exp(midpoint.v, 1, f.min_exponent - 1, MPFR_RNDN);
        mpfr_nextbelow(midpoint.v);
        const int compared = mpfr_cmpabs(value, midpoint.v);
        return compared < 0 || (compared == 0 && rounded_up);
    }
    if (mpfr_get_exp(value) < f.min_exponent) {
        return true;
    }
    if (!size.library.underflow.tiny_before_rounding || !rounded_up) {
        return false;
    }
    mpfr_number magnitude(f.precision);
    mpfr_abs(magnitude.v, value, MPFR_RNDN);
    return mpfr_cmp_ui_2exp(magnitude.v, 1, f.min_exponent - 1) == 0;
}

// Whether value, rounded to the format's precision, lies beyond the format's largest finite value
// where that is not the largest value of its precision.
bool beyond_largest_finite(const number_format& f, const mpfr_t value) {
    if (f.largest_finite.empty()) {
        return false;
    }
    mpfr_number largest(f.precision);
    mpfr_set_str(largest.v, f.largest_finite.c_str(), 16, MPFR_RNDN);
    return mpfr_cmpabs(value, largest.v) > 0;
}

// The outcome of a library that rounds correctly and follows its underflow rule.
expectation rounded_outcome(const checked_size& size, const std::string& text) {
    const number_format& f = size.format;
    const int digits = digits_after_point_of(size.size);
    mpfr_number value(f.precision);
    const parsed p = parse(value.v, text);
    expectation r;
    if (!p.consumed) {
        r.kind = outcome::invalid;
        return r;
    }
    r.kind = outcome::line;
    const std::string sign = starts_negative(text.c_str()) ? "-" : "";
    if (mpfr_nan_p(value.v) != 0) {
        r.line = sign + "nan";
        return r;
    }
    if (p.beyond_mpfr_range) {
        r.kind = outcome::out_of_range;
        return r;
    }
    if (p.below_mpfr_range) {
        // Tiny and inexact, far below every subnormal: written as a signed zero where the
        // library may leave ERANGE unset.
        if (size.library.underflow.tiny_inexact_either_way) {
            r.line = fixed_line(value.v, digits);
            r.may_be_out_of_range = true;
        } else {
            r.kind = outcome::out_of_range;
        }
        return r;
    }
    if (mpfr_inf_p(value.v) != 0) {
        r.line = sign + "inf";
        return r;
    }
    if (mpfr_zero_p(value.v) != 0) {
        r.line = fixed_line(value.v, digits);
        return r;
    }
    // value = m * 2^exponent, 0.5 <= m < 1
    if (mpfr_get_exp(value.v) > f.max_exponent || beyond_largest_finite(f, value.v)) {
        r.kind = outcome::out_of_range; // overflow after rounding
        return r;
    }
    if (is_tiny(size, text, value.v, p.ternary)) {
        return tiny_outcome(size, text, value.v, p.ternary);
    }
    // Not tiny by the library's rule, but perhaps below the smallest normal at p bits: then the
    // value stored is the one rounded in the subnormal format.
    r.line = mpfr_get_exp(value.v) < f.min_exponent ? subnormal_line(size, text)
                                                    : fixed_line(value.v, digits);
    return r;
}

// --- musl's conversions ------------------------------------------------------------------------

int hex_digit_value(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0
               ? c - '0'
               : std::tolower(static_cast<unsigned char>(c)) - 'a' + 10;
}

// musl's scanexp: the exponent's digits, saturating as its loops do; 0 when no digit follows the
// letter (and its sign), which is then not read.
long long musl_exponent(const char* s) {
    bool negative = false;
    if (*s == '+' || *s == '-') {
        negative = *s == '-';
        ++s;
    }
    if (std::isdigit(static_cast<unsigned char>(*s)) == 0) {
        return 0;
    }
    int x = 0;
    for (; std::isdigit(static_cast<unsigned char>(*s)) != 0 && x < INT_MAX / 10; ++s) {
        x = 10 * x + (*s - '0');
    }
    long long y = x;
    for (; std::isdigit(static_cast<unsigned char>(*s)) != 0 && y < LLONG_MAX / 100; ++s) {
        y = 10 * y + (*s - '0');
    }
    return negative ? -y : y;
}

// musl 1.2.2's hexfloat (src/internal/floatscan.c), step by step, with its long double of
// musl_long_double_bits bits: whether it sets ERANGE, and else the value the size stores, in
// stored. The first 8 significant digits go to a 32-bit integer x, the next ones (up to
// LDBL_MANT_DIG / 4 + 1 digits in all) to a fraction y, and any nonzero digit after those adds
// half of the last one's unit to y. The result is rounded to `bits` bits by adding a bias whose
// unit is the result's last bit; below 32 bits, a nonzero y is folded into x's lowest bit first.
bool musl_hexfloat(const checked_size& size, const std::string& text, mpfr_t stored) {
    const long ld_bits = size.library.musl_long_double_bits;
    const number_format& f = size.format;
    const long emin = f.min_exponent - f.precision; // the exponent of the smallest subnormal
    const char* s = after_blanks(text.c_str());
    const bool negative = *s == '-';
    if (*s == '+' || *s == '-') {
        ++s;
    }
    s += 2; // 0x
    std::uint32_t x = 0;
    mpfr_number y(ld_bits);
    mpfr_number scale(ld_bits);
    mpfr_set_ui(y.v, 0, MPFR_RNDN);
    mpfr_set_ui(scale.v, 1, MPFR_RNDN);
    bool gottail = false;
    bool gotrad = false;
    bool gotdig = false;
    long long rp = 0;
    long long dc = 0;
    for (; *s == '0'; ++s) {
        gotdig = true;
    }
    if (*s == '.') {
        gotrad = true;
        for (++s; *s == '0'; ++s, --rp) {
            gotdig = true;
        }
    }
    for (; std::isxdigit(static_cast<unsigned char>(*s)) != 0 || *s == '.'; ++s) {
        if (*s == '.') {
            if (gotrad) {
                break;
            }
            rp = dc;
            gotrad = true;
            continue;
        }
        gotdig = true;
        const int d = hex_digit_value(*s);
        if (dc < 8) {
            x = x * 16 + static_cast<std::uint32_t>(d);
        } else if (dc < ld_bits / 4 + 1) {
            mpfr_div_ui(scale.v, scale.v, 16, MPFR_RNDN);
            mpfr_mul_ui(stored, scale.v, static_cast<unsigned long>(d), MPFR_RNDN);
            mpfr_add(y.v, y.v, stored, MPFR_RNDN); // exact: y holds at most 4 * 21 + 1 bits
        } else if (d != 0 && !gottail) {
            mpfr_div_2ui(stored, scale.v, 1, MPFR_RNDN);
            mpfr_add(y.v, y.v, stored, MPFR_RNDN);
            gottail = true;
        }
        ++dc;
    }
    mpfr_set_zero(stored, negative ? -1 : 1);
    if (!gotdig) {
        return false;
    }
    if (!gotrad) {
        rp = dc;
    }
    for (; dc < 8; ++dc) {
        x *= 16;
    }
    long long e2 = *s == 'p' || *s == 'P' ? musl_exponent(s + 1) : 0;
    e2 += 4 * rp - 32;
    if (x == 0) {
        return false;
    }
    if (e2 > -emin || e2 < emin - 2 * ld_bits) {
        return true; // far beyond the largest value, or far below the smallest
    }
    mpfr_number half(ld_bits);
    mpfr_set_ui_2exp(half.v, 1, -1, MPFR_RNDN);
    while (x < 0x80000000U) {
        if (mpfr_cmp(y.v, half.v) >= 0) {
            x += x + 1;
            mpfr_mul_2ui(y.v, y.v, 1, MPFR_RNDN);
            mpfr_sub_ui(y.v, y.v, 1, MPFR_RNDN);
        } else {
            x += x;
            mpfr_mul_2ui(y.v, y.v, 1, MPFR_RNDN);
        }
        --e2;
    }
    long long bits = f.precision;
    if (bits > 32 + e2 - emin) {
        bits = std::max(32 + e2 - emin, 0LL);
    }
    mpfr_number bias(ld_bits);
    mpfr_set_ui(bias.v, 0, MPFR_RNDN);
    if (bits < ld_bits) {
        mpfr_set_ui_2exp(bias.v, 1, 32 + ld_bits - bits - 1, MPFR_RNDN);
    }
    if (bits < 32 && mpfr_zero_p(y.v) == 0 && (x & 1) == 0) {
        ++x;
        mpfr_set_ui(y.v, 0, MPFR_RNDN);
    }
    // y = bias + x + y; y -= bias, each rounded to the long double's bits (the sign is applied
    // last: every step rounds to nearest, which is symmetric).
    mpfr_number sum(ld_bits);
    mpfr_add_ui(sum.v, bias.v, x, MPFR_RNDN);
    mpfr_add(sum.v, sum.v, y.v, MPFR_RNDN);
    mpfr_sub(sum.v, sum.v, bias.v, MPFR_RNDN);
    if (mpfr_zero_p(sum.v) != 0) {
        return true;
    }
    // scalbnl(y, e2), then the conversion to the size's type: one rounding into its format.
    mpfr_mul_2si(sum.v, sum.v, static_cast<long>(e2), MPFR_RNDN);
    if (negative) {
        mpfr_neg(sum.v, sum.v, MPFR_RNDN);
    }
    round_to_format(f, stored, sum.v);
    return false;
}

// musl 1.2.2's decfloat (src/internal/floatscan.c) from where its big-number work ends: the
// value is then y * 2^e2 with y the first musl_long_double_bits bits as an integer, and the rest
// is known only as zero, below a half, a half or above a half of y's last unit. Those come from
// MPFR here; the rounding that follows is musl's, step by step, in its long double: a bias whose
// unit is the result's last bit, the tail added as 0.25, 0.5 or 0.75 of y's unit (and 1 more when
// that was lost in the sum, counted the wrong way for a negative value), and the flag that marks
// a denormal result cleared by a carry into the next binade. Returns whether it sets ERANGE, and
// else the value the size stores, in stored.
bool musl_decfloat(const checked_size& size, const std::string& text, mpfr_t stored) {
    const long ld_bits = size.library.musl_long_double_bits;
    const number_format& f = size.format;
    const long emin = f.min_exponent - f.precision; // the exponent of the smallest subnormal
    const long emax = -emin - f.precision + 3;
    mpfr_number head(ld_bits + 1); // y and the bit below it, truncated
    char* end = nullptr;
    mpfr_clear_flags();
    const bool exact_tail = mpfr_strtofr(head.v, text.c_str(), &end, 10, MPFR_RNDZ) == 0;
    if (mpfr_overflow_p() != 0 || mpfr_underflow_p() != 0) {
        return true; // musl sees the decimal exponent far out of range before any arithmetic
    }
    const int sign = mpfr_signbit(head.v) != 0 ? -1 : 1;
    mpfr_abs(head.v, head.v, MPFR_RNDN);
    long e2 = static_cast<long>(mpfr_get_exp(head.v)) - ld_bits; // y in [2^(bits-1), 2^bits)
    mpfr_mul_2si(head.v, head.v, -e2, MPFR_RNDN);                // y and its half unit
    mpfr_number y(ld_bits);
    mpfr_rint_floor(y.v, head.v, MPFR_RNDN);
    const bool half = mpfr_cmp(y.v, head.v) != 0;
    // The tail as musl adds it: 0.25 below a half, 0.5 at a half, 0.75 above; 0 when there is none.
    const double tail = half ? (exact_tail ? 0.5 : 0.75) : (exact_tail ? 0 : 0.25);

    long bits = f.precision;
    bool denormal = false;
    if (bits > ld_bits + e2 - emin) {
        bits = std::max(ld_bits + e2 - emin, 0L);
        denormal = true;
    }
    if (sign < 0) {
        mpfr_neg(y.v, y.v, MPFR_RNDN);
    }
    mpfr_number bias(ld_bits);
    mpfr_number frac(ld_bits);
    mpfr_set_ui(bias.v, 0, MPFR_RNDN);
    mpfr_set_ui(frac.v, 0, MPFR_RNDN);
    if (bits < ld_bits) {
        mpfr_set_si_2exp(bias.v, sign, 2 * ld_bits - bits - 1, MPFR_RNDN);
        mpfr_number unit(ld_bits);
        mpfr_set_ui_2exp(unit.v, 1, ld_bits - bits, MPFR_RNDN);
        mpfr_fmod(frac.v, y.v, unit.v, MPFR_RNDN);
        mpfr_sub(y.v, y.v, frac.v, MPFR_RNDN);
        mpfr_add(y.v, y.v, bias.v, MPFR_RNDN);
    }
    if (tail != 0) {
        mpfr_add_d(frac.v, frac.v, tail * sign, MPFR_RNDN);
        if (ld_bits - bits >= 2 && mpfr_integer_p(frac.v) != 0) {
            mpfr_add_ui(frac.v, frac.v, 1, MPFR_RNDN);
        }
    }
    mpfr_add(y.v, y.v, frac.v, MPFR_RNDN);
    mpfr_sub(y.v, y.v, bias.v, MPFR_RNDN);

    // (e2 + LDBL_MANT_DIG & INT_MAX) > emax - 5, in musl's int
    const unsigned int wrapped = static_cast<unsigned int>(e2 + ld_bits) & INT_MAX;
    if (static_cast<long>(wrapped) > emax - 5) {
        if (mpfr_cmpabs_ui(y.v, 1) > 0 && mpfr_get_exp(y.v) > ld_bits) { // |y| >= 2^bits
            if (denormal && bits == ld_bits + e2 - emin) {
                denormal = false;
            }
            mpfr_div_2ui(y.v, y.v, 1, MPFR_RNDN);
            ++e2;
        }
        if (e2 + ld_bits > emax || (denormal && mpfr_zero_p(frac.v) == 0)) {
            return true;
        }
    }
    mpfr_mul_2si(y.v, y.v, e2, MPFR_RNDN);
    round_to_format(f, stored, y.v);
    return false;
}

// The outcome where musl reads the text, with what parts it from a correctly rounding library
// with the same tininess rule as its note.
expectation musl_outcome(const checked_size& size, const std::string& text) {
    checked_size correctly_rounding = size;
    correctly_rounding.library.musl_long_double_bits = 0;
    expectation correct = rounded_outcome(correctly_rounding, text);
    mpfr_number value(64);
    const parsed p = parse(value.v, text);
    const bool hex = is_hex(text.c_str());
    if (!p.consumed || mpfr_nan_p(value.v) != 0 ||
        (mpfr_inf_p(value.v) != 0 && !p.beyond_mpfr_range) ||
        (mpfr_zero_p(value.v) != 0 && !p.below_mpfr_range)) {
        return correct; // nothing read, a NaN, an infinity or zero: nothing to round
    }
    mpfr_number stored(size.format.precision);
    expectation r;
    if (hex ? musl_hexfloat(size, text, stored.v) : musl_decfloat(size, text, stored.v)) {
        r.kind = outcome::out_of_range;
        // A negative decimal value reported where the same value positive carries and is
        // written: its tail was counted the wrong way.
        const size_t sign = text.size() - std::string(after_blanks(text.c_str())).size();
        if (!hex && text[sign] == '-' &&
            !musl_decfloat(size, text.substr(0, sign) + "+" + text.substr(sign + 1), stored.v)) {
            r.note = "negative_tail_rounded_down";
        }
        return r;
    }
    r.kind = outcome::line;
    if (mpfr_inf_p(stored.v) != 0) {
        r.line = mpfr_signbit(stored.v) != 0 ? "-inf" : "inf";
    } else {
        r.line = fixed_line(stored.v, digits_after_point_of(size.size));
    }
    if (correct.kind == outcome::out_of_range) {
        r.note = !hex                        ? "tiny_carry_unreported"
                 : mpfr_inf_p(stored.v) != 0 ? "hex_overflow_unreported"
                                             : "hex_tiny_unreported";
    } else if (correct.line != r.line) {
        r.note = hex ? "hex_tail_read_as_tie" : "decimal_misread";
    }
    return r;
}

// --- Known faults -------------------------------------------------------------------------------

// text with a written decimal exponent of magnitude above limit replaced by limit, as a
// conversion that clamps the exponent reads it; text itself when it has no such exponent.
std::string exponent_limited(const std::string& text, long limit) {
    const char* const begin = text.c_str();
    const char* s = after_blanks(begin);
    if (*s == '+' || *s == '-') {
        ++s;
    }
    if (is_hex(s)) {
        return text;
    }
    const char* const digits = s;
    while (std::isdigit(static_cast<unsigned char>(*s)) != 0) {
        ++s;
    }
    const bool whole = s != digits;
    bool fraction = false;
    if (*s == '.') {
        ++s;
        fraction = std::isdigit(static_cast<unsigned char>(*s)) != 0;
        while (std::isdigit(static_cast<unsigned char>(*s)) != 0) {
            ++s;
        }
    }
    if ((!whole && !fraction) || (*s != 'e' && *s != 'E')) {
        return text;
    }
    ++s;
    if (*s == '+' || *s == '-') {
        ++s;
    }
    const char* const exponent = s;
    while (*s == '0') {
        ++s;
    }
    const char* const significant = s;
    while (std::isdigit(static_cast<unsigned char>(*s)) != 0) {
        ++s;
    }
    if (s == exponent) {
        return text; // "e" without digits is not an exponent
    }
    const std::string magnitude(significant, s);
    if (magnitude.size() < 10 && (magnitude.empty() || std::stol(magnitude) <= limit)) {
        return text;
    }
    return std::string(begin, exponent) + std::to_string(limit) + std::string(s);
}

bool is_binary64(const number_format& f) {
    return f.precision == 53 && f.min_exponent == -1021 && f.max_exponent == 1024;
}

// 2^1024 less one unit of the given precision's last bit: at 53 bits the largest double, at 54
// the midpoint between it and 2^1024.
void set_below_2_to_1024(mpfr_t x) {
    mpfr_set_ui_2exp(x, 1, 1024, MPFR_RNDN);
    mpfr_nextbelow(x);
}

// For double_overflow_edge: whether a decimal text's value lies below the midpoint between the
// largest double and 2^1024 by less than 10^-18, given that it rounds to the largest double.
bool just_below_overflow_midpoint(const std::string& text) {
    mpfr_number exact(1200); // resolves 10^-18 next to 2^1024
    const parsed p = parse(exact.v, text);
    const bool negative = mpfr_signbit(exact.v) != 0;
    mpfr_abs(exact.v, exact.v, MPFR_RNDN);
    mpfr_number midpoint(54);
    set_below_2_to_1024(midpoint.v);
    mpfr_number gap(1200);
    mpfr_sub(gap.v, midpoint.v, exact.v, MPFR_RNDN); // exact in 1200 bits
    const bool magnitude_rounded_up = (negative ? -p.ternary : p.ternary) > 0;
    if (mpfr_sgn(gap.v) < 0 || (mpfr_zero_p(gap.v) != 0 && !magnitude_rounded_up)) {
        return false;
    }
    mpfr_number limit(64);
    mpfr_set_str(limit.v, "1e-18", 10, MPFR_RNDN);
    return mpfr_cmp(gap.v, limit.v) < 0;
}

// The line of the largest double times 2^scale, negative or not.
std::string largest_double_line(bool negative, long scale, int digits) {
    mpfr_number v(53);
    set_below_2_to_1024(v.v);
    mpfr_mul_2si(v.v, v.v, scale, MPFR_RNDN);
    if (negative) {
        mpfr_neg(v.v, v.v, MPFR_RNDN);
    }
    return fixed_line(v.v, digits);
}

// subnormal_tie_misread: a decimal text exactly on the tie 2^k * step - step / 2, with k from 1 to
// the library's count for the format's precision, is stored as the smallest normal without ERANGE.
void misread_subnormal_tie(const checked_size& size, const std::string& text, expectation* r) {
    const number_format& f = size.format;
    long largest_k = 0;
    for (const auto& [precision, k] : size.library.faults.subnormal_tie_misread) {
        largest_k = precision == f.precision ? k : largest_k;
    }
    // Such a value is tiny and inexact, so the plain rule reports it out of range.
    if (largest_k == 0 || r->kind != outcome::out_of_range || is_hex(text.c_str())) {
        return;
    }
    mpfr_number value(f.precision);
    if (parse(value.v, text).ternary != 0) {
        return;
    }
    // In units of half a step the tie is 2^(k + 1) - 1.
    mpfr_number halves(f.precision + 1);
    mpfr_abs(halves.v, value.v, MPFR_RNDN);
    mpfr_mul_2si(halves.v, halves.v, 1 - (f.min_exponent - f.precision), MPFR_RNDN);
    if (mpfr_integer_p(halves.v) == 0) {
        return;
    }
    mpz_number next;
    mpfr_get_z(next.v, halves.v, MPFR_RNDN);
    mpz_add_ui(next.v, next.v, 1);
    const long k = static_cast<long>(mpz_sizeinbase(next.v, 2)) - 2;
    if (mpz_popcount(next.v) != 1 || k < 1 || k > largest_k) {
        return;
    }
    mpfr_number smallest_normal(f.precision);
    mpfr_set_ui_2exp(smallest_normal.v, 1, f.min_exponent - 1, MPFR_RNDN);
    if (mpfr_signbit(value.v) != 0) {
        mpfr_neg(smallest_normal.v, smallest_normal.v, MPFR_RNDN);
    }
    r->kind = outcome::line;
    r->line = fixed_line(smallest_normal.v, digits_after_point_of(size.size));
    r->note = "subnormal_tie_misread";
}

// nan_sign_dropped: "-nan" is written as "nan".
void drop_nan_sign(expectation* r) {
    if (r->kind == outcome::line && r->line == "-nan") {
        r->line = "nan";
        r->note = "nan_sign_dropped";
    }
}

// double_overflow_edge: a decimal text that rounds to the largest double from just below the
// midpoint to 2^1024 may be stored as the largest double times 2^-52.
void allow_double_overflow_edge(const checked_size& size, const std::string& text, expectation* r) {
    if (!is_binary64(size.format) || r->kind != outcome::line || is_hex(text.c_str())) {
        return;
    }
    const bool negative = starts_negative(text.c_str());
    const int digits = digits_after_point_of(size.size);
    // The comparison of lines is the cheap test; the exact distance is measured only after it.
    if (r->line == largest_double_line(negative, 0, digits) && just_below_overflow_midpoint(text)) {
        r->alternative_line = largest_double_line(negative, -52, digits);
        r->note = "double_overflow_edge";
    }
}

} // namespace

expectation exact_outcome(const checked_size& size, const std::string& text) {
    // The library's known faults act in this order: the exponent limit changes the text that is
    // read; the others change the outcome of reading it.
    const known_faults& faults = size.library.faults;
    const std::string read_as = faults.decimal_exponent_limit != 0
                                    ? exponent_limited(text, faults.decimal_exponent_limit)
                                    : text;
    expectation r = size.library.musl_long_double_bits != 0 ? musl_outcome(size, read_as)
                                                            : rounded_outcome(size, read_as);
    if (read_as != text) {
        const expectation correct = rounded_outcome(size, text);
        if (r.kind != correct.kind || r.line != correct.line) {
            r.note = "decimal_exponent_limit";
        }
    }
    if (!faults.subnormal_tie_misread.empty()) {
        misread_subnormal_tie(size, read_as, &r);
    }
    if (faults.nan_sign_dropped) {
        drop_nan_sign(&r);
    }
    if (faults.double_overflow_edge) {
        allow_double_overflow_edge(size, read_as, &r);
    }
    return r;
}

std::string exact_hex(const checked_size& size, const std::string& text) {
    mpfr_number value(size.format.precision);
    parse(value.v, text);
    char* hex = nullptr;
    mpfr_asprintf(&hex, "%Ra", value.v);
    std::string s = hex;
    mpfr_free_str(hex);
    return s;
}
