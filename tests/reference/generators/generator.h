// SPDX-License-Identifier: MIT
// The makers of the classes of generated cases: one method a class, named as the table of classes
// (support/case_classes.def) names it, each defined in the file of its family.
#ifndef FPSTORED_TESTS_REFERENCE_GENERATOR_H
#define FPSTORED_TESTS_REFERENCE_GENERATOR_H

#include "case_draws.h"
#include "case_generators.h"

#include <string>

class case_stream::generator : public case_draws {
public:
    using case_draws::case_draws;

    // decimal_cases.cpp
    std::string random_decimal(); // over the whole range, 1 to 40 significant digits
    std::string midpoint();
    std::string tie_at_cut();
    std::string long_exponent();
    std::string digits_100000();
    // range_edge_cases.cpp
    std::string range_edge();
    std::string subnormal_round_bit();
    std::string subnormal_tie();
    // text_form_cases.cpp
    std::string hexadecimal();
    std::string blanks_and_trailing_text();
    std::string words();

private:
    std::string random_decimal_of(int max_digits);
};

#endif
