// SPDX-License-Identifier: MIT
// fpstored: shows the value a decimal number text takes once stored in float, double or
// long double.
//
// Usage: fpstored NUMBER [f|d|ld]
// Exit status: 0 value written, 1 usage error, 2 number not convertible or out of range,
// 3 value not written to standard output.

#include "messages.h"
#include "typed_display.h"

#include <cerrno>
#include <cstring>
#include <iostream>
#include <stdexcept>
#include <string>

namespace {

// Each size with the selector that chooses it, from the command's description.
struct selected_size {
    const char* selector;
    float_size size;
};

constexpr selected_size selectable[] = {
#define COMMAND_SIZE(selector, type, conversion, call, digits) {#selector, float_size::selector},
#include "command_sizes.def"
#undef COMMAND_SIZE
};

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 2 && argc != 3) {
        std::cerr << messages::argument_count << std::endl;
        return 1;
    }

    float_size size = float_size::f;
    if (argc == 3) {
        const std::string selector = argv[2];
        bool known = false;
        for (const selected_size& s : selectable) {
            if (selector == s.selector) {
                size = s.size;
                known = true;
            }
        }
        if (!known) {
            std::cerr << messages::unknown_size << std::endl;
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
        std::cerr << messages::invalid.before << conversion(e) << messages::invalid.after
                  << std::endl;
        return 2;
    } catch (const std::out_of_range& e) {
        std::cerr << messages::out_of_range.before << conversion(e) << messages::out_of_range.after
                  << std::endl;
        return 2;
    }

    // The value is flushed with its line end, so a full disk or a closed standard output has
    // already failed the stream here.
    if (!std::cout) {
        const int error = errno;
        if (error != 0) {
            std::cerr << messages::unwritten.before << std::strerror(error)
                      << messages::unwritten.after << std::endl;
        } else {
            std::cerr << messages::unwritten.without_cause << std::endl;
        }
        return 3;
    }
    return 0;
}
