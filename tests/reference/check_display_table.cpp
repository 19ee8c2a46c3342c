// SPDX-License-Identifier: MIT
// Checks the hand-written display table against the exact reference: each row's line or failure
// must be what the reference decides for the formats and the C library of the build the table
// is run on, so that the table and the reference check each other.
//
// Usage: check_display_table TARGET   (a target's name, as write_cases takes it)

#include "display_cases.h"
#include "exact_reference.h"
#include "targets.h"
#include "verdict.h"

#include <cstdio>
#include <string>

namespace {

// What print_as does when it behaves as the row says.
capture as_the_row_says(const display_case& row, const checked_size& size) {
    return capture_of(expected_on(row, size), row.size);
}

} // namespace

int main(int argc, char* argv[]) {
    target_description target;
    if (argc != 2 || !target_named(argv[1], &target)) {
        std::fprintf(stderr, "usage: check_display_table TARGET (a target's name)\n");
        return 2;
    }

    int rows = 0;
    int mismatches = 0;
    int latitude_taken = 0;
    for (const display_case& row : display_cases()) {
        const checked_size size = size_on(target, row.size);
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
    std::printf("display table against the exact reference for %s (ld %s, %s): %d rows, "
                "%d mismatches, %d within the latitude allowed\n",
                target.name.c_str(), size_on(target, float_size::ld).format.name.c_str(),
                target.library.c_str(), rows, mismatches, latitude_taken);

    // The library's probes, which its target's build runs on the target, decide here as there.
    const c_library library = size_on(target, float_size::f).library;
    int probe_mismatches = 0;
    for (const library_probe& p : library.probes) {
        const checked_size size = size_on(target, p.size);
        const expectation expected = exact_outcome(size, p.text);
        const capture said = capture_of(p.result, p.size);
        if (compared(expected, said, p.size) == verdict::mismatch) {
            ++probe_mismatches;
            std::printf("MISMATCH probe %s: \"%s\" %s\n  the probe says:     %s\n  the reference "
                        "says: %s\n",
                        rule_name(p.rule), p.text.c_str(), selector_of(p.size),
                        described(said, p.size).c_str(), described(expected, p.size).c_str());
        }
    }
    std::printf("probes of %s against the exact reference: %zu probes, %d mismatches\n",
                target.library.c_str(), library.probes.size(), probe_mismatches);
    return mismatches == 0 && probe_mismatches == 0 ? 0 : 1;
}
