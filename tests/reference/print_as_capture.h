// SPDX-License-Identifier: MIT
// Runs print_as in this process with standard output captured, as the checks that compare it
// with the exact reference need it.
#ifndef FPSTORED_TESTS_REFERENCE_PRINT_AS_CAPTURE_H
#define FPSTORED_TESTS_REFERENCE_PRINT_AS_CAPTURE_H

#include "display_cases.h"
#include "expected_outcome.h"

#include <string>

struct captured_outcome {
    outcome kind = outcome::line;
    // The line written, without its line end (or with "<no line end>" when it had none). For a
    // failure: empty when it named the conversion and wrote nothing, else what was wrong.
    std::string line;
};

captured_outcome captured_print_as(float_size size, const std::string& text);

// How an outcome compares with the one expected: the same; or different but within the latitude
// the expectation allows (out of range for a tiny inexact result on some libraries, or the line a
// known fault writes); or not.
enum class verdict { same, latitude_taken, mismatch };
verdict compared(const expected_outcome& expected, const captured_outcome& actual);

// The expectation in words, with its latitude, for failure messages.
std::string described(const expected_outcome& expected, float_size size);

// "line \"...\"", "invalid_argument(stof)" or "out_of_range(stof)", for failure messages.
std::string described(outcome kind, const std::string& line, float_size size);

// The value the size's C library conversion stores for text, in C99 hexadecimal notation.
std::string stored_hex(float_size size, const std::string& text);

// The text as a C string literal's contents, cut in the middle when it is long.
std::string shortened(const std::string& text);

#endif
