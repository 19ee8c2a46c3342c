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

// A class of generated texts: its name, its share of each size's cases (out of the sum of all
// shares), and into how many CTest tests the in-process oracle splits it, so that none of them
// runs for long on the slowest size.
struct case_class {
    const char* name;
    std::uint64_t share;
    int slices;
};

size_t case_class_count();
const case_class& case_class_at(size_t index);

// How many of a size's cases fall to a class: cases_per_size shared out by the classes' shares,
// the remainders going to the largest fractions, so that the classes' counts add up to
// cases_per_size exactly.
std::uint64_t cases_in_class(std::uint64_t cases_per_size, size_t class_index);

// The cases per size of a full run of the in-process oracle, and its seed: FPSTORED_ORACLE_COUNT
// and FPSTORED_ORACLE_SEED where they are set, else fixed numbers. write_cases takes the same
// seed.
std::uint64_t oracle_cases_per_size();
std::uint64_t oracle_seed();

// The texts of one class for one size, the same for the same seed.
class case_stream {
public:
    case_stream(const checked_size& size, size_t class_index, std::uint64_t seed);
    ~case_stream();
    case_stream(const case_stream&) = delete;
    case_stream& operator=(const case_stream&) = delete;

    std::string next();
    // Passes over the next count cases, faster than making them.
    void pass_over(std::uint64_t count);

    class generator; // the makers of every class, in case_generators.cpp

private:
    std::unique_ptr<generator> make_;
    std::string (generator::*method_)();
};

#endif
