// SPDX-License-Identifier: MIT
// The classes of generated cases, as plain data from their table, case_classes.def: the exact
// reference makes their texts (reference/generators/case_generators.h), the oracle and the
// replay of case files slice their tests by them, and tests/CMakeLists.txt reads the table to
// name those tests.
#ifndef FPSTORED_TESTS_SUPPORT_CASE_CLASSES_H
#define FPSTORED_TESTS_SUPPORT_CASE_CLASSES_H

#include <cstddef>
#include <cstdint>
#include <string>

// A class of generated texts: its name, its share of each size's cases (out of the sum of all
// shares), and into how many CTest tests the oracle and the replay split it, so that none of them
// runs for long on the slowest size.
struct case_class {
    const char* name;
    std::uint64_t share;
    int slices;
};

size_t case_class_count();
const case_class& case_class_at(size_t index);
// The index of the class with this name; false when none has it.
bool case_class_named(const char* name, size_t* index);

// How many of a size's cases fall to a class: cases_per_size shared out by the classes' shares,
// the remainders going to the largest fractions, so that the classes' counts add up to
// cases_per_size exactly.
std::uint64_t cases_in_class(std::uint64_t cases_per_size, size_t class_index);

// The cases [begin, end) of a class's `count` that its slice `slice` (from 0) checks.
struct case_range {
    std::uint64_t begin;
    std::uint64_t end;
};
case_range slice_of_class(std::uint64_t count, size_t class_index, int slice);

// Where a slice of a class (from 0; -1 for the whole class) lies among a size's cases_per_size
// cases, as write_cases writes them, the classes one after the other in the table's order: the
// class's first case among them, its count, and the slice's cases within the class, which is
// also where the oracle's generator of the class makes them.
struct class_slice {
    std::uint64_t class_first = 0;
    std::uint64_t class_count = 0;
    case_range in_class{0, 0};
};
class_slice slice_among(std::uint64_t cases_per_size, size_t class_index, int slice);

// The line that says that a slice (or, for -1, a class) has no case to check, naming the class,
// the slice and the count: a check that checks nothing fails with it.
std::string empty_slice_message(const class_slice& at, size_t class_index, int slice,
                                std::uint64_t cases_per_size);

#endif
