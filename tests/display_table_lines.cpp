// SPDX-License-Identifier: MIT
// Writes what the tool must write for each row of the display table on a target, for tests that
// drive the tool from elsewhere (the browser test of the page): one JSON object a line, with the
// row's text and size, the exit status, and the line on standard output or the message on
// standard error, without its line end.
//
// Usage: display_table_lines TARGET   (a target's name, as tests/support/targets.cpp has it)
#include "display_cases.h"
#include "json_text.h"
#include "targets.h"

#include <cstdio>
#include <string>

int main(int argc, char* argv[]) {
    target_description target;
    if (argc != 2 || !target_named(argv[1], &target)) {
        std::fprintf(stderr, "usage: display_table_lines TARGET (a target's name)\n");
        return 2;
    }
    for (const display_case& row : display_cases()) {
        const print_outcome expected = expected_on(row, size_on(target, row.size));
        const bool written = expected.kind == outcome::line;
        std::string text;
        std::string line;
        if (!json_string(row.text, &text) ||
            !json_string(written ? expected.line : failure_message(expected.kind, row.size),
                         &line)) {
            std::fprintf(stderr, "display_table_lines: a row holds a byte outside ASCII\n");
            return 2;
        }
        std::printf("{\"text\": %s, \"size\": \"%s\", \"status\": %d, \"line\": %s}\n",
                    text.c_str(), selector_of(row.size), written ? 0 : 2, line.c_str());
    }
    return 0;
}
