// SPDX-License-Identifier: MIT
#include "typed_display.h"

#include <iostream>

int digits_after_point(float_size size) {
    switch (size) {
#define COMMAND_SIZE(selector, type, conversion, call, digits)                                     \
    case float_size::selector:                                                                     \
        return digits;
#include "command_sizes.def"
#undef COMMAND_SIZE
    }
    return 0;
}

void print_as(float_size size, const std::string& number_text) {
    std::cout << std::fixed;
    // Each size's value in its own type, from its conversion, with its digits after the point. A
    // float is written as the double it widens to, exactly, so the double shows the stored float.
    switch (size) {
#define COMMAND_SIZE(selector, type, conversion, call, digits)                                     \
    case float_size::selector: {                                                                   \
        const type value = std::conversion(number_text);                                           \
        std::cout.precision(digits);                                                               \
        std::cout << value << std::endl;                                                           \
        break;                                                                                     \
    }
#include "command_sizes.def"
#undef COMMAND_SIZE
    }
}
