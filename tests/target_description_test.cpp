// SPDX-License-Identifier: MIT
// Checks the description of this build's target (support/targets.cpp) against the machine the
// tests run on: a build for a platform that is described wrongly, or not at all, says here which
// fact is wrong, before the cases that rest on it fail by the thousand.
#include "support/targets.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <limits>
#include <string>

namespace {

TEST(target_description, names_this_build) {
    target_description t;
    EXPECT_TRUE(target_named(own_target_name(), &t))
        << "no description of the target '" << own_target_name()
        << "' in tests/support/targets.cpp: the tests know neither its long double nor its C "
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
}

TEST(target_description, has_the_formats_of_this_build) {
    expect_format<float>(float_size::f);
    expect_format<double>(float_size::d);
    expect_format<long double>(float_size::ld);
}

TEST(target_description, has_the_tininess_rule_of_this_c_library) {
    const underflow_rule& rule = own_size(float_size::f).library.underflow;
    if (rule.tiny_inexact_either_way) {
        GTEST_SKIP() << own_target().library << " has no rule for tininess to check";
    }
    // Just below the smallest normal float, and rounding up to it: tiny only before rounding.
    errno = 0;
    std::strtof("0x1.fffffffp-127", nullptr);
    const bool tiny_before_rounding = errno == ERANGE;
    EXPECT_EQ(rule.tiny_before_rounding, tiny_before_rounding)
        << own_target_name() << " says " << own_target().library << " decides tininess "
        << (rule.tiny_before_rounding ? "before" : "after") << " rounding, but here it is "
        << (tiny_before_rounding ? "before" : "after");
}

} // namespace
