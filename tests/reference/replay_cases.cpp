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

struct tally {
    std::uint64_t checked = 0;
    std::uint64_t mismatches = 0;
    std::uint64_t latitude_taken = 0;
};

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: replay_cases FILE\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    std::string line;
    case_file_header header;
    if (!std::getline(in, line) || !parse_header_line(line, &header)) {
        std::fprintf(stderr, "replay_cases: %s: no case file header\n", argv[1]);
        return 2;
    }
    std::printf("replaying %s: %llu %s cases, format %s, rule %s, seed %llu\n", argv[1],
                static_cast<unsigned long long>(header.count), header.size.c_str(),
                header.format.c_str(), header.rule.c_str(),
                static_cast<unsigned long long>(header.seed));

    std::map<std::pair<std::string, std::string>, tally> tallies; // by size and class
    std::uint64_t read = 0;
    std::uint64_t mismatches = 0;
    for (std::uint64_t number = 2; std::getline(in, line); ++number) {
        case_record c;
        std::string error;
        if (!parse_case_line(line, &c, &error)) {
            std::fprintf(stderr, "replay_cases: %s:%llu: %s\n", argv[1],
                         static_cast<unsigned long long>(number), error.c_str());
            return 2;
        }
        ++read;
        tally& t = tallies[{selector_of(c.size), c.class_name}];
        ++t.checked;
        const captured_outcome actual = captured_print_as(c.size, c.text);
        switch (compared(c.kind, c.line, c.may_be_out_of_range, actual)) {
        case verdict::same:
            break;
        case verdict::latitude_taken:
            ++t.latitude_taken;
            break;
        case verdict::mismatch:
            ++t.mismatches;
            ++mismatches;
            std::printf("MISMATCH %s case, size %s\n  text:     \"%s\"\n  expected: %s%s\n"
                        "  got:      %s\n  stored:   %s\n",
                        c.class_name.c_str(), selector_of(c.size), shortened(c.text).c_str(),
                        described(c.kind, c.line, c.size).c_str(),
                        c.may_be_out_of_range ? " or out of range" : "",
                        described(actual.kind, actual.line, c.size).c_str(),
                        stored_hex(c.size, c.text).c_str());
            break;
        }
    }
    for (const auto& [key, t] : tallies) {
        std::printf("replay %s %s: %llu cases checked, %llu mismatches, %llu out of range where "
                    "either was allowed\n",
                    key.first.c_str(), key.second.c_str(),
                    static_cast<unsigned long long>(t.checked),
                    static_cast<unsigned long long>(t.mismatches),
                    static_cast<unsigned long long>(t.latitude_taken));
    }
    if (read != header.count) {
        std::printf("replay_cases: the header promises %llu cases, the file holds %llu\n",
                    static_cast<unsigned long long>(header.count),
                    static_cast<unsigned long long>(read));
        return 1;
    }
    std::printf("replay %s: %llu cases, %llu mismatches\n", header.size.c_str(),
                static_cast<unsigned long long>(read), static_cast<unsigned long long>(mismatches));
    return mismatches == 0 ? 0 : 1;
}
