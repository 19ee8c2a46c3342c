// SPDX-License-Identifier: MIT
#include "typed_display.h"

#include <iostream>

int digits_after_point(float_size size) {
    switch (size) {
    case float_size::f:
        return 11;
    case float_size::d:
        return 19;
    case float_size::ld:
        return 23;
    }
    // Reached only by a value outside the three enumerators, as each case returns.
    return 0;
}

void print_as(float_size size, const std::string& number_text) {
    // With fixed set, the precision counts digits after the point, not significant digits; the
    // flag stays on std::cout after the return.
    std::cout << std::fixed;
    const int digits = digits_after_point(size);
    switch (size) {
    case float_size::f: {
        // Widening a float to double is exact, so the double shows the stored float.
        const double value = std::stof(number_text);
        // The conversion has already succeeded here, so a throw leaves no partial line. Text 0.1
        // gives 0.10000000149 with 11 digits.
        std::cout.precision(digits);
        std::cout << value << std::endl;
        break;
    }
    case float_size::d: {
        const double value = std::stod(number_text);
        std::cout.precision(digits);
        std::cout << value << std::endl;
        break;
    }
    case float_size::ld: {
        const long double value = std::stold(number_text);
        std::cout.precision(digits);
        std::cout << value << std::endl;
        break;
    }
    }
}
