// SPDX-License-Identifier: MIT
// Checks print_as case by case against what is expected and counts the verdicts by size and
// class. The in-process oracle feeds it cases made by the generators and decided by the exact
// reference; replay_cases feeds it the cases of a file. Both report through it, in the same words:
//
//   cases ld range_edge: 30000 checked, 0 mismatches, 0 within the latitude allowed, ...
//
// one line per size and class (CI sums these lines).
#ifndef FPSTORED_TESTS_SUPPORT_CASE_CHECKER_H
#define FPSTORED_TESTS_SUPPORT_CASE_CHECKER_H

#include "expectation.h"
#include "vocabulary.h"

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

class case_checker {
public:
    // Runs text through print_as and compares. On a mismatch returns false, and mismatch() says
    // what was expected and what happened.
    bool check(float_size size, const std::string& class_name, const expectation& expected,
               const std::string& text);
    const std::string& mismatch() const {
        return mismatch_;
    }

    std::uint64_t checked() const;
    std::uint64_t mismatches() const;

    // One report line per size and class checked, in that order; context goes at the end of
    // each, in parentheses, when it is not empty.
    std::vector<std::string> report(const std::string& context) const;

private:
    struct tally {
        std::uint64_t checked = 0;
        std::uint64_t mismatches = 0;
        std::uint64_t latitude_taken = 0;
        // Cases shaped by a note of the library (round_bit_dropped or a known fault): how many,
        // and how many of those took the latitude the note gives.
        std::map<std::string, std::pair<std::uint64_t, std::uint64_t>> notes;
    };
    std::map<std::pair<float_size, std::string>, tally> tallies_;
    std::string mismatch_;
};

// The value the size's C library conversion stores for text, in C99 hexadecimal notation.
std::string stored_hex(float_size size, const std::string& text);

// The text as a C string literal's contents, cut in the middle when it is long.
std::string shortened(const std::string& text);

#endif
