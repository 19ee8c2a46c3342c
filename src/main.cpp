// SPDX-License-Identifier: MIT
// fpstored: shows the value a decimal number text takes once stored in float, double or
// long double.
//
// Usage: fpstored NUMBER [f|d|ld]
// Exit status: 0 value written, 1 usage error, 2 number not convertible or out of range,
// 3 value not written to standard output.

#include "typed_display.h"

#include <cerrno>
#include <cstring>
#include <iostream>
#include <stdexcept>
#include <string>

int main(int argc, char* argv[]) {
    if (argc != 2 && argc != 3) {
        std::cerr << "Incorrect number of arguments." << std::endl;
        return 1;
    }

    float_size size = float_size::f;
    if (argc == 3) {
        const std::string selector = argv[2];
        if (selector == "f") {
            size = float_size::f;
        } else if (selector == "d") {
            size = float_size::d;
        } else if (selector == "ld") {
            size = float_size::ld;
        } else {
            std::cerr << "That's not a valid floatsize. The only valid sizes are: f, d and ld."
                      << std::endl;
            return 1;
        }
    }

    // The conversion's name leads the exception's message; some libraries add ": reason" to it.
    const auto conversion = [](const std::exception& e) {
        const std::string what = e.what();
        return what.substr(0, what.find(':'));
    };
    try {
        errno = 0; // so that a failed write below is reported with its own cause only
        print_as(size, argv[1]);
    } catch (const std::invalid_argument& e) {
        std::cerr << "That's not a valid number (" << conversion(e) << ": invalid argument)."
                  << std::endl;
        return 2;
    } catch (const std::out_of_range& e) {
        std::cerr << "That number is out of range (" << conversion(e) << ": out of range)."
                  << std::endl;
        return 2;
    }

    // The value is flushed with its line end, so a full disk or a closed standard output has
    // already failed the stream here.
    if (!std::cout) {
        const int error = errno;
        std::cerr << "Could not write the value to standard output";
        if (error != 0) {
            std::cerr << " (" << std::strerror(error) << ")";
        }
        std::cerr << "." << std::endl;
        return 3;
    }
    return 0;
}
