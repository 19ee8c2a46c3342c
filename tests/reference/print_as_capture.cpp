// SPDX-License-Identifier: MIT
#include "print_as_capture.h"

#include "typed_display.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <stdexcept>

// Points std::cout at a string buffer while print_as runs, turns what was written or thrown into
// an outcome, and judges that against an expected one. captured_print_as normalises first: a
// success loses its line end and a proper failure ends with an empty line, so compared can work by
// plain equality of kind and text. The other functions put outcomes, stored values and input texts
// into words for mismatch reports.
captured_outcome captured_print_as(float_size size, const std::string& text) {
    std::ostringstream sink;
    std::streambuf* const saved = std::cout.rdbuf(sink.rdbuf());
    captured_outcome r;
    try {
        print_as(size, text);
        r.line = sink.str();
        // Only one line end is removed, so a second one stays in the line and shows up as a
        // difference.
        if (!r.line.empty() && r.line.back() == '\n') {
            r.line.pop_back();
        } else {
            r.line += "<no line end>";
        }
    } catch (const std::invalid_argument& e) {
        r.kind = outcome::invalid;
        r.line = e.what();
    } catch (const std::out_of_range& e) {
        r.kind = outcome::out_of_range;
        r.line = e.what();
    }
    // The stream needs its own buffer back before sink is destroyed on return.
    std::cout.rdbuf(saved);
    if (r.kind != outcome::line) {
        // A failure must name the conversion and leave standard output empty.
        const bool names_it = r.line.rfind(conversion_of(size), 0) == 0;
        // Anything written before the throw is appended to the message, so partial output is
        // visible in the report.
        r.line = names_it && sink.str().empty() ? "" : "bad failure: " + r.line + sink.str();
    }
    return r;
}

verdict compared(const expected_outcome& expected, const captured_outcome& actual) {
    if (actual.kind == expected.kind && actual.line == expected.line) {
        return verdict::same;
    }
    // The empty line required here means a failure that named its conversion; a bad failure stays
    // a mismatch.
    if (expected.may_be_out_of_range && expected.kind == outcome::line &&
        actual.kind == outcome::out_of_range && actual.line.empty()) {
        return verdict::latitude_taken;
    }
    if (!expected.alternative_line.empty() && actual.kind == outcome::line &&
        actual.line == expected.alternative_line) {
        return verdict::latitude_taken;
    }
    return verdict::mismatch;
}

std::string described(const expected_outcome& expected, float_size size) {
    std::string s = described(expected.kind, expected.line, size);
    if (expected.may_be_out_of_range) {
        s += " or out_of_range";
    }
    if (!expected.alternative_line.empty()) {
        s += " or line \"" + expected.alternative_line + "\"";
    }
    if (!expected.note.empty()) {
        s += " (" + expected.note + ")";
    }
    return s;
}

std::string described(outcome kind, const std::string& line, float_size size) {
    switch (kind) {
    case outcome::line:
        return "line \"" + line + "\"";
    case outcome::invalid:
        return std::string("invalid_argument(") + conversion_of(size) + ")" +
               (line.empty() ? "" : " " + line);
    case outcome::out_of_range:
        return std::string("out_of_range(") + conversion_of(size) + ")" +
               (line.empty() ? "" : " " + line);
    }
    return "?";
}

std::string stored_hex(float_size size, const std::string& text) {
    char buffer[64];
    switch (size) {
    case float_size::f:
        // Widening float to double is exact, so the digits show the float's own value.
        std::snprintf(buffer, sizeof buffer, "%a",
                      static_cast<double>(std::strtof(text.c_str(), nullptr)));
        break;
    case float_size::d:
        std::snprintf(buffer, sizeof buffer, "%a", std::strtod(text.c_str(), nullptr));
        break;
    case float_size::ld:
        std::snprintf(buffer, sizeof buffer, "%La", std::strtold(text.c_str(), nullptr));
        break;
    }
    return buffer;
}

std::string shortened(const std::string& text) {
    // A text of 200 characters becomes its first 60, "...(200 chars)..." and its last 40.
    std::string shown = text.size() <= 120
                            ? text
                            : text.substr(0, 60) + "...(" + std::to_string(text.size()) +
                                  " chars)..." + text.substr(text.size() - 40);
    std::string escaped;
    for (const char c : shown) {
        // isprint is undefined for negative values other than EOF, hence the cast. A tab comes out
        // as \x09.
        if (std::isprint(static_cast<unsigned char>(c)) != 0) {
            escaped += c;
        } else {
            char code[8];
            std::snprintf(code, sizeof code, "\\x%02x", static_cast<unsigned char>(c));
            escaped += code;
        }
    }
    return escaped;
}
