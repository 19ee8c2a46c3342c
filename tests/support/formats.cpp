// SPDX-License-Identifier: MIT
#include "formats.h"

#include <cstdlib>
#include <limits>
#include <vector>

namespace {

constexpr long every_binade = std::numeric_limits<long>::max();

// Tables are built on first use, since the sizes of other files' static objects are made from
// them.
const std::vector<number_format>& named_formats() {
    static const std::vector<number_format> formats = {
        {"binary32", 24, -125, 128},
        {"binary64", 53, -1021, 1024},
        {"x87", 64, -16381, 16384},
        // m68k's extended format: x87's precision, with an exponent range one binade lower.
        {"m68k-extended", 64, -16382, 16384},
        {"binary128", 113, -16381, 16384},
        // IBM double-double (powerpc64le), a pair of doubles read as their sum: glibc's strtold
        // rounds to 106 bits, and its largest finite value is the largest double plus the
        // largest double below half of its last unit (measured on glibc 2.36 under qemu: one
        // unit of 2^918 more is out of range).
        {"double-double", 106, -968, 1024, "0x1.fffffffffffff7ffffffffffff8p+1023"},
    };
    return formats;
}

// Probes that several libraries share.
const library_probe glibc_round_bit_dropped{library_rule::round_bit_dropped,
                                            float_size::f,
                                            "0x1.000001p-127",
                                            {outcome::line, "0.00000000000"}};
// Just below the smallest normal float, and rounding up to it at float's precision.
const std::string below_smallest_normal = "1.17549435e-38";
const library_probe nan_sign_dropped{
    library_rule::nan_sign_dropped, float_size::d, "-nan", {outcome::line, "nan"}};

// glibc 2.36, which drops the round bit of tiny results (formats.h), on a target that decides
// tininess before or after rounding.
c_library glibc(bool tiny_before_rounding) {
    c_library l;
    l.name = tiny_before_rounding ? "glibc-before-rounding" : "glibc-after-rounding";
    l.underflow.tiny_before_rounding = tiny_before_rounding;
    l.underflow.round_bit_dropped_hex_binades = every_binade;
    l.underflow.round_bit_dropped_decimal_binades = 1;
    l.probes = {tiny_before_rounding ? library_probe{library_rule::tiny_before_rounding,
                                                     float_size::f,
                                                     below_smallest_normal,
                                                     {outcome::out_of_range, ""}}
                                     : library_probe{library_rule::tiny_after_rounding,
                                                     float_size::f,
                                                     below_smallest_normal,
                                                     {outcome::line, "0.00000000000"}},
                glibc_round_bit_dropped};
    return l;
}

// glibc on riscv64: tininess after rounding, as on x86, and a float NaN that loses its sign when
// it is widened to double.
c_library glibc_riscv64() {
    c_library l = glibc(false);
    l.name = "glibc-riscv64";
    l.faults.float_nan_sign_dropped = true;
    l.probes.push_back(
        {library_rule::float_nan_sign_dropped, float_size::f, "-nan", {outcome::line, "nan"}});
    return l;
}

// mingw-w64's runtime (gdtoa conversions, its own printf), measured under wine.
c_library mingw_w64() {
    c_library l;
    l.name = "mingw-w64";
    l.underflow.hex_reported_below_step_only = true;
    l.underflow.tiny_on_the_stored_result = true;
    l.faults.decimal_exponent_limit = 19999;
    l.faults.nan_sign_dropped = true;
    l.faults.double_overflow_edge = true;
    l.faults.subnormal_tie_misread = {{24, 22}, {53, 50}, {64, 49}};
    l.probes = {
        {library_rule::tiny_after_rounding,
         float_size::f,
         below_smallest_normal,
         {outcome::line, "0.00000000000"}},
        // Below the midpoint between the largest subnormal and the smallest normal at float's
        // precision, but above it in the subnormal format.
        {library_rule::tiny_on_the_stored_result,
         float_size::f,
         "1.1754943e-38",
         {outcome::line, "0.00000000000"}},
        {library_rule::hex_reported_below_step_only,
         float_size::f,
         "0x1.000003p-127",
         {outcome::line, "0.00000000000"}},
        {library_rule::decimal_exponent_limit,
         float_size::f,
         "1" + std::string(20000, '0') + "e-20000",
         {outcome::line, "10.00000000000"}},
        nan_sign_dropped,
        {library_rule::double_overflow_edge,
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
        {library_rule::subnormal_tie_misread,
         float_size::f,
         "2.1019476964872256063855943749348741969203929128147736576356024258346866240287909022299"
         "57282543182373046875e-45",
         {outcome::line, "0.00000000000"}},
    };
    return l;
}

// musl 1.2.2 with binary128 long double (emscripten's), measured under node.
c_library musl() {
    c_library l;
    l.name = "musl";
    l.underflow.tiny_before_rounding = true;
    l.faults.nan_sign_dropped = true;
    l.musl_long_double_bits = 113;
    l.probes = {
        // Rounding up to 2^-130 in the subnormal format.
        {library_rule::tiny_carry_unreported,
         float_size::f,
         "7.34683969e-40",
         {outcome::line, "0.00000000000"}},
        // Just above -1.5 times the smallest subnormal float, which rounds to twice it; the same
        // positive text is written.
        {library_rule::negative_tail_rounded_down,
         float_size::f,
         "-2.1019476964872256063855943749348742e-45",
         {outcome::out_of_range, ""}},
        // 1.5 times the smallest subnormal float, rounded to twice it.
        {library_rule::hex_tiny_unreported,
         float_size::f,
         "0x3p-150",
         {outcome::line, "0.00000000000"}},
        {library_rule::hex_overflow_unreported, float_size::f, "0x1p128", {outcome::line, "inf"}},
        // The 30th significant digit is the round bit of musl's arithmetic when the first is 1:
        // 2^112 + 1 + 2^-4 is read as a tie and rounded to the even 2^112 + 2.
        {library_rule::hex_tail_read_as_tie,
         float_size::ld,
         "0x1." + std::string(27, '0') + "11p112",
         {outcome::line, "5192296858534827628530496329220098.00000000000000000000000"}},
        nan_sign_dropped,
    };
    return l;
}

// A library with no rule beyond the strict one: every inexact tiny result is out of range, with
// tininess after rounding; or one that may report a tiny inexact result either way, for a
// target without a description.
c_library strict(bool either_way) {
    c_library l;
    l.name = either_way ? "either-way" : "strict";
    l.underflow.tiny_inexact_either_way = either_way;
    return l;
}

const std::vector<c_library>& named_libraries() {
    static const std::vector<c_library> libraries = {
        glibc(false), // x86 (x86-64 and i686)
        glibc(true),  // aarch64, s390x, armhf, ppc64el and m68k
        glibc_riscv64(), mingw_w64(), musl(), strict(false), strict(true),
    };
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
    const underflow_rule& u = library.underflow;
    const known_faults& f = library.faults;
    using r = library_rule;
    std::vector<library_rule> rules;
    if (library.musl_long_double_bits != 0) {
        rules = {r::tiny_carry_unreported, r::negative_tail_rounded_down, r::hex_tiny_unreported,
                 r::hex_overflow_unreported, r::hex_tail_read_as_tie};
    } else if (!u.tiny_inexact_either_way) {
        rules.push_back(u.tiny_before_rounding ? r::tiny_before_rounding : r::tiny_after_rounding);
    }
    const std::pair<bool, library_rule> others[] = {
        {u.round_bit_dropped_hex_binades > 0, r::round_bit_dropped},
        {u.hex_reported_below_step_only, r::hex_reported_below_step_only},
        {u.tiny_on_the_stored_result, r::tiny_on_the_stored_result},
        {f.decimal_exponent_limit != 0, r::decimal_exponent_limit},
        {f.nan_sign_dropped, r::nan_sign_dropped},
        {f.float_nan_sign_dropped, r::float_nan_sign_dropped},
        {f.double_overflow_edge, r::double_overflow_edge},
        {!f.subnormal_tie_misread.empty(), r::subnormal_tie_misread},
    };
    for (const auto& [has, rule] : others) {
        if (has) {
            rules.push_back(rule);
        }
    }
    return rules;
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
