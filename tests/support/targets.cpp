// SPDX-License-Identifier: MIT
#include "targets.h"

#include <stdexcept>

#ifndef FPSTORED_TARGET
#error "FPSTORED_TARGET must name the target this build is for"
#endif

namespace {

// Each target's facts, measured on it: the format with numeric_limits, the library's rules with
// its conversions (see formats.h), the line end with a process.
const std::vector<target_description>& descriptions() {
    static const std::vector<target_description> targets = {
        {"x86_64-linux-gnu", "x87", "glibc-after-rounding", "\n", {}},
        {"i686-linux-gnu", "x87", "glibc-after-rounding", "\n", {"i386-linux-gnu"}},
        {"aarch64-linux-gnu", "binary128", "glibc-before-rounding", "\n", {}},
        {"s390x-linux-gnu", "binary128", "glibc-before-rounding", "\n", {}},
        {"arm-linux-gnueabihf", "binary64", "glibc-before-rounding", "\n", {}},
        {"powerpc64le-linux-gnu", "double-double", "glibc-before-rounding", "\n", {}},
        {"riscv64-linux-gnu", "binary128", "glibc-riscv64", "\n", {}},
        {"m68k-linux-gnu", "m68k-extended", "glibc-before-rounding", "\n", {}},
        {"x86_64-w64-mingw32", "x87", "mingw-w64", "\r\n", {}},
        {"wasm32-emscripten", "binary128", "musl", "\n", {}, /* closed_output_reopened */ true},
    };
    return targets;
}

target_description unknown_target() {
    target_description t{own_target_name(), format_of<long double>().name, "either-way", "\n", {}};
#ifdef _WIN32
    t.line_end = "\r\n";
#endif
    return t;
}

} // namespace

bool target_named(const std::string& name, target_description* target) {
    for (const target_description& t : descriptions()) {
        bool match = t.name == name;
        for (const std::string& other : t.aka) {
            match = match || other == name;
        }
        if (match) {
            *target = t;
            return true;
        }
    }
    return false;
}

const std::string& own_target_name() {
    static const std::string name = FPSTORED_TARGET;
    return name;
}

const target_description& own_target() {
    static const target_description own = [] {
        target_description t;
        return target_named(own_target_name(), &t) ? t : unknown_target();
    }();
    return own;
}

checked_size size_on(const target_description& target, float_size size) {
    checked_size s{size, {}, {}};
    const char* const format = size == float_size::f   ? "binary32"
                               : size == float_size::d ? "binary64"
                                                       : target.long_double.c_str();
    if (!format_named(format, &s.format)) {
        throw std::invalid_argument("the description of " + target.name +
                                    " names an unknown format: " + format);
    }
    if (!library_named(target.library, &s.library)) {
        throw std::invalid_argument("the description of " + target.name +
                                    " names an unknown C library: " + target.library);
    }
    return s;
}

checked_size own_size(float_size size) {
    return size_on(own_target(), size);
}
