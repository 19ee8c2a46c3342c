// SPDX-License-Identifier: MIT
// Replays a file of write_cases through print_as in this process and fails with every case whose
// outcome differs from the expected one. Needs only the C++ standard library, so that it runs on
// targets where the exact reference cannot.
//
// Usage: replay_cases FILE

#include "case_file.h"
#include "print_as_capture.h"

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <utility>

namespace {

// Reads the header, then replays one case per line, counting results by size and class and over
// the whole file. Each case passes through parse_case_line, captured_print_as and compared; a
// mismatch is printed at once and the replay goes on. The summaries follow, and the number of
// cases is checked against the header. The exit status is 0 when nothing mismatched, 1 for
// mismatches or a wrong count, and 2 when the arguments, the header or a case line cannot be used.
struct tally {
    std::uint64_t checked = 0;
    std::uint64_t mismatches = 0;
    // Differences the expectation allows; they are not in mismatches and leave the exit status
    // alone.
    std::uint64_t latitude_taken = 0;
    // Cases shaped by a note of the library (round_bit_dropped or a known fault): how many, and
    // how many of those took the latitude the note gives.
    std::map<std::string, std::pair<std::uint64_t, std::uint64_t>> notes;
};

// Builds the tail of a summary line: a note N with the counts 12 and 3 gives ", N 12 (3 took its
// latitude)", and no notes give an empty string.
std::string noted(const tally& t) {
    std::string s;
    for (const auto& [note, counts] : t.notes) {
        s += ", " + note + " " + std::to_string(counts.first);
        if (counts.second != 0) {
            s += " (" + std::to_string(counts.second) + " took its latitude)";
        }
    }
    return s;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: replay_cases FILE\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    std::string line;
    case_file_header header;
    // A file that cannot be opened fails in getline, so it ends here just as an empty one does.
    if (!std::getline(in, line) || !parse_header_line(line, &header)) {
        std::fprintf(stderr, "replay_cases: %s: no case file header\n", argv[1]);
        return 2;
    }
    std::printf("replaying %s: %llu %s cases, format %s, library %s, seed %llu\n", argv[1],
                static_cast<unsigned long long>(header.count), header.size.c_str(),
                header.format.c_str(), header.library.c_str(),
                static_cast<unsigned long long>(header.seed));

    std::map<std::pair<std::string, std::string>, tally> tallies; // by size and class
    tally all;
    std::uint64_t number = 1;
    while (std::getline(in, line)) {
        ++number;
        case_record c;
        std::string error;
        if (!parse_case_line(line, &c, &error)) {
            std::fprintf(stderr, "replay_cases: %s:%llu: %s\n", argv[1],
                         static_cast<unsigned long long>(number), error.c_str());
            // An unreadable case ends the run before any summary is printed.
            return 2;
        }
        const captured_outcome actual = captured_print_as(c.size, c.text);
        const verdict v = compared(c.expected, actual);
        // The case counts in its own group, which the map creates zeroed on first use, and in the
        // total.
        for (tally* t : {&tallies[{selector_of(c.size), c.class_name}], &all}) {
            ++t->checked;
            t->mismatches += v == verdict::mismatch ? 1 : 0;
            t->latitude_taken += v == verdict::latitude_taken ? 1 : 0;
            if (!c.expected.note.empty()) {
                auto& counts = t->notes[c.expected.note];
                ++counts.first;
                counts.second += v == verdict::latitude_taken ? 1 : 0;
            }
        }
        if (v == verdict::mismatch) {
            // The stored value comes straight from the C library's conversion, which helps to tell
            // a different conversion from a different way of writing the line.
            std::printf("MISMATCH %s case on line %llu, size %s\n  text:     \"%s\"\n"
                        "  expected: %s\n  got:      %s\n  stored:   %s\n",
                        c.class_name.c_str(), static_cast<unsigned long long>(number),
                        selector_of(c.size), shortened(c.text).c_str(),
                        described(c.expected, c.size).c_str(),
                        described(actual.kind, actual.line, c.size).c_str(),
                        stored_hex(c.size, c.text).c_str());
        }
    }
    for (const auto& [key, t] : tallies) {
        std::printf("replay %s %s: %llu cases checked, %llu mismatches, %llu within the latitude "
                    "allowed%s\n",
                    key.first.c_str(), key.second.c_str(),
                    static_cast<unsigned long long>(t.checked),
                    static_cast<unsigned long long>(t.mismatches),
                    static_cast<unsigned long long>(t.latitude_taken), noted(t).c_str());
    }
    std::printf("replay %s: %llu cases checked, %llu mismatches, %llu within the latitude "
                "allowed%s\n",
                header.size.c_str(), static_cast<unsigned long long>(all.checked),
                static_cast<unsigned long long>(all.mismatches),
                static_cast<unsigned long long>(all.latitude_taken), noted(all).c_str());
    // A file cut short between two lines could replay without a mismatch; the count catches that.
    if (all.checked != header.count) {
        std::printf("replay_cases: the header promises %llu cases, the file holds %llu\n",
                    static_cast<unsigned long long>(header.count),
                    static_cast<unsigned long long>(all.checked));
        return 1;
    }
    return all.mismatches == 0 ? 0 : 1;
}
