// SPDX-License-Identifier: MIT
#include "case_checker.h"

#include "print_as_capture.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>

// Runs each text through captured_print_as, compares the capture with the expectation and files
// the verdict in a tally keyed by size and class name. A tally starts at zero the first time its
// key is seen, and the totals and report lines are computed from the tallies on request. A verdict
// of latitude_taken passes like a match but is counted separately, both in the tally and under the
// expectation's note. The description of a mismatch stays until the next mismatch replaces it, so
// it means something only right after a false return.
bool case_checker::check(float_size size, const std::string& class_name,
                         const expectation& expected, const std::string& text) {
    const capture actual = captured_print_as(size, text);
    const verdict v = compared(expected, actual, size);
    tally& t = tallies_[{size, class_name}];
    ++t.checked;
    t.latitude_taken += v == verdict::latitude_taken ? 1 : 0;
    if (expected.note) {
        auto& counts = t.notes[rule_name(*expected.note)];
        ++counts.first;
        counts.second += v == verdict::latitude_taken ? 1 : 0;
    }
    if (v != verdict::mismatch) {
        return true;
    }
    ++t.mismatches;
    // checked has already been incremented, so the case number counts from 1 within this size and
    // class, not over the whole run.
    mismatch_ =
        class_name + " case " + std::to_string(t.checked) + ", size " + selector_of(size) +
        "\n  text:     \"" + shortened(text) + "\"\n  expected: " + described(expected, size) +
        "\n  actual:   " + described(actual, size) + "\n  stored:   " + stored_hex(size, text);
    return false;
}

std::uint64_t case_checker::checked() const {
    std::uint64_t n = 0;
    for (const auto& entry : tallies_) {
        n += entry.second.checked;
    }
    return n;
}

std::uint64_t case_checker::mismatches() const {
    std::uint64_t n = 0;
    for (const auto& entry : tallies_) {
        n += entry.second.mismatches;
    }
    return n;
}

std::vector<std::string> case_checker::report(const std::string& context) const {
    std::vector<std::string> lines;
    for (const auto& [key, t] : tallies_) {
        std::string line = std::string("cases ") + selector_of(key.first) + " " + key.second +
                           ": " + std::to_string(t.checked) + " checked, " +
                           std::to_string(t.mismatches) + " mismatches, " +
                           std::to_string(t.latitude_taken) + " within the latitude allowed";
        // Notes come out in the order of their names, since the map sorts them; the latitude part
        // is left out when its count is zero.
        for (const auto& [note, counts] : t.notes) {
            line += ", " + note + " " + std::to_string(counts.first);
            if (counts.second != 0) {
                line += " (" + std::to_string(counts.second) + " took its latitude)";
            }
        }
        if (!context.empty()) {
            line += " (" + context + ")";
        }
        lines.push_back(line);
    }
    return lines;
}

std::string stored_hex(float_size size, const std::string& text) {
    char buffer[64];
    switch (size) {
    case float_size::f:
        // A variadic call takes a float as a double; the widening is exact, so the digits are
        // still those of the stored float: 0.1 reads as 0x1.99999ap-4 with glibc.
        std::snprintf(buffer, sizeof buffer, "%a",
                      static_cast<double>(std::strtof(text.c_str(), nullptr)));
        break;
    case float_size::d:
        std::snprintf(buffer, sizeof buffer, "%a", std::strtod(text.c_str(), nullptr));
        break;
    case float_size::ld:
        std::snprintf(buffer, sizeof buffer, "%La", std::strtold(text.c_str(), nullptr));
        break;
    }
    return buffer;
}

std::string shortened(const std::string& text) {
    // The cut is made before escaping, so it never splits an escape: 200 bytes become the first
    // 60, "...(200 chars)..." and the last 40.
    std::string shown = text.size() <= 120
                            ? text
                            : text.substr(0, 60) + "...(" + std::to_string(text.size()) +
                                  " chars)..." + text.substr(text.size() - 40);
    std::string escaped;
    for (const char c : shown) {
        // isprint is undefined for a negative char other than EOF, hence the cast.
        if (std::isprint(static_cast<unsigned char>(c)) != 0) {
            escaped += c;
        } else {
            char code[8];
            std::snprintf(code, sizeof code, "\\x%02x", static_cast<unsigned char>(c));
            escaped += code;
        }
    }
    return escaped;
}
