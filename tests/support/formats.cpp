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

const std::vector<c_library>& named_libraries() {
    static const std::vector<c_library> libraries = {
        // glibc 2.36 on x86 (x86-64 and i686) and riscv64, which detect tininess after rounding.
        {"glibc-after-rounding", {false, every_binade, 1, false}, {}},
        // glibc 2.36 on aarch64, s390x, armhf, ppc64el and m68k, which detect tininess before
        // rounding.
        {"glibc-before-rounding", {true, every_binade, 1, false}, {}},
        // mingw-w64's runtime (gdtoa conversions, its own printf), measured under wine.
        {"mingw-w64",
         {false, 0, 0, false, true, true},
         {19999, true, true, {{24, 22}, {53, 50}, {64, 49}}}},
        // musl 1.2.2 with binary128 long double (emscripten's), measured under node.
        {"musl", {true, 0, 0, false}, {0, true}, 113},
        // ERANGE for every inexact tiny result, tininess after rounding.
        {"strict", {false, 0, 0, false}, {}},
        {"either-way", {false, 0, 0, true}, {}},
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
