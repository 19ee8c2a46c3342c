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
        {"binary128", 113, -16381, 16384},
    };
    return formats;
}

const std::vector<c_library>& named_libraries() {
    static const std::vector<c_library> libraries = {
        // glibc 2.36 on x86 (x86-64 and i686), which detects tininess after rounding.
        {"glibc-after-rounding", {false, every_binade, 1, false}, {}},
        // glibc 2.36 on aarch64 and s390x, which detect tininess before rounding.
        {"glibc-before-rounding", {true, every_binade, 1, false}, {}},
        // mingw-w64's runtime (gdtoa conversions, its own printf), measured under wine: it sets
        // ERANGE for some tiny inexact results and not for others.
        {"mingw-w64", {false, 0, 0, true}, {19999, true, true}},
        // ERANGE for every inexact tiny result, tininess after rounding.
        {"strict", {false, 0, 0, false}, {}},
        {"either-way", {false, 0, 0, true}, {}},
    };
    return libraries;
}

// T's format, named as the table names it, else by its numbers.
template <typename T>
number_format format_of() {
    using limits = std::numeric_limits<T>;
    number_format f{std::to_string(limits::digits) + ":" + std::to_string(limits::min_exponent) +
                        ":" + std::to_string(limits::max_exponent),
                    limits::digits, limits::min_exponent, limits::max_exponent};
    for (const number_format& named : named_formats()) {
        if (same_format(named, f)) {
            f.name = named.name;
        }
    }
    return f;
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

checked_size native_size(float_size size) {
    number_format format;
    switch (size) {
    case float_size::f:
        format = format_of<float>();
        break;
    case float_size::d:
        format = format_of<double>();
        break;
    case float_size::ld:
        format = format_of<long double>();
        break;
    }
    c_library library;
#if defined(__GLIBC__) && (defined(__x86_64__) || defined(__i386__))
    library_named("glibc-after-rounding", &library);
#elif defined(__GLIBC__)
    library_named("glibc-before-rounding", &library);
#elif defined(__MINGW32__)
    library_named("mingw-w64", &library);
#else
    library_named("either-way", &library);
#endif
    return {size, format, library};
}

bool same_format(const number_format& a, const number_format& b) {
    return a.precision == b.precision && a.min_exponent == b.min_exponent &&
           a.max_exponent == b.max_exponent;
}
