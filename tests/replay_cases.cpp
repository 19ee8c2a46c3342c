// SPDX-License-Identifier: MIT
// Replays a file of write_cases through print_as in this process and fails with every case whose
// outcome differs from the expected one. Needs only the C++ standard library, so that it runs on
// targets where the exact reference cannot. A file decided for another format or C library than
// this build's is refused before any case is run.
//
// Usage: replay_cases FILE COUNT [CLASS SLICE]
//   COUNT  the cases per size that the file was asked for
//   CLASS  replays only the cases of that class (support/case_classes.cpp), and only its slice
//   SLICE  (from 1), the part of the class that the oracle's test of that slice checks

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
    std::uint64_t slice = 0;
    if ((argc != 3 && argc != 5) || (argc == 5 && !case_class_named(argv[3], &only_class))) {
        std::fprintf(stderr, "usage: replay_cases FILE COUNT [CLASS SLICE]\n");
        return 2;
    }
    const char* const file = argv[1];
    const std::uint64_t asked = count_or_exit("replay_cases COUNT", argv[2]);
    const bool one_class = argc == 5;
    if (one_class) {
        slice = count_or_exit("replay_cases SLICE", argv[4]);
        if (slice > static_cast<std::uint64_t>(case_class_at(only_class).slices)) {
            std::fprintf(stderr, "replay_cases: the class %s has %d slices, not %s\n", argv[3],
                         case_class_at(only_class).slices, argv[4]);
            return 2;
        }
    }
    // The cases of the class in the file, and those of the slice among them.
    const std::uint64_t in_class = one_class ? cases_in_class(asked, only_class) : asked;
    const case_range range = one_class
                                 ? slice_of_class(in_class, only_class, static_cast<int>(slice - 1))
                                 : case_range{0, asked};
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
    std::uint64_t seen = 0; // of the class, or in all
    const std::string size_prefix = header.size + " ";
    const std::string class_prefix =
        one_class ? size_prefix + case_class_at(only_class).name + " " : size_prefix;
    while (std::getline(in, line)) {
        ++number;
        if (line.compare(0, size_prefix.size(), size_prefix) != 0) {
            std::fprintf(stderr, "replay_cases: %s:%llu: a case of another size in a file of %s\n",
                         file, static_cast<unsigned long long>(number), header.size.c_str());
            return 2;
        }
        if (line.compare(0, class_prefix.size(), class_prefix) != 0) {
            continue; // another class's
        }
        const std::uint64_t index = seen++;
        if (index < range.begin || index >= range.end) {
            continue; // another slice's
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
    if (in.bad()) {
        std::fprintf(stderr, "replay_cases: %s: a read failed after line %llu\n", file,
                     static_cast<unsigned long long>(number));
        return 2;
    }
    for (const std::string& report :
         checker.report("replay, seed " + std::to_string(header.seed))) {
        std::printf("%s\n", report.c_str());
    }
    if (seen != in_class || checker.checked() != range.end - range.begin) {
        std::printf("replay_cases: %s holds %llu cases%s%s where %llu were asked for, and %llu of "
                    "them were checked where the slice has %llu\n",
                    file, static_cast<unsigned long long>(seen), one_class ? " of the class " : "",
                    one_class ? argv[3] : "", static_cast<unsigned long long>(in_class),
                    static_cast<unsigned long long>(checker.checked()),
                    static_cast<unsigned long long>(range.end - range.begin));
        return 1;
    }
    return checker.mismatches() == 0 ? 0 : 1;
}
