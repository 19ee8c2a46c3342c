// SPDX-License-Identifier: MIT
#include "case_classes.h"

#include <cstring>
#include <iterator>

namespace {

// One row a class, in the order the reference makes them: name, share, slices. tests/CMakeLists.txt
// reads these rows as they are written here, one a line.
// clang-format off
const case_class classes[] = {
    {"random_decimal", 420000, 9},
    {"midpoint", 250000, 11},
    {"tie_at_cut", 120000, 1},
    {"range_edge", 30000, 13},
    {"hexadecimal", 100000, 2},
    {"blanks_and_trailing_text", 50000, 1},
    {"long_exponent", 29800, 2},
    {"digits_100000", 200, 1},
    {"subnormal_round_bit", 20000, 3},
    {"subnormal_tie", 4000, 1},
};
// clang-format on

} // namespace

size_t case_class_count() {
    return std::size(classes);
}

const case_class& case_class_at(size_t index) {
    return classes[index];
}

bool case_class_named(const char* name, size_t* index) {
    for (size_t i = 0; i < std::size(classes); ++i) {
        if (std::strcmp(classes[i].name, name) == 0) {
            *index = i;
            return true;
        }
    }
    return false;
}

std::uint64_t cases_in_class(std::uint64_t cases_per_size, size_t class_index) {
    std::uint64_t total_share = 0;
    for (const case_class& c : classes) {
        total_share += c.share;
    }
    // Each class's whole part of its share, and the fraction left over (in units of 1 /
    // total_share). The cases still to give go one each to the largest fractions, the earlier
    // class first among equal ones.
    const auto whole = [&](size_t i) { return cases_per_size * classes[i].share / total_share; };
    const auto fraction = [&](size_t i) { return cases_per_size * classes[i].share % total_share; };
    std::uint64_t left = cases_per_size;
    for (size_t i = 0; i < std::size(classes); ++i) {
        left -= whole(i);
    }
    std::uint64_t ahead = 0; // classes that get one of the cases left before this one
    for (size_t i = 0; i < std::size(classes); ++i) {
        const bool before = fraction(i) > fraction(class_index) ||
                            (fraction(i) == fraction(class_index) && i < class_index);
        ahead += before ? 1 : 0;
    }
    return whole(class_index) + (ahead < left ? 1 : 0);
}

case_range slice_of_class(std::uint64_t count, size_t class_index, int slice) {
    const auto slices = static_cast<std::uint64_t>(classes[class_index].slices);
    const auto s = static_cast<std::uint64_t>(slice);
    return {count * s / slices, count * (s + 1) / slices};
}
