// SPDX-License-Identifier: MIT
// What a call of print_as did, and how that compares with what is expected: the one judgement
// that the display table, the oracle and the replay of case files share.
#ifndef FPSTORED_TESTS_SUPPORT_VERDICT_H
#define FPSTORED_TESTS_SUPPORT_VERDICT_H

#include "expectation.h"
#include "vocabulary.h"

#include <string>

// What one call of print_as did: how it ended (a line when it returned, the line being what it
// wrote when that was one line), all it wrote on standard output, and its exception's message.
struct capture {
    print_outcome result;
    std::string written; // standard output, line end included, also when it threw
    std::string message; // the exception's message when it threw
};

// The capture of a call that gives this outcome, as print_as gives it: a line with its line end,
// or a failure that names the size's conversion and writes nothing.
capture capture_of(const print_outcome& o, float_size size);

// How a capture compares with what is expected: the same; or different but within the latitude
// the expectation allows (out of range for a tiny inexact result on some libraries, or the line a
// known fault writes); or not. A failure is the same only when it names the size's conversion and
// wrote nothing.
enum class verdict { same, latitude_taken, mismatch };
verdict compared(const expectation& expected, const capture& actual, float_size size);

// Whether a capture is a failure as print_as must raise it: the message starts with the
// conversion's name (some libraries add ": reason"), and nothing was written.
bool clean_failure(const capture& c, float_size size);

// In words, for failure messages: "line \"...\"", "out_of_range(stof)" and so on, with the
// latitude an expectation allows, or what a capture did wrong.
std::string described(const expectation& expected, float_size size);
std::string described(const capture& actual, float_size size);

#endif
