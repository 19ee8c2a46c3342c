// SPDX-License-Identifier: MIT
// Each figure in the plainest exact way: the text read by the reference's reader of C's syntax,
// the value musl returns from the model of its arithmetic, the value's encoding in integers, and
// every figure from them in exact rationals.
#include "inspection.h"

#include "exact_figures.h"
#include "ieee_encoding.h"
#include "mpfr_number.h"
#include "musl_model.h"
#include "number_syntax.h"

namespace {

// What the conversion says of the value it returns: nothing read, nothing to report, or, with
// ERANGE, an overflow or an underflow.
std::string report_of(size_t length, bool erange, const encoded& e, const layout& l) {
    if (length == 0) {
        return "invalid";
    }
    if (!erange) {
        return "none";
    }
    return !e.is_finite(l) || abs(e.value(l)) >= 1 ? "overflow" : "underflow";
}

struct interval {
    std::string low;
    std::string high;
    std::string low_closed;
    std::string high_closed;
};

// The numbers stored as e: from the midpoint with the neighbour below to the midpoint with the
// one above, an end past the largest finite value half a unit in the last place from it; an
// infinity from the overflow threshold on. A midpoint goes to the neighbour with the even
// significand, so both ends belong to e when its own is even. A zero keeps its sign: +0 is
// stored for the numbers from 0 to the midpoint with the smallest subnormal, -0 for those from
// minus that midpoint to -0.
interval stored_for(const layout& l, const encoded& e) {
    if (e.is_nan(l)) {
        return {};
    }
    const encoded largest = largest_finite(l);
    const mpq_class threshold =
        largest.value(l) + power_of_two(l.unit_exponent(largest.biased) - 1);
    if (e.is_infinity(l)) {
        return {e.negative ? "-inf" : plain_text(threshold),
                e.negative ? plain_text(-threshold) : "inf", "1", "1"};
    }
    const mpq_class x = e.value(l);
    const mpq_class half_unit = power_of_two(l.unit_exponent(e.biased) - 1);
    const encoded below = neighbour(l, e, false);
    const encoded above = neighbour(l, e, true);
    const mpq_class low =
        below.is_finite(l) ? mpq_class((below.value(l) + x) / 2) : mpq_class(x - half_unit);
    const mpq_class high =
        above.is_finite(l) ? mpq_class((x + above.value(l)) / 2) : mpq_class(x + half_unit);
    const std::string closed = e.significand(l) % 2 == 0 ? "1" : "0";
    if (x == 0) {
        return e.negative ? interval{plain_text(low), "-0", closed, "1"}
                          : interval{"0", plain_text(high), "1", closed};
    }
    return {plain_text(low), plain_text(high), closed, closed};
}

// The facts the inspector shows, by the names and in the order of the inspection's record
// (cmake/inspection.json), each with _fact after it (class is a word of C++). A fact that the
// record adds or renames is one that inspection does not give until it does.
enum class shown_fact {
#define INSPECTION_FACT(name) name##_fact,
#include "inspection_shown_facts.def"
#undef INSPECTION_FACT
};

} // namespace

std::vector<field> inspection(const checked_size& size, const std::string& text) {
    const layout l = layout_of(size.format);
    const subject_sequence number = read_number(text);
    const size_t length = number.end;
    mpfr_number stored(size.format.precision);
    const bool erange = musl_value(size, text.substr(0, length), stored.v);
    const encoded e = encode(l, stored.v);
    std::string bytes = bits_of(l, e).get_str(16);
    bytes.insert(0, static_cast<size_t>(l.bits() / 4) - bytes.size(), '0');

    // The error, stored - read, and the same in units in the last place of the stored value.
    std::string error;
    std::string ulps;
    if (e.is_finite(l) && length != 0) {
        const mpq_class difference = e.value(l) - value_read(number);
        error = plain_text(difference);
        ulps = four_significant(difference / power_of_two(l.unit_exponent(e.biased)));
    }
    const bool has_neighbours = !e.is_nan(l);
    const interval stored_range = stored_for(l, e);
    const auto value_of = [&](shown_fact fact) -> std::string {
        switch (fact) {
        case shown_fact::length_fact:
            return std::to_string(length);
        case shown_fact::class_fact:
            return class_of(l, e);
        case shown_fact::sign_fact:
            return e.negative ? "-" : "+";
        case shown_fact::report_fact:
            return report_of(length, erange, e, l);
        case shown_fact::exact_fact:
            return text_of(l, e);
        case shown_fact::hex_fact:
            return hex_form(l, e);
        case shown_fact::bytes_fact:
            return bytes;
        case shown_fact::error_fact:
            return error;
        case shown_fact::ulps_fact:
            return ulps;
        case shown_fact::prev_fact:
            return has_neighbours ? text_of(l, neighbour(l, e, false)) : "";
        case shown_fact::next_fact:
            return has_neighbours ? text_of(l, neighbour(l, e, true)) : "";
        case shown_fact::low_fact:
            return stored_range.low;
        case shown_fact::high_fact:
            return stored_range.high;
        case shown_fact::low_closed_fact:
            return stored_range.low_closed;
        case shown_fact::high_closed_fact:
            return stored_range.high_closed;
        }
        return "";
    };
    return {
#define INSPECTION_FACT(name) {#name, value_of(shown_fact::name##_fact)},
#include "inspection_shown_facts.def"
#undef INSPECTION_FACT
    };
}
