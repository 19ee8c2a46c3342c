// SPDX-License-Identifier: MIT
// Writes what the page's inspector must show for a table of texts on a target whose C library is
// musl (the page's module is built with emscripten's): for each text and size, one JSON object a
// line, with the fields of inspection.h.
//
// Everything here is exact and shares no algorithm with the page: the text is read by the
// reference's reader of C's syntax, the library's value comes from the model of musl's arithmetic,
// its encoding is taken apart in integers, and every figure is a rational (GMP). The page reads
// the value with the C library itself and works in decimal digits.
//
// Usage: write_inspections TARGET   (a target's name, as tests/support/targets.cpp has it)
#include "inspection.h"
#include "inspection_texts.h"
#include "json_text.h"
#include "targets.h"

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char* argv[]) {
    target_description target;
    if (argc != 2 || !target_named(argv[1], &target)) {
        std::fprintf(stderr, "usage: write_inspections TARGET (a target's name)\n");
        return 2;
    }
    std::vector<std::string> texts = inspection_texts();
    const c_library& library = size_on(target, float_size::f).library;
    if (musl_long_double_bits(library) == 0) {
        std::fprintf(stderr, "write_inspections: %s's C library is %s; the page's is musl\n",
                     argv[1], library.name.c_str());
        return 2;
    }
    for (const library_probe& probe : library.probes) {
        texts.push_back(probe.text);
    }
    for (const std::string& text : texts) {
        std::string json_text;
        if (!json_string(text, &json_text)) {
            std::fprintf(stderr, "write_inspections: a text holds a byte outside ASCII\n");
            return 2;
        }
        for (const float_size size : {float_size::f, float_size::d, float_size::ld}) {
            std::string line =
                "{\"text\": " + json_text + ", \"size\": \"" + selector_of(size) + "\"";
            for (const field& f : inspection(size_on(target, size), text)) {
                std::string value;
                if (!json_string(f.value, &value)) {
                    std::fprintf(stderr, "write_inspections: %s's %s holds a byte outside ASCII\n",
                                 f.name, text.c_str());
                    return 2;
                }
                line += ", \"" + std::string(f.name) + "\": " + value;
            }
            std::printf("%s}\n", line.c_str());
        }
    }
    return 0;
}
