// SPDX-License-Identifier: MIT
// The rules and faults of the C libraries, by one name each: what the probes show, what the exact
// reference notes on the cases a rule shapes, what case files carry and what the reports count.
// formats.h says, with what was measured, which fields of a library give each one.
#ifndef FPSTORED_TESTS_SUPPORT_LIBRARY_RULES_H
#define FPSTORED_TESTS_SUPPORT_LIBRARY_RULES_H

#include "vocabulary.h"

#include <string>

enum class library_rule {
    tiny_after_rounding,
    tiny_before_rounding,
    round_bit_dropped,
    hex_reported_below_step_only,
    tiny_on_the_stored_result,
    decimal_exponent_limit,
    nan_sign_dropped,
    float_nan_sign_dropped,
    double_overflow_edge,
    subnormal_tie_misread,
    tiny_carry_unreported,
    negative_tail_rounded_down,
    hex_tiny_unreported,
    hex_overflow_unreported,
    hex_tail_read_as_tie,
    decimal_misread,
};

struct rule_facts {
    library_rule rule;
    const char* name;        // in probes, case files and reports
    const char* description; // in a line, for reports and readers
};

// clang-format off
inline constexpr rule_facts every_rule[] = {
    {library_rule::tiny_after_rounding, "tiny_after_rounding",
     "tininess decided on the value rounded to the precision: one that rounds up to the smallest normal is written"},
    {library_rule::tiny_before_rounding, "tiny_before_rounding",
     "tininess decided on the exact value: one that rounds up to the smallest normal is out of range"},
    {library_rule::round_bit_dropped, "round_bit_dropped",
     "glibc: a tiny value one round bit past a subnormal is written as that subnormal, without ERANGE"},
    {library_rule::hex_reported_below_step_only, "hex_reported_below_step_only",
     "mingw-w64: a tiny hexadecimal value is out of range only below the smallest subnormal"},
    {library_rule::tiny_on_the_stored_result, "tiny_on_the_stored_result",
     "mingw-w64: a decimal value that the subnormal format rounds to the smallest normal is not tiny"},
    {library_rule::decimal_exponent_limit, "decimal_exponent_limit",
     "mingw-w64: a decimal exponent beyond 19999 in magnitude is read as 19999"},
    {library_rule::nan_sign_dropped, "nan_sign_dropped",
     "-nan is written as nan (mingw-w64's printf, musl's conversions)"},
    {library_rule::float_nan_sign_dropped, "float_nan_sign_dropped",
     "riscv64: -nan as f is written as nan, since widening a float NaN to double gives the canonical NaN"},
    {library_rule::double_overflow_edge, "double_overflow_edge",
     "mingw-w64: a double just below the overflow midpoint may be stored as the largest double times 2^-52"},
    {library_rule::subnormal_tie_misread, "subnormal_tie_misread",
     "mingw-w64: the decimal tie between two subnormals just below a power of two is stored as the smallest normal"},
    {library_rule::tiny_carry_unreported, "tiny_carry_unreported",
     "musl: a tiny inexact decimal value whose rounding carries into the next power of two is written"},
    {library_rule::negative_tail_rounded_down, "negative_tail_rounded_down",
     "musl: in the two lowest binades a negative decimal value's tail is counted the wrong way"},
    {library_rule::hex_tiny_unreported, "hex_tiny_unreported",
     "musl: a tiny hexadecimal value is out of range only when it rounds to zero"},
    {library_rule::hex_overflow_unreported, "hex_overflow_unreported",
     "musl: a hexadecimal value a little beyond the largest is written as inf, without ERANGE"},
    {library_rule::hex_tail_read_as_tie, "hex_tail_read_as_tie",
     "musl: a hexadecimal tail exactly at its arithmetic's round bit is read as a tie"},
    {library_rule::decimal_misread, "decimal_misread",
     "musl: a decimal text its model reads otherwise than correct rounding, for no measured rule (none is known)"},
};
// clang-format on

inline const rule_facts& facts_of(library_rule rule) {
    return row_with(every_rule, &rule_facts::rule, rule);
}

inline const char* rule_name(library_rule rule) {
    return facts_of(rule).name;
}

// The rule with this name; false for any other text.
inline bool rule_named(const std::string& name, library_rule* rule) {
    return key_named(every_rule, &rule_facts::rule, &rule_facts::name, name, rule);
}

#endif
