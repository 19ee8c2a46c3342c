// SPDX-License-Identifier: MIT
// libFuzzer target: the first byte picks the size, the rest is the number text. print_as must
// either write exactly one well-formed line, or throw std::invalid_argument or std::out_of_range
// naming the size's conversion and write nothing.

#include "../display_cases.h"
#include "typed_display.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace {

struct size_contract {
    float_size size;
    size_t digits;
};

constexpr size_contract contracts[] = {
    {float_size::f, 11},
    {float_size::d, 19},
    {float_size::ld, 23},
};

[[noreturn]] void broken(const char* what, const std::string& text, const std::string& out) {
    std::fprintf(stderr, "contract broken: %s\ntext: \"%s\"\nwritten: \"%s\"\n", what, text.c_str(),
                 out.c_str());
    std::abort();
}

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

// "-"? then "inf", "nan", or digits "." and exactly `digits` digits; then one line end.
bool well_formed(const std::string& out, size_t digits) {
    if (out.empty() || out.back() != '\n') {
        return false;
    }
    std::string body = out.substr(0, out.size() - 1);
    if (!body.empty() && body[0] == '-') {
        body.erase(0, 1);
    }
    if (body == "inf" || body == "nan") {
        return true;
    }
    const size_t point = body.find('.');
    if (point == std::string::npos || point == 0 || body.size() - point - 1 != digits) {
        return false;
    }
    for (size_t i = 0; i < body.size(); ++i) {
        if (i != point && !is_digit(body[i])) {
            return false;
        }
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    if (size == 0) {
        return 0;
    }
    const size_contract& c = contracts[data[0] % 3];
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);

    std::ostringstream sink;
    std::streambuf* const saved = std::cout.rdbuf(sink.rdbuf());
    const char* failure = nullptr;
    std::string message;
    try {
        print_as(c.size, text);
    } catch (const std::invalid_argument& e) {
        failure = "invalid_argument";
        message = e.what();
    } catch (const std::out_of_range& e) {
        failure = "out_of_range";
        message = e.what();
    }
    std::cout.rdbuf(saved);

    const std::string out = sink.str();
    if (failure == nullptr) {
        if (!well_formed(out, c.digits)) {
            broken("the line is not one value in fixed notation", text, out);
        }
    } else {
        if (message.rfind(conversion_of(c.size), 0) != 0) {
            broken("the failure does not name the conversion", text, message);
        }
        if (!out.empty()) {
            broken("a failed conversion wrote output", text, out);
        }
    }
    return 0;
}
