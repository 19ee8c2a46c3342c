// SPDX-License-Identifier: MIT
#include "case_classes.h"

#include <cstring>
#include <iterator>
#include <string>

namespace {

// One row a class, from the table of classes.
const case_class classes[] = {
#define CASE_CLASS(name, share, slices) {#name, (share), (slices)},
#include "case_classes.def"
#undef CASE_CLASS
};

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

class_slice slice_among(std::uint64_t cases_per_size, size_t class_index, int slice) {
    class_slice at;
    for (size_t c = 0; c < class_index; ++c) {
        at.class_first += cases_in_class(cases_per_size, c);
    }
    at.class_count = cases_in_class(cases_per_size, class_index);
    at.in_class = slice < 0 ? case_range{0, at.class_count}
                            : slice_of_class(at.class_count, class_index, slice);
    return at;
}

std::string empty_slice_message(const class_slice& at, size_t class_index, int slice,
                                std::uint64_t cases_per_size) {
    const case_class& c = classes[class_index];
    std::string which = "the class " + std::string(c.name);
    if (slice >= 0) {
        which += ", slice " + std::to_string(slice + 1) + " of " + std::to_string(c.slices) + ",";
    }
    return which + " has no case to check: " + std::to_string(at.class_count) + " of the " +
           std::to_string(cases_per_size) +
           " cases per size fall to the class; give it fewer slices or more cases";
}
