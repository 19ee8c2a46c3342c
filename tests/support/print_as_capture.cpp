// SPDX-License-Identifier: MIT
#include "print_as_capture.h"

#include <iomanip>
#include <iostream>
#include <sstream>
#include <stdexcept>

capture captured_print_as(float_size size, const std::string& text) {
    std::ostringstream sink;
    std::streambuf* const saved = std::cout.rdbuf(sink.rdbuf());
    std::cout << std::scientific << std::setprecision(2);
    capture c;
    try {
        print_as(size, text);
    } catch (const std::invalid_argument& e) {
        c.kind = outcome::invalid;
        c.message = e.what();
    } catch (const std::out_of_range& e) {
        c.kind = outcome::out_of_range;
        c.message = e.what();
    } catch (...) {
        std::cout.rdbuf(saved);
        throw;
    }
    std::cout.rdbuf(saved);
    c.written = sink.str();
    return c;
}
