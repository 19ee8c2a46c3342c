// SPDX-License-Identifier: MIT
// musl's conversions, modelled step by step from musl 1.2.2's own arithmetic
// (src/internal/floatscan.c), with its long double in MPFR: the outcome where musl reads a text.
#ifndef FPSTORED_TESTS_REFERENCE_MUSL_MODEL_H
#define FPSTORED_TESTS_REFERENCE_MUSL_MODEL_H

#include "expectation.h"
#include "formats.h"

#include <mpfr.h>

#include <string>

// The outcome where musl reads the text, with what parts it from a correctly rounding library
// with the same tininess rule as its note.
expectation musl_outcome(const checked_size& size, const std::string& text);

// The value musl's conversion returns for text in the size, in stored (of the format's
// precision), whether it sets ERANGE or not, and whether it does. Nothing read gives +0.
bool musl_value(const checked_size& size, const std::string& text, mpfr_t stored);

#endif
