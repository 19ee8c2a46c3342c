// SPDX-License-Identifier: MIT
// libFuzzer target: the first byte picks the size, the rest is the number text. print_as must
// either write exactly one well-formed line, or throw std::invalid_argument or std::out_of_range
// naming the size's conversion and write nothing. replay_corpus.cpp runs the same checks over the
// corpus where libFuzzer is not there.

#include "print_as_capture.h"
#include "verdict.h"
#include "vocabulary.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>

namespace {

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
    const size_facts& facts = every_size[data[0] % std::size(every_size)];
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);

    const capture run = captured_print_as(facts.size, text);
    if (run.result.kind == outcome::line) {
        if (!well_formed(run.written, static_cast<size_t>(facts.digits_after_point))) {
            broken("the line is not one value in fixed notation", text, run.written);
        }
    } else if (!clean_failure(run, facts.size)) {
        broken("the failure does not name the conversion, or wrote output", text,
               run.message + " / " + run.written);
    }
    return 0;
}
