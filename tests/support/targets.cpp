// SPDX-License-Identifier: MIT
#include "targets.h"

#include <sstream>
#include <stdexcept>

#ifndef FPSTORED_TARGET
#error "FPSTORED_TARGET must name the target this build is for"
#endif

namespace {

// The words of a list written with a space between each two.
std::vector<std::string> words(const std::string& text) {
    std::vector<std::string> list;
    std::istringstream in(text);
    // Extraction skips any run of whitespace, so "a  b" gives two words and blank text gives an
    // empty list.
    for (std::string word; in >> word;) {
        list.push_back(word);
    }
    return list;
}

// Each target's facts, measured on it: the format with numeric_limits and sizeof, the library's
// rules with its conversions (see formats.h), the line end with a process.
const std::vector<target_description>& descriptions() {
    // Built once, on the first call, and kept to the end of the program. Each PLATFORM_TARGET
    // entry of the included file becomes one initializer, whose values must stand in the order of
    // target_description's members because they are matched by position.
    static const std::vector<target_description> targets = {
#define PLATFORM_TARGET(triplet, known_as, library, byte_order, line_end, f, f_size, d, d_size,    \
                        ld, ld_size, aka, closed_output_reopened)                                  \
    {triplet,     known_as,    library,       byte_order, line_end,                                \
     {f, f_size}, {d, d_size}, {ld, ld_size}, words(aka), closed_output_reopened},
#include "platform_targets.def"
#undef PLATFORM_TARGET
    };
    return targets;
}

target_description unknown_target() {
    const std::string ld = format_of<long double>().name;
    // The list stops at aka, so closed_output_reopened keeps its default of false.
    target_description t{own_target_name(),
                         own_target_name(),
                         "either-way",
                         "",
                         "\n",
                         {format_of<float>().name, sizeof(float)},
                         {format_of<double>().name, sizeof(double)},
                         {ld, sizeof(long double)},
                         {}};
#ifdef _WIN32
    // A Windows text stream turns each "\n" into "\r\n" as it writes.
    t.line_end = "\r\n";
#endif
    return t;
}

} // namespace

// A target matches by its own name or by one of its aka names, and the first match in table order
// wins. When nothing matches, *target is left as the caller had it.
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
    // The lookup runs once, and later calls return a reference to the same object. A failed lookup
    // is not an error here: it selects the description built from numeric_limits.
    static const target_description own = [] {
        target_description t;
        return target_named(own_target_name(), &t) ? t : unknown_target();
    }();
    return own;
}

checked_size size_on(const target_description& target, float_size size) {
    // The format and library start out empty and are filled by the two lookups below. Each one
    // throws when it fails, so a returned checked_size has both set.
    checked_size s{size, {}, {}};
    const std::string& format = target.stored(size).format;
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

// This goes through the same lookups as any other target, so it can throw as size_on does.
checked_size own_size(float_size size) {
    return size_on(own_target(), size);
}
