// SPDX-License-Identifier: MIT
// Checks print_as, in this process, against the exact reference over generated cases of every
// class in every size. Each class is split into slices, one CTest test each; together they check
// every case of the class.
//
// FPSTORED_ORACLE_SEED and FPSTORED_ORACLE_COUNT (cases per size) change the run.

#include "case_checker.h"
#include "case_generators.h"
#include "exact_reference.h"
#include "targets.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

struct oracle_slice {
    float_size size;
    size_t class_index;
    int slice; // from 0
};

std::string name_of(const oracle_slice& s) {
    const case_class& c = case_class_at(s.class_index);
    std::string name = std::string(selector_of(s.size)) + "_" + c.name;
    if (c.slices > 1) {
        name += "_" + std::to_string(s.slice + 1) + "of" + std::to_string(c.slices);
    }
    return name;
}

void PrintTo(const oracle_slice& s, std::ostream* os) {
    *os << name_of(s);
}

class oracle : public testing::TestWithParam<oracle_slice> {};

TEST_P(oracle, print_as_matches_the_exact_reference) {
    const oracle_slice& s = GetParam();
    const checked_size size = own_size(s.size);
    const case_class& cls = case_class_at(s.class_index);
    const std::uint64_t seed = oracle_seed();
    const class_slice at = slice_among(oracle_cases_per_size(), s.class_index, s.slice);
    const std::uint64_t count = at.class_count;
    const auto [begin, end] = at.in_class;

    ASSERT_GT(end, begin) << empty_slice_message(at, s.class_index, s.slice,
                                                 oracle_cases_per_size());

    const auto started = std::chrono::steady_clock::now();
    case_stream make(size, s.class_index, seed);
    make.pass_over(begin); // the earlier slices' cases
    constexpr int mismatches_shown = 5;
    case_checker checker;
    for (std::uint64_t i = begin; i < end; ++i) {
        const std::string text = make.next();
        const expectation expected = exact_outcome(size, text);
        if (!checker.check(s.size, cls.name, expected, text) &&
            checker.mismatches() <= mismatches_shown) {
            ADD_FAILURE() << checker.mismatch() << "\n  parsed:   " << exact_hex(size, text)
                          << " by the reference";
        }
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    char context[160];
    std::snprintf(context, sizeof context, "oracle, seed %llu, cases %llu to %llu of %llu, %.1f s",
                  static_cast<unsigned long long>(seed), static_cast<unsigned long long>(begin),
                  static_cast<unsigned long long>(end), static_cast<unsigned long long>(count),
                  seconds);
    for (const std::string& line : checker.report(context)) {
        std::printf("%s\n", line.c_str());
    }
    EXPECT_EQ(checker.checked(), end - begin)
        << name_of(s) << " checked fewer cases than its share";
}

// ld first: its slices take longest, and CTest starts the tests in this order on a first run.
std::vector<oracle_slice> every_slice() {
    std::vector<oracle_slice> slices;
    for (const float_size size : {float_size::ld, float_size::d, float_size::f}) {
        for (size_t c = 0; c < case_class_count(); ++c) {
            for (int slice = 0; slice < case_class_at(c).slices; ++slice) {
                slices.push_back({size, c, slice});
            }
        }
    }
    return slices;
}

// A slice starts where the one before it ends: passing over cases leaves the stream where making
// them would.
TEST(case_stream, passing_over_cases_leaves_the_stream_where_making_them_would) {
    for (const size_facts& s : every_size) {
        const checked_size size = own_size(s.size);
        for (size_t c = 0; c < case_class_count(); ++c) {
            case_stream made(size, c, oracle_seed());
            case_stream passed(size, c, oracle_seed());
            for (int i = 0; i < 100; ++i) {
                made.next();
            }
            passed.pass_over(100);
            EXPECT_EQ(made.next(), passed.next()) << s.selector << " " << case_class_at(c).name;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(exact, oracle, testing::ValuesIn(every_slice()),
                         [](const testing::TestParamInfo<oracle_slice>& info) {
                             return name_of(info.param);
                         });

} // namespace
