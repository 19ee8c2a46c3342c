// SPDX-License-Identifier: MIT
// What the page's inspector must show for a text in a size, on a target whose C library is
// musl: what the conversion read, the class, sign and report of the value it returns, that value
// in full, in C99 hexadecimal form and as its encoding, the error against the text's own value,
// exactly and in units in the last place, the neighbours, and the interval of numbers stored as
// the value with whether each end belongs to it.
#ifndef FPSTORED_TESTS_REFERENCE_INSPECTION_H
#define FPSTORED_TESTS_REFERENCE_INSPECTION_H

#include "formats.h"

#include <string>
#include <vector>

struct field {
    const char* name;
    std::string value;
};

// The fields in the order the inspector's lines give them, the inspection's record's
// (cmake/inspection.json).
std::vector<field> inspection(const checked_size& size, const std::string& text);

#endif
