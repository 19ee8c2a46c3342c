// SPDX-License-Identifier: MIT
// Number texts with the line each size must write for them, or the failure they must raise.
// The library test and the command-line test run through this table, and the exact reference
// checks it for every target.
#ifndef FPSTORED_TESTS_SUPPORT_DISPLAY_CASES_H
#define FPSTORED_TESTS_SUPPORT_DISPLAY_CASES_H

#include "formats.h"
#include "vocabulary.h"

#include <ostream>
#include <string>
#include <utility>
#include <vector>

// Another outcome for a row, where a C library's rule or fault gives one.
struct library_outcome {
    std::string library; // a library's name (formats.h)
    print_outcome result;
};

struct display_case {
    std::string text;
    float_size size;
    // What x86-64 Linux gives: a line written (for ld, where long double has a 64-bit
    // significand) or a failure.
    print_outcome result;
    // For ld, the lines where long double has another format, by the format's name, where they
    // differ.
    std::vector<std::pair<std::string, std::string>> ld_lines = {};
    // The outcomes of the libraries whose rules or faults give another one.
    std::vector<library_outcome> library_outcomes = {};
};

inline void PrintTo(const display_case& c, std::ostream* os) {
    *os << '"' << c.text << "\" " << selector_of(c.size);
}

// What a build whose size is stored as `own` must give for c: the library's own outcome where
// the row has one, else c's, with the line of the format where long double has another one.
inline print_outcome expected_on(const display_case& c, const checked_size& own) {
    for (const library_outcome& o : c.library_outcomes) {
        if (o.library == own.library.name) {
            return o.result;
        }
    }
    for (const auto& [format, line] : c.ld_lines) {
        if (c.size == float_size::ld && format == own.format.name) {
            return {c.result.kind, line};
        }
    }
    return c.result;
}

inline const std::vector<display_case>& display_cases() {
    using fs = float_size;
    static const std::vector<display_case> cases = {
        // Representation error of ordinary numbers, in every size.
        {"0.1", fs::f, {outcome::line, "0.10000000149"}},
        {"0.1", fs::d, {outcome::line, "0.1000000000000000056"}},
        {"0.1",
         fs::ld,
         {outcome::line, "0.10000000000000000000136"},
         {{"binary128", "0.10000000000000000000000"},
          {"double-double", "0.10000000000000000000000"},
          {"binary64", "0.10000000000000000555112"}}},
        {"-0.1", fs::f, {outcome::line, "-0.10000000149"}},
        {"0.3", fs::f, {outcome::line, "0.30000001192"}},
        {"0.3", fs::d, {outcome::line, "0.2999999999999999889"}},
        {"0.3",
         fs::ld,
         {outcome::line, "0.30000000000000000001084"},
         {{"binary128", "0.30000000000000000000000"},
          {"double-double", "0.30000000000000000000000"},
          {"binary64", "0.29999999999999998889777"}}},
        {"3.14159265358979323846", fs::f, {outcome::line, "3.14159274101"}},
        {"3.14159265358979323846", fs::d, {outcome::line, "3.1415926535897931160"}},
        {"3.14159265358979323846",
         fs::ld,
         {outcome::line, "3.14159265358979323851281"},
         {{"binary128", "3.14159265358979323846000"},
          {"double-double", "3.14159265358979323846000"},
          {"binary64", "3.14159265358979311599796"}}},
        // Integers: a tie between two floats goes to the even one.
        {"16777217", fs::f, {outcome::line, "16777216.00000000000"}},
        {"16777217", fs::d, {outcome::line, "16777217.0000000000000000000"}},
        {"123456789", fs::f, {outcome::line, "123456792.00000000000"}},
        {"1e20", fs::f, {outcome::line, "100000002004087734272.00000000000"}},
        {"1e20", fs::d, {outcome::line, "100000000000000000000.0000000000000000000"}},
        {"1", fs::f, {outcome::line, "1.00000000000"}},
        {"1", fs::ld, {outcome::line, "1.00000000000000000000000"}},
        // Small values keep only the digits the fixed count leaves; a cut on a tie goes even.
        {"2e-7", fs::f, {outcome::line, "0.00000020000"}},
        {"0.000244140625", fs::f, {outcome::line, "0.00024414062"}},
        {"0.000732421875", fs::f, {outcome::line, "0.00073242188"}},
        {"1e-50", fs::d, {outcome::line, "0.0000000000000000000"}},
        {"-1e-50", fs::d, {outcome::line, "-0.0000000000000000000"}},
        {"-0", fs::f, {outcome::line, "-0.00000000000"}},
        // Range: overflow and underflow fail; the largest values are written in full.
        {"1e-50", fs::f, {outcome::out_of_range, ""}},
        {"1e39", fs::f, {outcome::out_of_range, ""}},
        {"1e39",
         fs::d,
         {outcome::line, "999999999999999939709166371603178586112.0000000000000000000"}},
        {"3.4028235e38",
         fs::f,
         {outcome::line, "340282346638528859811704183484516925440.00000000000"}},
        {"1e309", fs::d, {outcome::out_of_range, ""}},
        {"1e4933", fs::ld, {outcome::out_of_range, ""}},
        {"1e-400", fs::d, {outcome::out_of_range, ""}},
        {"1e-5000", fs::ld, {outcome::out_of_range, ""}},
        // An exact subnormal is no error; an inexact one is out of range.
        {"0x1p-149", fs::f, {outcome::line, "0.00000000000"}},
        {"1e-45",
         fs::f,
         {outcome::out_of_range, ""},
         {},
         {{"musl", {outcome::line, "0.00000000000"}}}},
        // Just below the smallest normal float, rounding up to it: tiny only where tininess is
        // decided before rounding, and reported there only by glibc.
        {"0x1.fffffffp-127",
         fs::f,
         {outcome::line, "0.00000000000"},
         {},
         {{"glibc-before-rounding", {outcome::out_of_range, ""}}}},
        // A little above the tie between the two smallest subnormal floats: tiny and inexact, but
        // not reported where a library reports a tiny hexadecimal result only at or below the
        // smallest subnormal (mingw-w64) or only when it is zero (musl).
        {"0x1.8000001p-149",
         fs::f,
         {outcome::out_of_range, ""},
         {},
         {{"mingw-w64", {outcome::line, "0.00000000000"}},
          {"musl", {outcome::line, "0.00000000000"}}}},
        // Rounding up to the subnormal power of two 2^-130: reported but where the carry hides it.
        {"7.34683969e-40",
         fs::f,
         {outcome::out_of_range, ""},
         {},
         {{"musl", {outcome::line, "0.00000000000"}}}},
        // Beyond the largest float, but not far beyond: musl's hexadecimal reading writes inf.
        {"0x1p130", fs::f, {outcome::out_of_range, ""}, {}, {{"musl", {outcome::line, "inf"}}}},
        // Just above the tie between 1 and the next float: a float read through double rounds
        // twice and lands on 1.
        {"1.000000059604644775390625000000001", fs::f, {outcome::line, "1.00000011921"}},
        // Other input forms the conversion accepts.
        {"0x1p-2", fs::f, {outcome::line, "0.25000000000"}},
        {"0x1.8p1", fs::d, {outcome::line, "3.0000000000000000000"}},
        {"0x1.8p1", fs::ld, {outcome::line, "3.00000000000000000000000"}},
        {"  2.5xyz", fs::f, {outcome::line, "2.50000000000"}},
        {"\t\n+7e0", fs::d, {outcome::line, "7.0000000000000000000"}},
        {"1,5", fs::f, {outcome::line, "1.00000000000"}},
        {"1e", fs::f, {outcome::line, "1.00000000000"}},
        {".5", fs::f, {outcome::line, "0.50000000000"}},
        {"inf", fs::f, {outcome::line, "inf"}},
        {"-inf", fs::d, {outcome::line, "-inf"}},
        {"Infinity", fs::ld, {outcome::line, "inf"}},
        {"nan", fs::f, {outcome::line, "nan"}},
        {"NaN", fs::ld, {outcome::line, "nan"}},
        {"-nan",
         fs::d,
         {outcome::line, "-nan"},
         {},
         {{"mingw-w64", {outcome::line, "nan"}}, {"musl", {outcome::line, "nan"}}}},
        // Nothing convertible at the start.
        {"abc", fs::f, {outcome::invalid, ""}},
        {"abc", fs::d, {outcome::invalid, ""}},
        {"abc", fs::ld, {outcome::invalid, ""}},
        {"", fs::f, {outcome::invalid, ""}},
        {"", fs::ld, {outcome::invalid, ""}},
        {"d", fs::f, {outcome::invalid, ""}},
        {"--help", fs::f, {outcome::invalid, ""}},
        {"-", fs::d, {outcome::invalid, ""}},
        {".", fs::d, {outcome::invalid, ""}},
        {" ", fs::f, {outcome::invalid, ""}},
    };
    return cases;
}

#endif
