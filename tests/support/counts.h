// SPDX-License-Identifier: MIT
// Counts and seeds as the tests take them, from the environment, the command line and case
// files: decimal digits only, with a stated bound, and nothing else.
#ifndef FPSTORED_TESTS_SUPPORT_COUNTS_H
#define FPSTORED_TESTS_SUPPORT_COUNTS_H

#include <cstdint>
#include <string>

// The most cases per size that a run or a case file may ask for.
inline constexpr std::uint64_t most_cases_per_size = 100000000;

// The value of text when it is decimal digits alone (no sign, blank, prefix, exponent or leading
// zero), from least to most; false otherwise.
bool decimal_count(const std::string& text, std::uint64_t least, std::uint64_t most,
                   std::uint64_t* value);

// A count of cases (1 to most_cases_per_size) or a seed (any 64-bit number) given as `name`;
// for any other text, one line on standard error naming `name` and the text, and exit status 2.
std::uint64_t count_or_exit(const std::string& name, const std::string& text);
std::uint64_t seed_or_exit(const std::string& name, const std::string& text);

#endif
