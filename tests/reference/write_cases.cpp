// SPDX-License-Identifier: MIT
// Writes generated cases with the outcome the exact reference expects for them, for one size on a
// given target, so that the build for that target can replay them there.
//
// Usage: write_cases TARGET SIZE SEED COUNT FILE
//   TARGET  a target's name, as the descriptions in support/targets.cpp name them
//   SIZE    f, d or ld: the size the cases are replayed in
//   SEED    a number, or "oracle" for the in-process oracle's seed (FPSTORED_ORACLE_SEED or else
//           its fixed seed)
//   COUNT   cases in all, shared among the classes as in the in-process oracle

#include "case_file.h"
#include "case_generators.h"
#include "counts.h"
#include "exact_reference.h"
#include "targets.h"
#include "vocabulary.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

int main(int argc, char* argv[]) {
    if (argc != 6) {
        std::fprintf(stderr, "usage: write_cases TARGET SIZE SEED COUNT FILE\n");
        return 2;
    }
    target_description target;
    float_size selected = float_size::f;
    if (!target_named(argv[1], &target) || !size_named(argv[2], &selected)) {
        std::fprintf(stderr, "write_cases: unknown target or size: %s %s\n", argv[1], argv[2]);
        return 2;
    }
    const checked_size size = size_on(target, selected);
    const std::uint64_t seed = std::string(argv[3]) == "oracle"
                                   ? oracle_seed()
                                   : seed_or_exit("write_cases SEED", argv[3]);
    const std::uint64_t per_size = count_or_exit("write_cases COUNT", argv[4]);
    const char* const file = argv[5];

    case_file_header header;
    header.count = per_size;
    header.seed = seed;
    header.size = argv[2];
    header.format = size.format.name;
    header.library = size.library.name;
    std::ofstream out(file, std::ios::binary);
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
        std::fprintf(stderr, "write_cases: could not write %s\n", file);
        return 1;
    }
    std::printf("wrote %llu %s cases for %s (format %s, library %s, seed %llu) to %s\n",
                static_cast<unsigned long long>(header.count), argv[2], argv[1],
                header.format.c_str(), header.library.c_str(),
                static_cast<unsigned long long>(seed), file);
    return 0;
}
