// SPDX-License-Identifier: MIT
// Checks print_as, in this process, against the exact reference over generated cases of every
// class in every size.
//
// FPSTORED_ORACLE_SEED and FPSTORED_ORACLE_COUNT (cases per size) change the run.

#include "reference/case_generators.h"
#include "reference/exact_reference.h"
#include "reference/formats.h"
#include "reference/print_as_capture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

std::uint64_t setting(const char* name, std::uint64_t fallback) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? std::strtoull(value, nullptr, 0) : fallback;
}

const checked_size sizes[] = {
    native_size(float_size::f),
    native_size(float_size::d),
    native_size(float_size::ld),
};

struct oracle_run {
    const checked_size* size;
    size_t class_index;
};

void PrintTo(const oracle_run& run, std::ostream* os) {
    *os << selector_of(run.size->size) << ' ' << case_classes[run.class_index].name;
}

class oracle : public testing::TestWithParam<oracle_run> {};

TEST_P(oracle, print_as_matches_the_exact_reference) {
    const checked_size& size = *GetParam().size;
    const char* const selector = selector_of(size.size);
    const case_class& cls = case_classes[GetParam().class_index];
    const std::uint64_t seed = setting("FPSTORED_ORACLE_SEED", 20261220);
    const std::uint64_t count =
        cases_in_class(setting("FPSTORED_ORACLE_COUNT", 1000000), GetParam().class_index);
    case_stream make(size, GetParam().class_index, seed);

    constexpr int failures_shown = 5;
    int failures = 0;
    std::uint64_t checked = 0;
    std::uint64_t tiny_without_erange = 0;
    std::uint64_t latitude_taken = 0;
    const auto started = std::chrono::steady_clock::now();
    for (; checked < count && failures < failures_shown; ++checked) {
        const std::string text = make.next();
        const expected_outcome expected = exact_outcome(size, text);
        const captured_outcome actual = captured_print_as(size.size, text);
        const verdict v = compared(expected, actual);
        if (v != verdict::mismatch) {
            tiny_without_erange += expected.note == "round_bit_dropped" ? 1 : 0;
            latitude_taken += v == verdict::latitude_taken ? 1 : 0;
            continue;
        }
        ADD_FAILURE() << cls.name << " case " << checked << ", size " << selector
                      << "\n  text:     \"" << shortened(text) << "\""
                      << "\n  expected: " << described(expected, size.size)
                      << "\n  actual:   " << described(actual.kind, actual.line, size.size)
                      << "\n  parsed:   reference " << exact_hex(size, text) << ", platform "
                      << stored_hex(size.size, text);
        ++failures;
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("oracle %s %s: %llu of %llu cases checked, %d mismatches, %llu tiny inexact "
                "without ERANGE, %llu within the latitude allowed (seed %llu, %.1f s)\n",
                selector, cls.name, static_cast<unsigned long long>(checked),
                static_cast<unsigned long long>(count), failures,
                static_cast<unsigned long long>(tiny_without_erange),
                static_cast<unsigned long long>(latitude_taken),
                static_cast<unsigned long long>(seed), seconds);
}

std::vector<oracle_run> all_runs() {
    std::vector<oracle_run> runs;
    for (const checked_size& size : sizes) {
        for (size_t c = 0; c < case_class_count; ++c) {
            runs.push_back({&size, c});
        }
    }
    return runs;
}

INSTANTIATE_TEST_SUITE_P(exact, oracle, testing::ValuesIn(all_runs()),
                         [](const testing::TestParamInfo<oracle_run>& info) {
                             return std::string(selector_of(info.param.size->size)) + "_" +
                                    case_classes[info.param.class_index].name;
                         });

} // namespace
