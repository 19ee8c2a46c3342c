// SPDX-License-Identifier: MIT
// The known faults of C libraries that the tool cannot mend (the rules of formats.h), each
// applied to the outcome of a correctly rounding library where it acts, with its name as the
// expectation's note.
#ifndef FPSTORED_TESTS_REFERENCE_LIBRARY_FAULTS_H
#define FPSTORED_TESTS_REFERENCE_LIBRARY_FAULTS_H

#include "expectation.h"
#include "formats.h"

#include <string>

// text with a written decimal exponent of magnitude above limit replaced by limit, as a
// conversion that clamps the exponent reads it; text itself when it has no such exponent.
std::string exponent_limited(const std::string& text, long limit);

// subnormal_tie_misread: a decimal text exactly on the tie 2^k * step - step / 2, with k from 1 to
// the library's count for the format's precision, is stored as the smallest normal without ERANGE.
void misread_subnormal_tie(const checked_size& size, const std::string& text, expectation* r);

// nan_sign_dropped, or float_nan_sign_dropped for f: "-nan" is written as "nan", noted as rule.
void drop_nan_sign(expectation* r, library_rule rule);

// double_overflow_edge: a decimal text that rounds to the largest double from just below the
// midpoint to 2^1024 may be stored as the largest double times 2^-52.
void allow_double_overflow_edge(const checked_size& size, const std::string& text, expectation* r);

#endif
