// SPDX-License-Identifier: MIT
// Generated number texts, in classes that aim at the places where conversions and fixed-notation
// output go wrong. Each class and size draws from its own stream, so one can be rerun alone.
#ifndef FPSTORED_TESTS_REFERENCE_CASE_GENERATORS_H
#define FPSTORED_TESTS_REFERENCE_CASE_GENERATORS_H

#include "case_classes.h"
#include "formats.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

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

    class generator; // the makers of every class (generator.h)

private:
    std::unique_ptr<generator> make_;
    std::string (generator::*method_)();
};

#endif
