// SPDX-License-Identifier: MIT
// Generated number texts, in classes that aim at the places where conversions and fixed-notation
// output go wrong. Each class and size draws from its own stream, so one can be rerun alone.
#ifndef FPSTORED_TESTS_REFERENCE_CASE_GENERATORS_H
#define FPSTORED_TESTS_REFERENCE_CASE_GENERATORS_H

#include "formats.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

struct case_class {
    const char* name;
    int per_million; // share of each size's cases
};

extern const case_class case_classes[];
extern const size_t case_class_count;

// How many of a size's cases fall to a class: its share, and at least one.
std::uint64_t cases_in_class(std::uint64_t cases_per_size, size_t class_index);

// The texts of one class for one size, the same for the same seed.
class case_stream {
public:
    case_stream(const checked_size& size, size_t class_index, std::uint64_t seed);
    ~case_stream();
    case_stream(const case_stream&) = delete;
    case_stream& operator=(const case_stream&) = delete;

    std::string next();

private:
    class generator;
    std::unique_ptr<generator> make_;
    std::string (generator::*method_)();
};

#endif
