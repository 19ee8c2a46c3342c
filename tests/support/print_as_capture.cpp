// SPDX-License-Identifier: MIT
#include "print_as_capture.h"

#include <iomanip>
#include <iostream>
#include <sstream>
#include <stdexcept>

// Swaps std::cout's buffer for a string's while print_as runs, and turns a return or either
// expected exception into a capture. Each way out puts the old buffer back, since sink is
// destroyed on leaving.
capture captured_print_as(float_size size, const std::string& text) {
    std::ostringstream sink;
    std::streambuf* const saved = std::cout.rdbuf(sink.rdbuf());
    std::cout << std::scientific << std::setprecision(2);
    capture c;
    try {
        print_as(size, text);
    } catch (const std::invalid_argument& e) {
        c.result.kind = outcome::invalid;
        c.message = e.what();
    } catch (const std::out_of_range& e) {
        c.result.kind = outcome::out_of_range;
        c.message = e.what();
    } catch (...) {
        std::cout.rdbuf(saved);
        throw;
    }
    std::cout.rdbuf(saved);
    c.written = sink.str();
    // The line, when print_as returned having written one.
    const std::string& w = c.written;
    // The first newline must be the last character: "1.5\n" gives "1.5", but "1.5" or "a\nb\n"
    // shows only in written.
    if (c.result.kind == outcome::line && !w.empty() && w.find('\n') == w.size() - 1) {
        c.result.line = w.substr(0, w.size() - 1);
    }
    return c;
}
