// SPDX-License-Identifier: MIT
// What print_as must give for one text, as the exact reference decides it and a case file carries
// it.
#ifndef FPSTORED_TESTS_SUPPORT_EXPECTATION_H
#define FPSTORED_TESTS_SUPPORT_EXPECTATION_H

#include "library_rules.h"
#include "vocabulary.h"

#include <optional>

#include <string>

struct expectation {
    print_outcome result{outcome::invalid, ""};
    // The result is tiny and inexact, and the library may report it as out of range instead of
    // writing the line.
    bool may_be_out_of_range = false;
    // A known fault of the library may write this line instead of the expected one.
    std::string alternative_line;
    // The library's rule or fault that shaped this expectation beyond correct rounding: its rule
    // for tininess, for a value that rounds up to the smallest normal, or a rule or fault of its
    // own; none when none did.
    std::optional<library_rule> note;
};

#endif
