// SPDX-License-Identifier: MIT
// The texts whose inspections the page must show as the reference writes them.
#ifndef FPSTORED_TESTS_REFERENCE_INSPECTION_TEXTS_H
#define FPSTORED_TESTS_REFERENCE_INSPECTION_TEXTS_H

#include <string>
#include <vector>

// Each class of value with both signs, ties that go to an even and an odd neighbour, the extremes
// of each size, hexadecimal texts, texts with something after the number, and texts with nothing
// to read. write_inspections adds the probe of each of the library's rules and faults.
std::vector<std::string> inspection_texts();

#endif
