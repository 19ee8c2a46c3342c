// SPDX-License-Identifier: MIT
// Checks the hand-written display table against the exact reference: each row's line or failure
// must be what the reference decides for the formats and the C library of the build the table
// is run on, so that the table and the reference check each other.
//
// Usage: check_display_table F_FORMAT D_FORMAT LD_FORMAT LIBRARY
//   each FORMAT and LIBRARY as write_cases takes them (native: this machine's)

#include "display_cases.h"
#include "exact_reference.h"
#include "formats.h"
#include "verdict.h"

#include <cstdio>
#include <string>

namespace {

// What print_as does when it behaves as the row says.
capture as_the_row_says(const display_case& row, const checked_size& size) {
    capture c;
    c.kind = row.kind;
    if (row.kind == outcome::line) {
        c.written = expected_line(row, size) + "\n";
    } else {
        c.message = conversion_of(row.size);
    }
    return c;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: check_display_table F_FORMAT D_FORMAT LD_FORMAT LIBRARY\n");
        return 2;
    }
    checked_size sizes[3] = {native_size(float_size::f), native_size(float_size::d),
                             native_size(float_size::ld)};
    const std::string library = argv[4];
    for (checked_size& size : sizes) {
        const std::string format = argv[1 + static_cast<int>(size.size)];
        if ((format != "native" && !format_named(format, &size.format)) ||
            (library != "native" && !library_named(library, &size.library))) {
            std::fprintf(stderr, "check_display_table: unknown format or library: %s %s\n",
                         format.c_str(), library.c_str());
            return 2;
        }
    }

    int rows = 0;
    int mismatches = 0;
    int latitude_taken = 0;
    for (const display_case& row : display_cases()) {
        const checked_size& size = sizes[static_cast<int>(row.size)];
        const expectation expected = exact_outcome(size, row.text);
        const capture said = as_the_row_says(row, size);
        const verdict v = compared(expected, said, row.size);
        ++rows;
        latitude_taken += v == verdict::latitude_taken ? 1 : 0;
        if (v == verdict::mismatch) {
            ++mismatches;
            std::printf("MISMATCH \"%s\" %s\n  the table says:     %s\n  the reference says: %s\n",
                        row.text.c_str(), selector_of(row.size), described(said, row.size).c_str(),
                        described(expected, row.size).c_str());
        }
    }
    std::printf("display table against the exact reference (f %s, d %s, ld %s, %s): %d rows, "
                "%d mismatches, %d within the latitude allowed\n",
                sizes[0].format.name.c_str(), sizes[1].format.name.c_str(),
                sizes[2].format.name.c_str(), sizes[0].library.name.c_str(), rows, mismatches,
                latitude_taken);
    return mismatches == 0 ? 0 : 1;
}
