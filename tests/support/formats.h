// SPDX-License-Identifier: MIT
// The floating-point formats the tool is checked in, and the C libraries with their rules (how
// each reports underflow, and its measured faults), asked for by name. Plain data: the exact
// reference, the case generators and the case files all read it.
#ifndef FPSTORED_TESTS_SUPPORT_FORMATS_H
#define FPSTORED_TESTS_SUPPORT_FORMATS_H

#include "library_rules.h"
#include "vocabulary.h"

#include <limits>
#include <string>
#include <utility>
#include <vector>

// A binary format: its significand bits and its exponent range, in numeric_limits terms.
struct number_format {
    std::string name;
    long precision;    // significand bits, the leading one included
    long min_exponent; // the smallest normal is 2^(min_exponent - 1)
    long max_exponent; // every finite value is below 2^max_exponent
    // The largest finite value in C99 hexadecimal notation, where it is not the largest value of
    // the precision below 2^max_exponent: a value that rounds to more at the format's precision is
    // out of range. Empty for the IEEE formats.
    std::string largest_finite = {};
};

// A text that tells one of a library's rules or faults apart, with what the library gives for it
// (the smallest such text that was found). target_description_test runs each on the target and
// check_display_table each against the exact reference.
struct library_probe {
    library_rule rule;
    float_size size;
    std::string text;
    print_outcome result;
};

// A parameter measured for one of a library's rules, as the platforms' description gives it: its
// key and its value ("every" is read as every_binade).
struct rule_parameter {
    library_rule rule;
    std::string key;
    long value;
};

// A count of binades that takes in every one.
inline constexpr long every_binade = std::numeric_limits<long>::max();

// A C library's behaviour where the C standard leaves it open or where it is known to be wrong:
// the rules the platforms' description gives it, asked for by name, with their parameters. What
// was measured of each:
// - tininess: a tiny result (below the smallest normal) that is not exact counts as an underflow,
//   decided on the value rounded to the format's precision with an unbounded exponent
//   (tiny_after_rounding) or on the exact value (tiny_before_rounding), where a value just under
//   the smallest normal that rounds up to it is tiny;
// - round_bit_dropped: glibc drops the round bit when it shifts a tiny result into the subnormal
//   format: a value k * step + 2^(e - p), where step is the smallest subnormal, e = floor(log2
//   value) and p the precision, comes back correctly rounded (to k * step) but without ERANGE.
//   Measured on glibc 2.36 in all three sizes: hexadecimal texts hit it in every binade below the
//   smallest normal, decimal texts only in the binade just below it (one bit further down, or any
//   other bit below the step as well, and ERANGE is set). Its parameters hex_binades and
//   decimal_binades count the binades, from the one just below the smallest normal downwards,
//   where the round bit is dropped. The same lost bit also misrounds k * step + step / 2 +
//   2^(e - p) with k even to k * step (0x1.000003p-127 as f gives 0x1p-127), but ERANGE is set
//   there, so the tool's outcome is the same;
// - hex_reported_below_step_only: mingw-w64 (gdtoa) reports a tiny result of a hexadecimal text
//   only when the exact value is below the smallest subnormal (and so rounds to zero or up to
//   it); any other tiny result of a hexadecimal text, exact or not, comes back correctly rounded
//   without ERANGE. Its decimal texts follow the strict rule, with tininess after rounding.
//   Measured under wine over every binade below the smallest normal and every bit position below
//   the step, in all three sizes;
// - tiny_on_the_stored_result: mingw-w64 decides the tininess of a decimal text on the result as
//   stored: a value that rounds to the smallest normal in the subnormal format (from just above
//   the largest subnormal's midpoint to it) is not tiny, though at the format's precision with an
//   unbounded exponent it may round to less. Measured under wine, in all three sizes;
// - decimal_exponent_limit: a decimal exponent written with a magnitude above the parameter limit
//   is read as that magnitude. mingw-w64 (gdtoa) reads "1" followed by 20000 zeros and "e-20000"
//   as 10;
// - nan_sign_dropped: a NaN is written without its sign, "-nan" as "nan". mingw-w64's printf drops
//   the sign; musl's conversions never read it;
// - float_nan_sign_dropped: the same for single precision only, where the float is widened to
//   double: RISC-V's fcvt.d.s gives the canonical NaN, which is positive, for any NaN. Measured on
//   riscv64 glibc 2.36 under qemu, which follows the ISA: "-nan" as f is written as "nan", as d
//   and ld it keeps its sign;
// - double_overflow_edge: double precision only: a decimal text whose value lies below the
//   midpoint between the largest double and 2^1024 by less than 10^-18 (so it has more than 327
//   digits) is stored either correctly, as the largest double, or as the largest double times
//   2^-52, without ERANGE. Which one depends on the digits; measured on mingw-w64's strtod;
// - subnormal_tie_misread: a decimal text whose value is exactly 2^k * step - step / 2 (step the
//   smallest subnormal), the tie between two subnormals just below a power of two, is stored as
//   the smallest normal without ERANGE, for 1 <= k <= the parameter of the format's precision
//   (its key). For a larger k, or a text off the tie by any amount, ERANGE is set as the rule
//   says. Measured on mingw-w64 for every k: up to 22 of f's 23, 50 of d's 52 and 49 of ld's 63;
// - musl's: musl reads texts with arithmetic of its own in long double (musl_long_double_bits),
//   and the reference runs the same steps (musl_decfloat and musl_hexfloat in
//   tests/reference/models/musl_model.cpp). What follows from them, measured on emscripten's musl
//   1.2.2 under node in all three sizes: decimal texts are rounded correctly, with tininess
//   decided before rounding, but a tiny inexact result whose rounding carries it up to the next
//   power of two (the smallest normal, or a subnormal power of two, the smallest subnormal
//   included) is not reported: the carry clears the flag that marks the result denormal
//   (tiny_carry_unreported). In the two lowest binades a negative value's tail is counted the
//   wrong way, so there it is rounded down and reported (negative_tail_rounded_down).
//   Hexadecimal texts: the first 32 significant bits go to an integer, the rest to a fraction; a
//   tiny result is reported only when it rounds to zero (hex_tiny_unreported); a value beyond the
//   largest but below about 2^(max_exponent + precision + 29) is written as inf without ERANGE
//   (hex_overflow_unreported); and a tail that falls exactly at the round bit of musl's
//   arithmetic is read as a tie (hex_tail_read_as_tie). The sign of a NaN is never read
//   (nan_sign_dropped). One more shows only in the value returned with ERANGE, which the tool
//   does not write but the page's inspector shows: a negative hexadecimal text whose rounding
//   gives zero comes back as +0 ("-0x1p-160" as f), since the bias that rounds it, of the text's
//   sign, cancels itself to +0. write_inspections (musl_value) models it.
struct c_library {
    std::string name;
    // The rules it has, as the platforms' description lists them, and their parameters.
    std::vector<library_rule> rules = {};
    std::vector<rule_parameter> parameters = {};
    // A probe for each of its rules that has one.
    std::vector<library_probe> probes = {};
    // A tiny inexact result may be reported either way: out of range, or the correctly rounded
    // value. For a library whose rule is not known (a target without a description).
    bool tiny_inexact_either_way = false;
    // The arithmetic of its own in which it reads texts, as the description names it ("musl"),
    // and the bits of that arithmetic's long double; empty and 0 for a library that rounds
    // correctly by its rules.
    std::string arithmetic = {};
    long arithmetic_bits = 0;

    // Whether it has the rule.
    bool has(library_rule rule) const;
    // The parameter of the rule with this key, or `absent` when the description gives none.
    long parameter(library_rule rule, const std::string& key, long absent = 0) const;
    // Every parameter of the rule, in the description's order.
    std::vector<rule_parameter> parameters_of(library_rule rule) const;
};

// Whether the library decides tininess on the exact value: by its rule, or by musl's arithmetic.
bool tiny_before_rounding(const c_library& library);

// The bits of the long double in which musl's arithmetic reads texts, for a library that reads
// them in musl's arithmetic; 0 for any other.
long musl_long_double_bits(const c_library& library);

// The rules and faults a library has (library_rules.h), in the description's order.
std::vector<library_rule> rules_of(const c_library& library);

// One size of the tool as it is checked: the size, the format it stores and the library.
struct checked_size {
    float_size size;
    number_format format;
    c_library library;
};

// A format by name, as the platforms' description names it (binary16, bfloat16, binary32,
// binary64, x87, m68k-extended, binary128, double-double), or by its numbers written as
// "precision:min_exponent:max_exponent". False when the text is neither.
bool format_named(const std::string& name, number_format* format);

// A library by name: one of the platforms' description (glibc-after-rounding,
// glibc-before-rounding, glibc-riscv64, mingw-w64, musl), strict or either-way.
bool library_named(const std::string& name, c_library* library);

// T's format, from numeric_limits, named as the table of formats names it when it is there. The
// largest finite value is not looked at: it is read from the table.
template <typename T>
number_format format_of();

// Whether two formats are the same, whatever they are called.
bool same_format(const number_format& a, const number_format& b);

// The largest finite value of the format in C99 hexadecimal notation.
std::string largest_finite_hex(const number_format& f);

#endif
