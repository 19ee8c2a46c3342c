// SPDX-License-Identifier: MIT
#include "formats.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <stdexcept>
#include <vector>

namespace {

// Tables are built on first use, since the sizes of other files' static objects are made from
// them.
const std::vector<number_format>& named_formats() {
    static const std::vector<number_format> formats = {
#define PLATFORM_FORMAT(name, precision, min_exponent, max_exponent, largest_finite)               \
    {name, precision, min_exponent, max_exponent, largest_finite},
#include "platform_formats.def"
#undef PLATFORM_FORMAT
    };
    return formats;
}

// Just below the smallest normal float, and rounding up to it at float's precision.
const std::string below_smallest_normal = "1.17549435e-38";

// A text that shows each rule, with what a library that has the rule gives for it (see formats.h
// for what each rule is, as measured).
const std::vector<library_probe>& probe_table() {
    using r = library_rule;
    const print_outcome zero_line{outcome::line, "0.00000000000"};
    static const std::vector<library_probe> probes = {
        {r::tiny_after_rounding, float_size::f, below_smallest_normal, zero_line},
        {r::tiny_before_rounding,
         float_size::f,
         below_smallest_normal,
         {outcome::out_of_range, ""}},
        {r::round_bit_dropped, float_size::f, "0x1.000001p-127", zero_line},
        {r::float_nan_sign_dropped, float_size::f, "-nan", {outcome::line, "nan"}},
        // Below the midpoint between the largest subnormal and the smallest normal at float's
        // precision, but above it in the subnormal format.
        {r::tiny_on_the_stored_result, float_size::f, "1.1754943e-38", zero_line},
        {r::hex_reported_below_step_only, float_size::f, "0x1.000003p-127", zero_line},
        {r::decimal_exponent_limit,
         float_size::f,
         "1" + std::string(20000, '0') + "e-20000",
         {outcome::line, "10.00000000000"}},
        {r::nan_sign_dropped, float_size::d, "-nan", {outcome::line, "nan"}},
        {r::double_overflow_edge,
         float_size::d,
         "17976931348623158079372897140530341507993413271003782693617377898044496829276475094664"
         "90179775872070963302864166928879109465555478519404026306574886715058206819089020007083"
         "83676273854845817711531764475730270069855571366959622842914819860834936475292719074168"
         "444365510704342711559699508093042880177904174497791.9999999999999999999999",
         {outcome::line,
          "39916806190694391801471724019846200448140686739738613253196114883526948342591053888870"
          "24693129010403581446085963566227411066152417117618051289163954099270914223083441297907"
          "51600429499413612186451585081022786236509391118414187766712343937845668680682364554859"
          "65162797860891913877194725453201408.0000000000000000000"}},
        // 1.5 times the smallest subnormal float: the tie between it and the next.
        {r::subnormal_tie_misread, float_size::f,
         "2.1019476964872256063855943749348741969203929128147736576356024258346866240287909022299"
         "57282543182373046875e-45",
         zero_line},
        // Rounding up to 2^-130 in the subnormal format.
        {r::tiny_carry_unreported, float_size::f, "7.34683969e-40", zero_line},
        // Just above -1.5 times the smallest subnormal float, which rounds to twice it; the same
        // positive text is written.
        {r::negative_tail_rounded_down,
         float_size::f,
         "-2.1019476964872256063855943749348742e-45",
         {outcome::out_of_range, ""}},
        // 1.5 times the smallest subnormal float, rounded to twice it.
        {r::hex_tiny_unreported, float_size::f, "0x3p-150", zero_line},
        {r::hex_overflow_unreported, float_size::f, "0x1p128", {outcome::line, "inf"}},
        // The 30th significant digit is the round bit of musl's arithmetic when the first is 1:
        // 2^112 + 1 + 2^-4 is read as a tie and rounded to the even 2^112 + 2.
        {r::hex_tail_read_as_tie,
         float_size::ld,
         "0x1." + std::string(27, '0') + "11p112",
         {outcome::line, "5192296858534827628530496329220098.00000000000000000000000"}},
    };
    return probes;
}

// A parameter the description gives a library's rule, as its text.
void give_parameter(library_rule rule, const std::string& key, const std::string& value,
                    c_library* l) {
    using r = library_rule;
    const bool known =
        (rule == r::round_bit_dropped && (key == "hex_binades" || key == "decimal_binades")) ||
        (rule == r::decimal_exponent_limit && key == "limit") ||
        rule == r::subnormal_tie_misread; // a precision, with the largest k
    if (!known) {
        throw std::invalid_argument("the description gives " + l->name + "'s rule " +
                                    rule_name(rule) + " an unknown parameter: " + key);
    }
    l->parameters.push_back({rule, key, value == "every" ? every_binade : std::stol(value)});
}

// A rule of the library, with its probe.
void give_rule(library_rule rule, c_library* l) {
    for (const library_probe& p : probe_table()) {
        if (p.rule == rule) {
            l->probes.push_back(p);
        }
    }
    l->rules.push_back(rule);
}

// The libraries of the platforms' description, with the rules it gives each; and two that no
// platform has: one with no rule beyond the strict one (every inexact tiny result is out of range,
// with tininess after rounding), and one that may report a tiny inexact result either way, for a
// target without a description.
const std::vector<c_library>& named_libraries() {
    static const std::vector<c_library> libraries = [] {
        std::vector<c_library> described;
#define PLATFORM_LIBRARY(name) described.push_back(c_library{name});
#define PLATFORM_LIBRARY_ARITHMETIC(name, arithmetic_name, bits)                                   \
    described.back().arithmetic = arithmetic_name;                                                 \
    described.back().arithmetic_bits = bits;
#define PLATFORM_LIBRARY_RULE(name, rule) give_rule(library_rule::rule, &described.back());
#define PLATFORM_RULE_PARAMETER(name, rule, key, value)                                            \
    give_parameter(library_rule::rule, key, value, &described.back());
#include "platform_libraries.def"
#undef PLATFORM_LIBRARY
#undef PLATFORM_LIBRARY_ARITHMETIC
#undef PLATFORM_LIBRARY_RULE
#undef PLATFORM_RULE_PARAMETER
        c_library strict{"strict"};
        give_rule(library_rule::tiny_after_rounding, &strict);
        strict.probes.clear();
        described.push_back(strict);
        c_library either_way{"either-way"};
        either_way.tiny_inexact_either_way = true;
        described.push_back(either_way);
        return described;
    }();
    return libraries;
}

// The entry of table with this name, copied to *found.
template <typename T>
bool find_named(const std::vector<T>& table, const std::string& name, T* found) {
    for (const T& entry : table) {
        if (name == entry.name) {
            *found = entry;
            return true;
        }
    }
    return false;
}

bool parse_long(const std::string& text, long* value) {
    char* end = nullptr;
    *value = std::strtol(text.c_str(), &end, 10);
    return !text.empty() && *end == '\0';
}

} // namespace

bool format_named(const std::string& name, number_format* format) {
    if (find_named(named_formats(), name, format)) {
        return true;
    }
    // precision:min_exponent:max_exponent
    const size_t first = name.find(':');
    const size_t second = first == std::string::npos ? first : name.find(':', first + 1);
    if (second == std::string::npos) {
        return false;
    }
    number_format f{name, 0, 0, 0};
    if (!parse_long(name.substr(0, first), &f.precision) ||
        !parse_long(name.substr(first + 1, second - first - 1), &f.min_exponent) ||
        !parse_long(name.substr(second + 1), &f.max_exponent) || f.precision < 2 ||
        f.min_exponent >= f.max_exponent) {
        return false;
    }
    *format = f;
    return true;
}

bool library_named(const std::string& name, c_library* library) {
    return find_named(named_libraries(), name, library);
}

std::vector<library_rule> rules_of(const c_library& library) {
    return library.rules;
}

bool c_library::has(library_rule rule) const {
    return std::find(rules.begin(), rules.end(), rule) != rules.end();
}

long c_library::parameter(library_rule rule, const std::string& key, long absent) const {
    for (const rule_parameter& p : parameters) {
        if (p.rule == rule && p.key == key) {
            return p.value;
        }
    }
    return absent;
}

std::vector<rule_parameter> c_library::parameters_of(library_rule rule) const {
    std::vector<rule_parameter> given;
    for (const rule_parameter& p : parameters) {
        if (p.rule == rule) {
            given.push_back(p);
        }
    }
    return given;
}

// The name by which the platforms' description gives a library musl's arithmetic.
const char* const musl_arithmetic = "musl";

bool tiny_before_rounding(const c_library& library) {
    return library.has(library_rule::tiny_before_rounding) || library.arithmetic == musl_arithmetic;
}

long musl_long_double_bits(const c_library& library) {
    return library.arithmetic == musl_arithmetic ? library.arithmetic_bits : 0;
}

template <typename T>
number_format format_of() {
    using limits = std::numeric_limits<T>;
    number_format f{std::to_string(limits::digits) + ":" + std::to_string(limits::min_exponent) +
                        ":" + std::to_string(limits::max_exponent),
                    limits::digits, limits::min_exponent, limits::max_exponent};
    for (const number_format& named : named_formats()) {
        if (same_format(named, f)) {
            f = named;
        }
    }
    return f;
}
template number_format format_of<float>();
template number_format format_of<double>();
template number_format format_of<long double>();

bool same_format(const number_format& a, const number_format& b) {
    return a.precision == b.precision && a.min_exponent == b.min_exponent &&
           a.max_exponent == b.max_exponent;
}

std::string largest_finite_hex(const number_format& f) {
    if (!f.largest_finite.empty()) {
        return f.largest_finite;
    }
    // (2^p - 1) * 2^(max_exponent - p), with the p ones written as hexadecimal digits
    static const char* const leading[] = {"", "1", "3", "7"};
    std::string hex = std::string("0x") + leading[f.precision % 4];
    hex.append(static_cast<size_t>(f.precision / 4), 'f');
    return hex + "p" + std::to_string(f.max_exponent - f.precision);
}
