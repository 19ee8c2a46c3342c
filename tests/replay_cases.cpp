// SPDX-License-Identifier: MIT
// Replays a file of write_cases through print_as in this process and fails with every case whose
// outcome differs from the expected one. Needs only the C++ standard library, so that it runs on
// targets where the exact reference cannot. A file decided for another format or C library than
// this build's is refused before any case is run.
//
// Usage: replay_cases FILE

#include "support/case_checker.h"
#include "support/case_file.h"
#include "support/targets.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

namespace {

// Why this build cannot replay cases decided as the header says, or "" when it can.
std::string foreign(const case_file_header& header) {
    float_size size = float_size::f;
    if (!size_named(header.size, &size)) {
        return "its size '" + header.size + "' is none of f, d and ld";
    }
    const checked_size own = own_size(size);
    number_format format;
    const bool known_format = format_named(header.format, &format);
    if (known_format && same_format(format, own.format) && header.library == own.library.name) {
        return "";
    }
    return "it was decided for " + header.size + " stored as " + header.format + " with " +
           header.library + ", and this build stores " + header.size + " as " + own.format.name +
           " with " + own.library.name;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: replay_cases FILE\n");
        return 2;
    }
    const char* const file = argv[1];
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "replay_cases: cannot open %s: %s\n", file, std::strerror(errno));
        return 2;
    }
    std::string line;
    case_file_header header;
    if (!std::getline(in, line) || !parse_header_line(line, &header)) {
        std::fprintf(stderr, "replay_cases: %s: %s\n", file,
                     in.bad() ? "could not be read" : "no case file header on its first line");
        return 2;
    }
    if (const std::string why = foreign(header); !why.empty()) {
        std::fprintf(stderr, "replay_cases: %s is not for this build: %s\n", file, why.c_str());
        return 2;
    }
    std::printf("replaying %s: %llu %s cases, format %s, library %s, seed %llu\n", file,
                static_cast<unsigned long long>(header.count), header.size.c_str(),
                header.format.c_str(), header.library.c_str(),
                static_cast<unsigned long long>(header.seed));

    case_checker checker;
    std::uint64_t number = 1;
    while (std::getline(in, line)) {
        ++number;
        case_record c;
        std::string error;
        if (!parse_case_line(line, &c, &error)) {
            std::fprintf(stderr, "replay_cases: %s:%llu: %s\n", file,
                         static_cast<unsigned long long>(number), error.c_str());
            return 2;
        }
        if (!checker.check(c.size, c.class_name, c.expected, c.text)) {
            std::printf("MISMATCH on line %llu: %s\n", static_cast<unsigned long long>(number),
                        checker.mismatch().c_str());
        }
    }
    if (in.bad()) {
        std::fprintf(stderr, "replay_cases: %s: a read failed after line %llu\n", file,
                     static_cast<unsigned long long>(number));
        return 2;
    }
    for (const std::string& report :
         checker.report("replay, seed " + std::to_string(header.seed))) {
        std::printf("%s\n", report.c_str());
    }
    if (checker.checked() != header.count) {
        std::printf("replay_cases: the header promises %llu cases, the file holds %llu\n",
                    static_cast<unsigned long long>(header.count),
                    static_cast<unsigned long long>(checker.checked()));
        return 1;
    }
    return checker.mismatches() == 0 ? 0 : 1;
}
