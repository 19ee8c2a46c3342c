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

// What the command line asks for: the file, its count, and the class and slice to replay (all of
// the file when no class is named).
struct request {
    const char* file = nullptr;
    std::uint64_t asked = 0;
    bool one_class = false;
    size_t class_index = 0;
    int slice = -1; // from 0; -1: the whole class
};

bool read_request(int argc, char* argv[], request* r) {
    if (argc < 3 || argc > 5 || (argc >= 4 && !case_class_named(argv[3], &r->class_index))) {
        std::fprintf(stderr, "usage: replay_cases FILE COUNT [CLASS [SLICE]]\n");
        return false;
    }
    r->file = argv[1];
    r->asked = count_or_exit("replay_cases COUNT", argv[2]);
    r->one_class = argc >= 4;
    if (argc == 5) {
        const std::uint64_t slice = count_or_exit("replay_cases SLICE", argv[4]);
        const int slices = case_class_at(r->class_index).slices;
        if (slice > static_cast<std::uint64_t>(slices)) {
            std::fprintf(stderr, "replay_cases: the class %s has %d slices, not %s\n", argv[3],
                         slices, argv[4]);
            return false;
        }
        r->slice = static_cast<int>(slice - 1);
    }
    return true;
}

// Opens the file and reads its header; false, having said why, when it cannot be replayed here as
// asked.
bool open_cases(const request& r, std::ifstream* in, case_file_header* header) {
    in->open(r.file, std::ios::binary);
    if (!*in) {
        std::fprintf(stderr, "replay_cases: cannot open %s: %s\n", r.file, std::strerror(errno));
        return false;
    }
    std::string line;
    if (!std::getline(*in, line) || !parse_header_line(line, header)) {
        std::fprintf(stderr, "replay_cases: %s: %s\n", r.file,
                     in->bad() ? "could not be read"
                               : "no case file header on its first line (with a count from 1 "
                                 "and a seed in decimal digits)");
        return false;
    }
    if (const std::string why = foreign(*header); !why.empty()) {
        std::fprintf(stderr, "replay_cases: %s is not for this build: %s\n", r.file, why.c_str());
        return false;
    }
    if (header->count != r.asked) {
        std::fprintf(stderr, "replay_cases: %s holds %llu cases, and %llu were asked for\n", r.file,
                     static_cast<unsigned long long>(header->count),
                     static_cast<unsigned long long>(r.asked));
        return false;
    }
    return true;
}

// Checks the `lines` cases after the first `first` of the file (past its header), each of which
// must start with prefix; false, having said why, when the file is not as its order promises.
bool replay(const request& r, const std::string& prefix, std::uint64_t first, std::uint64_t lines,
            std::ifstream& in, case_checker* checker) {
    std::uint64_t number = 1;
    for (; number <= first && in.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
         ++number) {
    }
    std::string line;
    for (std::uint64_t read = 0; read < lines && std::getline(in, line); ++read) {
        ++number;
        case_record c;
        std::string error = "not a case of " + prefix + "where the file's order puts one";
        if (line.compare(0, prefix.size(), prefix) != 0 || !parse_case_line(line, &c, &error)) {
            std::fprintf(stderr, "replay_cases: %s:%llu: %s\n", r.file,
                         static_cast<unsigned long long>(number), error.c_str());
            return false;
        }
        if (!checker->check(c.size, c.class_name, c.expected, c.text)) {
            std::printf("MISMATCH on line %llu: %s\n", static_cast<unsigned long long>(number),
                        checker->mismatch().c_str());
        }
    }
    // All of the file when it is replayed whole: nothing may follow.
    if (!r.one_class && std::getline(in, line)) {
        std::fprintf(stderr, "replay_cases: %s holds more than the %llu cases of its header\n",
                     r.file, static_cast<unsigned long long>(r.asked));
        return false;
    }
    if (in.bad()) {
        std::fprintf(stderr, "replay_cases: %s: a read failed after line %llu\n", r.file,
                     static_cast<unsigned long long>(number));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char* argv[]) {
    request r;
    if (!read_request(argc, argv, &r)) {
        return 2;
    }
    // The lines of the slice: write_cases writes the classes one after the other, in the order of
    // the table, so those of the classes before it and of its class's earlier slices are passed
    // over unread, and reading stops at the slice's end. The slices of every class together read
    // every line. A slice that holds no case fails: it would check nothing.
    std::uint64_t first = 0;
    std::uint64_t lines = r.asked;
    if (r.one_class) {
        const class_slice at = slice_among(r.asked, r.class_index, r.slice);
        first = at.class_first + at.in_class.begin;
        lines = at.in_class.end - at.in_class.begin;
        if (lines == 0) {
            std::printf("replay_cases: %s\n",
                        empty_slice_message(at, r.class_index, r.slice, r.asked).c_str());
            return 1;
        }
    }
    std::ifstream in;
    case_file_header header;
    if (!open_cases(r, &in, &header)) {
        return 2;
    }
    std::printf("replaying %s: %llu %s cases, format %s, library %s, seed %llu\n", r.file,
                static_cast<unsigned long long>(header.count), header.size.c_str(),
                header.format.c_str(), header.library.c_str(),
                static_cast<unsigned long long>(header.seed));
    const std::string prefix =
        header.size + " " +
        (r.one_class ? std::string(case_class_at(r.class_index).name) + " " : "");
    case_checker checker;
    if (!replay(r, prefix, first, lines, in, &checker)) {
        return 2;
    }
    for (const std::string& report :
         checker.report("replay, seed " + std::to_string(header.seed))) {
        std::printf("%s\n", report.c_str());
    }
    if (checker.checked() != lines) {
        std::printf("replay_cases: %s holds %llu of the %llu cases%s%s asked for\n", r.file,
                    static_cast<unsigned long long>(checker.checked()),
                    static_cast<unsigned long long>(lines), r.one_class ? " of " : "",
                    r.one_class ? case_class_at(r.class_index).name : "");
        return 1;
    }
    return checker.mismatches() == 0 ? 0 : 1;
}
