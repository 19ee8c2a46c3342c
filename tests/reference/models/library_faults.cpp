// SPDX-License-Identifier: MIT
#include "library_faults.h"

#include "exact_rounding.h"
#include "number_syntax.h"

#include <algorithm>
#include <string>

namespace {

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

} // namespace

std::string exponent_limited(const std::string& text, long limit) {
    const subject_sequence number = read_number(text);
    if (number.kind != number_kind::decimal || number.exponent.empty()) {
        return text;
    }
    const std::string_view digits = number.exponent;
    const std::string_view significant =
        digits.substr(std::min(digits.find_first_not_of('0'), digits.size()));
    if (significant.size() < 10 &&
        (significant.empty() || std::stol(std::string(significant)) <= limit)) {
        return text;
    }
    const size_t at = static_cast<size_t>(digits.data() - text.data());
    return text.substr(0, at) + std::to_string(limit) + text.substr(at + digits.size());
}

void misread_subnormal_tie(const checked_size& size, const std::string& text, expectation* r) {
    const number_format& f = size.format;
    long largest_k = 0;
    for (const rule_parameter& p :
         size.library.parameters_of(library_rule::subnormal_tie_misread)) {
        largest_k = std::stol(p.key) == f.precision ? p.value : largest_k; // precision, largest k
    }
    // Such a value is tiny and inexact, so the plain rule reports it out of range.
    if (largest_k == 0 || r->result.kind != outcome::out_of_range || read_number(text).hex_prefix) {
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
    r->result.kind = outcome::line;
    r->result.line = fixed_line(smallest_normal.v, digits_after_point_of(size.size));
    r->note = library_rule::subnormal_tie_misread;
}

void drop_nan_sign(expectation* r, library_rule rule) {
    if (r->result.kind == outcome::line && r->result.line == "-nan") {
        r->result.line = "nan";
        r->note = rule;
    }
}

void allow_double_overflow_edge(const checked_size& size, const std::string& text, expectation* r) {
    const subject_sequence number = read_number(text);
    if (!is_binary64(size.format) || r->result.kind != outcome::line || number.hex_prefix) {
        return;
    }
    const bool negative = number.negative();
    const int digits = digits_after_point_of(size.size);
    // The comparison of lines is the cheap test; the exact distance is measured only after it.
    if (r->result.line == largest_double_line(negative, 0, digits) &&
        just_below_overflow_midpoint(text)) {
        r->alternative_line = largest_double_line(negative, -52, digits);
        r->note = library_rule::double_overflow_edge;
    }
}
