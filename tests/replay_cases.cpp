// SPDX-License-Identifier: MIT
// Replays a file of write_cases through print_as in this process and fails with every case whose
// outcome differs from the expected one. Needs only the C++ standard library, so that it runs on
// targets where the exact reference cannot. A file decided for another format or C library than
// this build's is refused before any case is run.
//
// Usage: replay_cases FILE COUNT [CLASS [SLICE]]
//   COUNT  the cases per size that the file was asked for
//   CLASS  replays only the cases of that class (support/case_classes.cpp)
//   SLICE  (from 1) and of them only the part that the oracle's test of that slice checks

#include "case_checker.h"
#include "case_classes.h"
#include "case_file.h"
#include "counts.h"
#include "targets.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <limits>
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
    size_t only_class = 0;
    std::uint64_t slice = 0; // 0: the whole class
    if (argc < 3 || argc > 5 || (argc >= 4 && !case_class_named(argv[3], &only_class))) {
        std::fprintf(stderr, "usage: replay_cases FILE COUNT [CLASS [SLICE]]\n");
        return 2;
    }
    const char* const file = argv[1];
    const std::uint64_t asked = count_or_exit("replay_cases COUNT", argv[2]);
    const bool one_class = argc >= 4;
    if (argc == 5) {
        slice = count_or_exit("replay_cases SLICE", argv[4]);
        if (slice > static_cast<std::uint64_t>(case_class_at(only_class).slices)) {
            std::fprintf(stderr, "replay_cases: the class %s has %d slices, not %s\n", argv[3],
                         case_class_at(only_class).slices, argv[4]);
            return 2;
        }
    }
    // The lines of the slice: write_cases writes the classes one after the other, in the order of
    // the table, so those of the classes before it and of its class's earlier slices are passed
    // over unread, and reading stops at the slice's end. The slices of every class together read
    // every line.
    std::uint64_t first = 0;
    std::uint64_t lines = asked;
    if (one_class) {
        for (size_t c = 0; c < only_class; ++c) {
            first += cases_in_class(asked, c);
        }
        const std::uint64_t in_class = cases_in_class(asked, only_class);
        const case_range range =
            slice == 0 ? case_range{0, in_class}
                       : slice_of_class(in_class, only_class, static_cast<int>(slice - 1));
        first += range.begin;
        lines = range.end - range.begin;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "replay_cases: cannot open %s: %s\n", file, std::strerror(errno));
        return 2;
    }
    std::string line;
    case_file_header header;
    if (!std::getline(in, line) || !parse_header_line(line, &header)) {
        std::fprintf(stderr, "replay_cases: %s: %s\n", file,
                     in.bad() ? "could not be read"
                              : "no case file header on its first line (with a count from 1 "
                                "and a seed in decimal digits)");
        return 2;
    }
    if (const std::string why = foreign(header); !why.empty()) {
        std::fprintf(stderr, "replay_cases: %s is not for this build: %s\n", file, why.c_str());
        return 2;
    }
    if (header.count != asked) {
        std::fprintf(stderr, "replay_cases: %s holds %llu cases, and %llu were asked for\n", file,
                     static_cast<unsigned long long>(header.count),
                     static_cast<unsigned long long>(asked));
        return 2;
    }
    std::printf("replaying %s: %llu %s cases, format %s, library %s, seed %llu\n", file,
                static_cast<unsigned long long>(header.count), header.size.c_str(),
                header.format.c_str(), header.library.c_str(),
                static_cast<unsigned long long>(header.seed));

    case_checker checker;
    std::uint64_t number = 1;
    for (; number <= first && in.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
         ++number) {
    }
    const std::string prefix =
        header.size + " " + (one_class ? std::string(case_class_at(only_class).name) + " " : "");
    for (std::uint64_t read = 0; read < lines && std::getline(in, line); ++read) {
        ++number;
        if (line.compare(0, prefix.size(), prefix) != 0) {
            std::fprintf(stderr,
                         "replay_cases: %s:%llu: not a case of %s%s, where the file's order "
                         "puts one\n",
                         file, static_cast<unsigned long long>(number), header.size.c_str(),
                         one_class ? (std::string(" ") + argv[3]).c_str() : "");
            return 2;
        }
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
    // All of the file when it is replayed whole: nothing may follow.
    if (!one_class && std::getline(in, line)) {
        std::fprintf(stderr, "replay_cases: %s holds more than the %llu cases of its header\n",
                     file, static_cast<unsigned long long>(asked));
        return 2;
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
    if (checker.checked() != lines) {
        std::printf("replay_cases: %s holds %llu of the %llu cases%s%s asked for\n", file,
                    static_cast<unsigned long long>(checker.checked()),
                    static_cast<unsigned long long>(lines), one_class ? " of " : "",
                    one_class ? argv[3] : "");
        return 1;
    }
    return checker.mismatches() == 0 ? 0 : 1;
}
