// SPDX-License-Identifier: MIT
// Checks the description of this build's target (cmake/platforms.json, as support/targets.cpp
// reads it) against the machine the tests run on, its C library's probes (support/formats.cpp)
// included: a build for a platform that is described wrongly, or not at all, says here which fact
// is wrong, before the cases that rest on it fail by the thousand.
#include "print_as_capture.h"
#include "targets.h"
#include "verdict.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>

namespace {

TEST(target_description, names_this_build) {
    target_description t;
    EXPECT_TRUE(target_named(own_target_name(), &t))
        << "no description of the target '" << own_target_name()
        << "' in cmake/platforms.json: the tests know neither its long double nor its C "
           "library, and allow either outcome for a tiny inexact value";
}

template <typename T>
T converted(const std::string& text);
template <>
float converted<float>(const std::string& text) {
    return std::strtof(text.c_str(), nullptr);
}
template <>
double converted<double>(const std::string& text) {
    return std::strtod(text.c_str(), nullptr);
}
template <>
long double converted<long double>(const std::string& text) {
    return std::strtold(text.c_str(), nullptr);
}

// The size's format in the description is T's, with T's largest finite value.
template <typename T>
void expect_format(float_size size) {
    const number_format described = own_size(size).format;
    const number_format here = format_of<T>();
    EXPECT_TRUE(same_format(described, here))
        << own_target_name() << " says " << selector_of(size) << " is " << described.name << " ("
        << described.precision << ":" << described.min_exponent << ":" << described.max_exponent
        << "), but here it is " << here.precision << ":" << here.min_exponent << ":"
        << here.max_exponent;
    EXPECT_EQ(converted<T>(largest_finite_hex(described)), std::numeric_limits<T>::max())
        << own_target_name() << " says the largest finite " << selector_of(size) << " is "
        << largest_finite_hex(described);
    EXPECT_EQ(static_cast<size_t>(own_target().stored(size).size_of), sizeof(T))
        << own_target_name() << " says sizeof " << selector_of(size) << " is "
        << own_target().stored(size).size_of;
}

TEST(target_description, has_the_byte_order_of_this_build) {
    const std::uint16_t one = 1;
    unsigned char first = 0;
    std::memcpy(&first, &one, 1);
    EXPECT_EQ(own_target().byte_order, first == 1 ? "little" : "big")
        << own_target_name() << " says its byte order is " << own_target().byte_order;
}

TEST(target_description, has_the_formats_of_this_build) {
    expect_format<float>(float_size::f);
    expect_format<double>(float_size::d);
    expect_format<long double>(float_size::ld);
}

TEST(target_description, has_a_probe_for_every_rule_of_its_c_library) {
    const c_library& library = own_size(float_size::f).library;
    for (const library_rule rule : rules_of(library)) {
        bool probed = false;
        for (const library_probe& p : library.probes) {
            probed = probed || p.rule == rule;
        }
        EXPECT_TRUE(probed) << library.name << " has the rule " << rule_name(rule)
                            << ", but no probe in tests/support/formats.cpp tells it apart";
    }
}

// Each probe through print_as here: the library's rules and faults as the target really has them.
TEST(target_description, its_c_library_gives_each_probe_its_outcome) {
    const c_library& library = own_size(float_size::f).library;
    if (rules_of(library).empty()) {
        GTEST_SKIP() << library.name << " has no rule to probe";
    }
    for (const library_probe& p : library.probes) {
        expectation expected;
        expected.result = p.result;
        const capture got = captured_print_as(p.size, p.text);
        EXPECT_EQ(compared(expected, got, p.size), verdict::same)
            << own_target_name() << " says " << library.name << " has the rule "
            << rule_name(p.rule) << ", shown by " << p.text.substr(0, 60)
            << (p.text.size() > 60 ? "..." : "") << " " << selector_of(p.size) << ": "
            << described(expected, p.size) << ", but here it is " << described(got, p.size);
    }
}

// The line end of a text stream, as the tool's output gets it: written to a file in text mode
// and read back as bytes.
TEST(target_description, has_the_line_end_of_this_build) {
    const std::string file = testing::TempDir() + "fpstored_line_end.txt";
    {
        std::ofstream out(file);
        out << "x" << std::endl;
    }
    std::ifstream in(file, std::ios::binary);
    const std::string written((std::istreambuf_iterator<char>(in)),
                              std::istreambuf_iterator<char>());
    in.close();
    std::remove(file.c_str());
    EXPECT_EQ(written, "x" + own_target().line_end)
        << own_target_name() << " says its line end is "
        << testing::PrintToString(own_target().line_end) << ", but a text stream here writes "
        << testing::PrintToString(written.substr(1));
}

} // namespace
