// SPDX-License-Identifier: MIT
// Counts, over the case files of a full replay (one per size), the cases each rule of the
// target's C library shaped, as the exact reference noted them, and fails when a rule that the
// library has shaped none of them (its model no longer acts, or the generators no longer reach
// it), or when a case is noted under a rule the library does not have.
//
// Usage: rule_cases TARGET FILE...

#include "case_file.h"
#include "library_rules.h"
#include "targets.h"

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>

namespace {

// Adds the rules noted in a case file to counts; false, having said why, when it is no case file.
bool count_rules(const char* file, std::uint64_t* cases,
                 std::map<library_rule, std::uint64_t>* counts) {
    std::ifstream in(file, std::ios::binary);
    std::string line;
    case_file_header header;
    if (!std::getline(in, line) || !parse_header_line(line, &header)) {
        std::fprintf(stderr, "rule_cases: %s: no case file header\n", file);
        return false;
    }
    for (std::uint64_t number = 2; std::getline(in, line); ++number) {
        case_record c;
        std::string error;
        if (!parse_case_line(line, &c, &error)) {
            std::fprintf(stderr, "rule_cases: %s:%llu: %s\n", file,
                         static_cast<unsigned long long>(number), error.c_str());
            return false;
        }
        ++*cases;
        if (c.expected.note) {
            ++(*counts)[*c.expected.note];
        }
    }
    return true;
}

} // namespace

int main(int argc, char* argv[]) {
    target_description target;
    if (argc < 3 || !target_named(argv[1], &target)) {
        std::fprintf(stderr, "usage: rule_cases TARGET FILE...\n");
        return 2;
    }
    std::uint64_t cases = 0;
    std::map<library_rule, std::uint64_t> counts;
    for (int i = 2; i < argc; ++i) {
        if (!count_rules(argv[i], &cases, &counts)) {
            return 2;
        }
    }
    const c_library library = size_on(target, float_size::f).library;
    std::printf("rules of %s in the %llu cases of the replay for %s:\n", library.name.c_str(),
                static_cast<unsigned long long>(cases), target.name.c_str());
    int unshown = 0;
    for (const library_rule rule : rules_of(library)) {
        const rule_facts& facts = facts_of(rule);
        const std::uint64_t shaped = counts[rule];
        if (shaped == 0) {
            ++unshown;
            std::printf("  %s: NO CASE: the library has it, and no case of the replay shows it\n",
                        facts.name);
        } else {
            std::printf("  %s: %llu cases\n", facts.name, static_cast<unsigned long long>(shaped));
        }
    }
    // A rule noted on cases that the library does not have would be a fault of the model.
    for (const auto& [rule, shaped] : counts) {
        bool its_own = false;
        for (const library_rule r : rules_of(library)) {
            its_own = its_own || r == rule;
        }
        if (!its_own && shaped != 0) {
            ++unshown;
            std::printf("  %s: %llu cases, but %s has no such rule\n", facts_of(rule).name,
                        static_cast<unsigned long long>(shaped), library.name.c_str());
        }
    }
    return unshown == 0 ? 0 : 1;
}
