// SPDX-License-Identifier: MIT
// Runs print_as in this process with standard output captured: the one way every test that
// calls print_as sees what it did.
#ifndef FPSTORED_TESTS_SUPPORT_PRINT_AS_CAPTURE_H
#define FPSTORED_TESTS_SUPPORT_PRINT_AS_CAPTURE_H

#include "verdict.h"
#include "vocabulary.h"

#include <string>

// Calls print_as with standard output sent to a string. The stream is left in scientific
// notation with a small precision first, as an earlier caller might have left it. Exceptions
// other than the two failures print_as may raise go on to the caller.
capture captured_print_as(float_size size, const std::string& text);

#endif
