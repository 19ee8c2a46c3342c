// SPDX-License-Identifier: MIT
// Writes generated cases with the outcome the exact reference expects for them, for one size in a
// given format and C library, so that a build for another target can replay them there.
//
// Usage: write_cases SIZE FORMAT LIBRARY SEED COUNT FILE
//   SIZE    f, d or ld: the size the cases are replayed in
//   FORMAT  binary32, binary64, x87, binary128, or precision:min_exponent:max_exponent; or
//           native, the size's format in this build
//   LIBRARY glibc-after-rounding, glibc-before-rounding, mingw-w64, strict or either-way; or
//           native, this build's C library
//   SEED    a number, or "oracle" for the in-process oracle's seed (FPSTORED_ORACLE_SEED or else
//           its fixed seed)
//   COUNT   cases in all, shared among the classes as in the in-process oracle

#include "case_file.h"
#include "case_generators.h"
#include "exact_reference.h"
#include "formats.h"
#include "vocabulary.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

int main(int argc, char* argv[]) {
    if (argc != 7) {
        std::fprintf(stderr, "usage: write_cases SIZE FORMAT LIBRARY SEED COUNT FILE\n");
        return 2;
    }
    const std::string format = argv[2];
    const std::string library = argv[3];
    float_size selected = float_size::f;
    const bool named = size_named(argv[1], &selected);
    checked_size size = native_size(selected);
    if (!named || (format != "native" && !format_named(format, &size.format)) ||
        (library != "native" && !library_named(library, &size.library))) {
        std::fprintf(stderr, "write_cases: unknown size, format or library: %s %s %s\n", argv[1],
                     argv[2], argv[3]);
        return 2;
    }
    const std::uint64_t seed =
        std::string(argv[4]) == "oracle" ? oracle_seed() : std::strtoull(argv[4], nullptr, 0);
    const std::uint64_t per_size = std::strtoull(argv[5], nullptr, 0);

    case_file_header header;
    header.seed = seed;
    header.size = argv[1];
    header.format = size.format.name;
    header.library = size.library.name;
    header.count = per_size;
    std::ofstream out(argv[6], std::ios::binary);
    out << header_line(header) << '\n';
    for (size_t c = 0; c < case_class_count(); ++c) {
        case_stream make(size, c, seed);
        for (std::uint64_t i = cases_in_class(per_size, c); i > 0; --i) {
            case_record record;
            record.size = size.size;
            record.class_name = case_class_at(c).name;
            record.text = make.next();
            record.expected = exact_outcome(size, record.text);
            out << case_line(record) << '\n';
        }
    }
    out.close();
    if (!out) {
        std::fprintf(stderr, "write_cases: could not write %s\n", argv[6]);
        return 1;
    }
    std::printf("wrote %llu %s cases (format %s, library %s, seed %llu) to %s\n",
                static_cast<unsigned long long>(header.count), argv[1], header.format.c_str(),
                header.library.c_str(), static_cast<unsigned long long>(seed), argv[6]);
    return 0;
}
