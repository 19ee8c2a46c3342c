// SPDX-License-Identifier: MIT
#include "musl_model.h"

#include "exact_rounding.h"
#include "number_syntax.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdint>

namespace {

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

// What hexfloat reads of the digits: the sign, whether any digit was read, the first 32 bits in
// x, the rest in y (a fraction of x's last unit, with the tail's half unit), and e2, the binary
// exponent of x's last bit. scratch is a number of y's precision to work in.
struct musl_hex_digits {
    bool negative = false;
    bool gotdig = false;
    std::uint32_t x = 0;
    long long e2 = 0;
};

musl_hex_digits musl_read_hex(const std::string& text, long ld_bits, mpfr_t y, mpfr_t scratch) {
    musl_hex_digits r;
    const char* s = text.c_str() + read_number(text).blanks;
    r.negative = *s == '-';
    if (*s == '+' || *s == '-') {
        ++s;
    }
    s += 2; // 0x
    mpfr_number scale(ld_bits);
    mpfr_set_ui(y, 0, MPFR_RNDN);
    mpfr_set_ui(scale.v, 1, MPFR_RNDN);
    bool gottail = false;
    bool gotrad = false;
    long long rp = 0;
    long long dc = 0;
    for (; *s == '0'; ++s) {
        r.gotdig = true;
    }
    if (*s == '.') {
        gotrad = true;
        for (++s; *s == '0'; ++s, --rp) {
            r.gotdig = true;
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
        r.gotdig = true;
        const int d = hex_digit_value(*s);
        if (dc < 8) {
            r.x = r.x * 16 + static_cast<std::uint32_t>(d);
        } else if (dc < ld_bits / 4 + 1) {
            mpfr_div_ui(scale.v, scale.v, 16, MPFR_RNDN);
            mpfr_mul_ui(scratch, scale.v, static_cast<unsigned long>(d), MPFR_RNDN);
            mpfr_add(y, y, scratch, MPFR_RNDN); // exact: y holds at most 4 * 21 + 1 bits
        } else if (d != 0 && !gottail) {
            mpfr_div_2ui(scratch, scale.v, 1, MPFR_RNDN);
            mpfr_add(y, y, scratch, MPFR_RNDN);
            gottail = true;
        }
        ++dc;
    }
    if (!r.gotdig) {
        return r;
    }
    if (!gotrad) {
        rp = dc;
    }
    for (; dc < 8; ++dc) {
        r.x *= 16;
    }
    r.e2 = *s == 'p' || *s == 'P' ? musl_exponent(s + 1) : 0;
    r.e2 += 4 * rp - 32;
    return r;
}

// musl 1.2.2's hexfloat (src/internal/floatscan.c), step by step, with its long double of
// musl_long_double_bits bits: whether it sets ERANGE, and the value it returns, in stored. The
// first 8 significant digits go to a 32-bit integer x, the next ones (up to LDBL_MANT_DIG / 4 + 1
// digits in all) to a fraction y, and any nonzero digit after those adds half of the last one's
// unit to y. The result is rounded to `bits` bits by adding a bias whose unit is the result's last
// bit; below 32 bits, a nonzero y is folded into x's lowest bit first.
bool musl_hexfloat(const checked_size& size, const std::string& text, mpfr_t stored) {
    const long ld_bits = musl_long_double_bits(size.library);
    const number_format& f = size.format;
    const long emin = f.min_exponent - f.precision; // the exponent of the smallest subnormal
    mpfr_number y(ld_bits);
    const musl_hex_digits read = musl_read_hex(text, ld_bits, y.v, stored);
    const bool negative = read.negative;
    std::uint32_t x = read.x;
    long long e2 = read.e2;
    mpfr_set_zero(stored, negative ? -1 : 1);
    if (!read.gotdig || x == 0) {
        return false;
    }
    if (e2 > -emin) {
        mpfr_set_inf(stored, negative ? -1 : 1); // far beyond the largest value
        return true;
    }
    if (e2 < emin - 2 * ld_bits) {
        return true; // far below the smallest: the signed zero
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
        // The bias, of the text's sign, cancels itself to +0 whatever that sign is: a negative
        // text that rounds to zero here comes back as +0 (measured: "-0x1p-160" as f).
        mpfr_set_zero(stored, 1);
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

// Where musl's decfloat has done its big-number work: the value is y * 2^e2 with y, the first
// ld_bits bits of its magnitude, an integer, and the rest known only as none, below a half, a
// half or above a half of y's last unit, which musl adds as a tail of 0, 0.25, 0.5 or 0.75. Far
// out of range when musl sees the decimal exponent so before any arithmetic.
struct musl_decimal_head {
    bool far_out_of_range = false;
    bool far_above = false; // beyond the largest value, rather than below the smallest
    int sign = 1;
    long e2 = 0;
    double tail = 0;
};

musl_decimal_head musl_read_decimal(const std::string& text, long ld_bits, mpfr_t y) {
    musl_decimal_head r;
    mpfr_number head(ld_bits + 1); // y and the bit below it, truncated
    char* end = nullptr;
    mpfr_clear_flags();
    const bool exact_tail = mpfr_strtofr(head.v, text.c_str(), &end, 10, MPFR_RNDZ) == 0;
    r.sign = mpfr_signbit(head.v) != 0 ? -1 : 1;
    if (mpfr_overflow_p() != 0 || mpfr_underflow_p() != 0) {
        r.far_out_of_range = true;
        r.far_above = mpfr_overflow_p() != 0;
        return r;
    }
    mpfr_abs(head.v, head.v, MPFR_RNDN);
    r.e2 = static_cast<long>(mpfr_get_exp(head.v)) - ld_bits; // y in [2^(bits-1), 2^bits)
    mpfr_mul_2si(head.v, head.v, -r.e2, MPFR_RNDN);           // y and its half unit
    mpfr_rint_floor(y, head.v, MPFR_RNDN);
    const bool half = mpfr_cmp(y, head.v) != 0;
    r.tail = half ? (exact_tail ? 0.5 : 0.75) : (exact_tail ? 0 : 0.25);
    return r;
}

// musl 1.2.2's decfloat (src/internal/floatscan.c) from where its big-number work ends: the
// value is then y * 2^e2 with y the first musl_long_double_bits bits as an integer, and the rest
// is known only as zero, below a half, a half or above a half of y's last unit. Those come from
// MPFR here; the rounding that follows is musl's, step by step, in its long double: a bias whose
// unit is the result's last bit, the tail added as 0.25, 0.5 or 0.75 of y's unit (and 1 more when
// that was lost in the sum, counted the wrong way for a negative value), and the flag that marks
// a denormal result cleared by a carry into the next binade. Returns whether it sets ERANGE, and
// the value it returns in stored.
bool musl_decfloat(const checked_size& size, const std::string& text, mpfr_t stored) {
    const long ld_bits = musl_long_double_bits(size.library);
    const number_format& f = size.format;
    const long emin = f.min_exponent - f.precision; // the exponent of the smallest subnormal
    const long emax = -emin - f.precision + 3;
    mpfr_number y(ld_bits);
    const musl_decimal_head head = musl_read_decimal(text, ld_bits, y.v);
    if (head.far_out_of_range) {
        if (head.far_above) {
            mpfr_set_inf(stored, head.sign);
        } else {
            mpfr_set_zero(stored, head.sign);
        }
        return true;
    }
    const int sign = head.sign;
    long e2 = head.e2;
    const double tail = head.tail;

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
    bool out_of_range = false;
    if (static_cast<long>(wrapped) > emax - 5) {
        if (mpfr_cmpabs_ui(y.v, 1) > 0 && mpfr_get_exp(y.v) > ld_bits) { // |y| >= 2^bits
            if (denormal && bits == ld_bits + e2 - emin) {
                denormal = false;
            }
            mpfr_div_2ui(y.v, y.v, 1, MPFR_RNDN);
            ++e2;
        }
        out_of_range = e2 + ld_bits > emax || (denormal && mpfr_zero_p(frac.v) == 0);
    }
    // scalbnl(y, e2), then the conversion to the size's type, whether ERANGE was set or not.
    mpfr_mul_2si(y.v, y.v, e2, MPFR_RNDN);
    round_to_format(f, stored, y.v);
    return out_of_range;
}

// Whether the text, parsed into value, is a number musl's arithmetic rounds: not nothing read, a
// NaN, an infinity or zero as written.
bool rounded_by_musl(const parsed& p, const mpfr_t value) {
    return p.consumed && mpfr_nan_p(value) == 0 &&
           (mpfr_inf_p(value) == 0 || p.beyond_mpfr_range) &&
           (mpfr_zero_p(value) == 0 || p.below_mpfr_range);
}

} // namespace

bool musl_value(const checked_size& size, const std::string& text, mpfr_t stored) {
    mpfr_number value(64);
    const parsed p = parse(value.v, text);
    if (!rounded_by_musl(p, value.v)) {
        // Nothing read: 0. A NaN: musl's, whose sign it never reads. An infinity or zero, as
        // written.
        if (!p.consumed) {
            mpfr_set_zero(stored, 1);
        } else if (mpfr_nan_p(value.v) != 0) {
            mpfr_set_nan(stored);
        } else {
            mpfr_set(stored, value.v, MPFR_RNDN);
        }
        return false;
    }
    return read_number(text).hex_prefix ? musl_hexfloat(size, text, stored)
                                        : musl_decfloat(size, text, stored);
}

expectation musl_outcome(const checked_size& size, const std::string& text) {
    expectation correct = rounded_outcome(size, text);
    mpfr_number value(64);
    if (!rounded_by_musl(parse(value.v, text), value.v)) {
        return correct; // nothing read, a NaN, an infinity or zero: nothing to round
    }
    const subject_sequence number = read_number(text);
    const bool hex = number.hex_prefix;
    mpfr_number stored(size.format.precision);
    expectation r;
    if (musl_value(size, text, stored.v)) {
        r.result.kind = outcome::out_of_range;
        // A negative decimal value reported where the same value positive carries and is
        // written: its tail was counted the wrong way.
        const size_t sign = number.blanks;
        if (!hex && text[sign] == '-' &&
            !musl_decfloat(size, text.substr(0, sign) + "+" + text.substr(sign + 1), stored.v)) {
            r.note = library_rule::negative_tail_rounded_down;
        }
        return r;
    }
    r.result.kind = outcome::line;
    if (mpfr_inf_p(stored.v) != 0) {
        r.result.line = mpfr_signbit(stored.v) != 0 ? "-inf" : "inf";
    } else {
        r.result.line = fixed_line(stored.v, digits_after_point_of(size.size));
    }
    if (correct.result.kind == outcome::out_of_range) {
        r.note = !hex                        ? library_rule::tiny_carry_unreported
                 : mpfr_inf_p(stored.v) != 0 ? library_rule::hex_overflow_unreported
                                             : library_rule::hex_tiny_unreported;
    } else if (correct.result.line != r.result.line) {
        r.note = hex ? library_rule::hex_tail_read_as_tie : library_rule::decimal_misread;
    }
    return r;
}
