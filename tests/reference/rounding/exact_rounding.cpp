// SPDX-License-Identifier: MIT
// The core of the exact reference: a text read exactly with MPFR, rounded to the format as a
// correctly rounding library does, its outcome decided by the library's underflow rule, and the
// line written with exact integer arithmetic. Everything above builds on it: the models of the
// libraries that part from it (models/), and the reference that picks one for a target.
#include "exact_rounding.h"

#include "number_syntax.h"

parsed parse(mpfr_t x, const std::string& text) {
    mpfr_clear_flags();
    char* end = nullptr;
    const int ternary =
        mpfr_strtofr(x, text.c_str(), &end, read_number(text).hex_prefix ? 16 : 10, MPFR_RNDN);
    return {end != text.c_str(), mpfr_overflow_p() != 0, mpfr_underflow_p() != 0, ternary};
}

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

int round_to_format(const number_format& f, mpfr_t stored, const mpfr_t exact) {
    const format_exponent_range range(f);
    int ternary = mpfr_set(stored, exact, MPFR_RNDN);
    ternary = mpfr_check_range(stored, ternary, MPFR_RNDN);
    return mpfr_subnormalize(stored, ternary, MPFR_RNDN);
}

namespace {

// The line for text rounded to the format's subnormal precision: the value the library stores
// for a tiny result.
std::string subnormal_line(const checked_size& size, const std::string& text) {
    const number_format& f = size.format;
    mpfr_number value(f.precision);
    {
        const format_exponent_range range(f);
        const int ternary = parse(value.v, text).ternary;
        mpfr_subnormalize(value.v, ternary, MPFR_RNDN);
    }
    return fixed_line(value.v, digits_after_point_of(size.size));
}

// Whether the exact value of text is k * step + 2^(e - p) in a binade where the rule drops the
// round bit: then the library writes k * step without ERANGE. e is the binade of the value, which
// the rounding to p bits does not leave (k * step is even at p bits, so the tie goes down).
bool round_bit_dropped(const checked_size& size, const std::string& text, long exponent) {
    const number_format& f = size.format;
    const long binade = f.min_exponent - exponent; // 1 just below the smallest normal
    const long binades =
        read_number(text).hex_prefix
            ? size.library.parameter(library_rule::round_bit_dropped, "hex_binades")
            : size.library.parameter(library_rule::round_bit_dropped, "decimal_binades");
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
    r.result.kind = outcome::line;
    // Where the digits written cannot reach the smallest normal, every tiny value is written as a
    // signed zero, so the line of the value rounded to p bits is already the one of the stored
    // subnormal; parsing a long text once more is saved.
    mpfr_number half_last_digit(64);
    mpfr_set_ui(half_last_digit.v, 5, MPFR_RNDN);
    mpfr_div_ui(half_last_digit.v, half_last_digit.v, 10, MPFR_RNDD);
    for (int i = 0; i < digits; ++i) {
        mpfr_div_ui(half_last_digit.v, half_last_digit.v, 10, MPFR_RNDD);
    }
    r.result.line = mpfr_cmp_ui_2exp(half_last_digit.v, 1, f.min_exponent - 1) > 0
                        ? fixed_line(value, digits)
                        : subnormal_line(size, text);
    // The subnormal result is exact when the value is a whole number of steps.
    const long lowest_bit = f.min_exponent - f.precision;
    mpfr_number steps(f.precision);
    mpfr_mul_2si(steps.v, value, -lowest_bit, MPFR_RNDN);
    if (ternary == 0 && mpfr_integer_p(steps.v) != 0) {
        return r;
    }
    if (size.library.tiny_inexact_either_way) {
        r.may_be_out_of_range = true;
        return r;
    }
    if (size.library.has(library_rule::hex_reported_below_step_only) &&
        read_number(text).hex_prefix) {
        if (below_smallest_subnormal(size, value, ternary)) {
            r.result.kind = outcome::out_of_range;
            r.result.line.clear();
        } else {
            r.note = library_rule::hex_reported_below_step_only;
        }
        return r;
    }
    if (round_bit_dropped(size, text, mpfr_get_exp(value))) {
        r.note = library_rule::round_bit_dropped;
        return r;
    }
    r.result.kind = outcome::out_of_range;
    r.result.line.clear();
    return r;
}

// Whether value, parsed with the sign of rounded - exact in ternary, is tiny by the library's
// rule: below the smallest normal after rounding to p bits, or, where tininess is decided before
// rounding, also when only the rounding brought the magnitude up to it; or, where it is decided on
// the result as stored, when that is a subnormal.
bool is_tiny(const checked_size& size, const std::string& text, const mpfr_t value, int ternary) {
    const number_format& f = size.format;
    const bool rounded_up = (mpfr_signbit(value) != 0 ? -ternary : ternary) > 0;
    if (size.library.has(library_rule::tiny_on_the_stored_result) &&
        !read_number(text).hex_prefix) {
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
    if (!tiny_before_rounding(size.library) || !rounded_up) {
        return false;
    }
    mpfr_number magnitude(f.precision);
    mpfr_abs(magnitude.v, value, MPFR_RNDN);
    return mpfr_cmp_ui_2exp(magnitude.v, 1, f.min_exponent - 1) == 0;
}

// Whether the exact value of a text, parsed into value with the sign of rounded - exact in
// ternary, lies below the smallest normal and rounds up to it at the format's precision: the
// values whose outcome the library's rule for tininess decides.
bool rounds_up_to_smallest_normal(const number_format& f, const mpfr_t value, int ternary) {
    const bool rounded_up = (mpfr_signbit(value) != 0 ? -ternary : ternary) > 0;
    mpfr_number magnitude(f.precision);
    mpfr_abs(magnitude.v, value, MPFR_RNDN);
    return rounded_up && mpfr_cmp_ui_2exp(magnitude.v, 1, f.min_exponent - 1) == 0;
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

// The outcome of a text that needs no rounding into the format, in r: nothing read, a NaN, an
// infinity, zero, or a value beyond even MPFR's own exponent range; false for any other text.
bool outcome_without_rounding(const checked_size& size, const std::string& text, const mpfr_t value,
                              const parsed& p, expectation* r) {
    if (!p.consumed) {
        r->result.kind = outcome::invalid;
        return true;
    }
    r->result.kind = outcome::line;
    const std::string sign = read_number(text).negative() ? "-" : "";
    if (mpfr_nan_p(value) != 0) {
        r->result.line = sign + "nan";
        return true;
    }
    if (p.beyond_mpfr_range) {
        r->result.kind = outcome::out_of_range;
        return true;
    }
    if (p.below_mpfr_range) {
        // Tiny and inexact, far below every subnormal: written as a signed zero where the
        // library may leave ERANGE unset.
        if (size.library.tiny_inexact_either_way) {
            r->result.line = fixed_line(value, digits_after_point_of(size.size));
            r->may_be_out_of_range = true;
        } else {
            r->result.kind = outcome::out_of_range;
        }
        return true;
    }
    if (mpfr_inf_p(value) != 0) {
        r->result.line = sign + "inf";
        return true;
    }
    if (mpfr_zero_p(value) != 0) {
        r->result.line = fixed_line(value, digits_after_point_of(size.size));
        return true;
    }
    return false;
}

} // namespace

expectation rounded_outcome(const checked_size& size, const std::string& text) {
    const number_format& f = size.format;
    const int digits = digits_after_point_of(size.size);
    mpfr_number value(f.precision);
    const parsed p = parse(value.v, text);
    expectation r;
    if (outcome_without_rounding(size, text, value.v, p, &r)) {
        return r;
    }
    // value = m * 2^exponent, 0.5 <= m < 1
    if (mpfr_get_exp(value.v) > f.max_exponent || beyond_largest_finite(f, value.v)) {
        r.result.kind = outcome::out_of_range; // overflow after rounding
        return r;
    }
    // A value that rounds up to the smallest normal is out of range or written as the library
    // decides tininess: that rule is noted on it, unless a more particular one shaped it.
    const bool up_to_normal = !size.library.tiny_inexact_either_way &&
                              rounds_up_to_smallest_normal(f, value.v, p.ternary);
    if (is_tiny(size, text, value.v, p.ternary)) {
        expectation tiny = tiny_outcome(size, text, value.v, p.ternary);
        if (up_to_normal && !tiny.note) {
            tiny.note = library_rule::tiny_before_rounding;
        }
        return tiny;
    }
    // Not tiny by the library's rule, but below the smallest normal at p bits: only where
    // tininess is decided on the stored result, which the subnormal format rounds up to the
    // smallest normal. That is the value stored.
    if (mpfr_get_exp(value.v) < f.min_exponent) {
        r.result.line = subnormal_line(size, text);
        r.note = library_rule::tiny_on_the_stored_result;
        return r;
    }
    r.result.line = fixed_line(value.v, digits);
    if (up_to_normal) {
        r.note = library_rule::tiny_after_rounding;
    }
    return r;
}
