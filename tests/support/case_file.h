// SPDX-License-Identifier: MIT
// The case file: generated texts with their expected outcome, one case a line, so that a build
// for another target can replay what the exact reference decided on the host. The format is
// described in tests/README.md.
#ifndef FPSTORED_TESTS_SUPPORT_CASE_FILE_H
#define FPSTORED_TESTS_SUPPORT_CASE_FILE_H

#include "expectation.h"
#include "vocabulary.h"

#include <cstdint>
#include <string>

struct case_file_header {
    std::uint64_t count = 0; // cases that follow
    std::uint64_t seed = 0;
    std::string size;   // the selector the cases are for
    std::string format; // the format and C library they were decided for, as names
    std::string library;
};

struct case_record {
    float_size size = float_size::f;
    std::string class_name;
    expectation expected;
    std::string text;
};

std::string header_line(const case_file_header& header);
bool parse_header_line(const std::string& line, case_file_header* header);

std::string case_line(const case_record& c);
// False, with *error saying why, when line is not a case.
bool parse_case_line(const std::string& line, case_record* c, std::string* error);

// The text between double quotes, with '"', '\' and every byte outside printable ASCII written as
// \" \\ and \xHH, so that any byte survives a line-based file.
std::string quoted(const std::string& text);

#endif
