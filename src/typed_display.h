// SPDX-License-Identifier: MIT
// Converting a number text to one floating-point type and writing the value it stores.
#ifndef FPSTORED_TYPED_DISPLAY_H
#define FPSTORED_TYPED_DISPLAY_H

#include <string>

// The floating-point type a run works in, named after its selector text, in the order of the
// command's description (cmake/command.json): f (float), d (double) and ld (long double).
enum class float_size {
#define COMMAND_SIZE(selector, type, conversion, call, digits) selector,
#include "command_sizes.def"
#undef COMMAND_SIZE
};

// The digits written after the decimal point in the size: 11, 19 or 23, as the command's
// description has them. They go past what each type holds, so the representation error of
// ordinary numbers shows.
int digits_after_point(float_size size);

// Converts number_text with the size's standard conversion (std::stof, std::stod or std::stold)
// and writes the stored value on standard output in fixed notation, with digits_after_point(size)
// digits after the decimal point, as one line that is flushed.
//
// Throws std::invalid_argument when the text has no convertible beginning and std::out_of_range
// when the value overflows or underflows the type; the exception's message names the conversion.
// Nothing is written in either case. Whatever follows the converted beginning is ignored.
void print_as(float_size size, const std::string& number_text);

#endif
