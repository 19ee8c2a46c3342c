// SPDX-License-Identifier: MIT
// The words every test uses: the three sizes with what the tool promises for each of them, and
// the outcomes a call of print_as can have, with the names they go by in reports and case files.
#ifndef FPSTORED_TESTS_SUPPORT_VOCABULARY_H
#define FPSTORED_TESTS_SUPPORT_VOCABULARY_H

#include "messages.h"
#include "typed_display.h"

#include <cstddef>
#include <ostream>
#include <string>
#include <utility>

// The tables of facts below hold one row per value of their key, in any order: row_with finds
// the row of a value, and key_named the value whose row has a name.
template <typename Row, size_t N, typename Key>
const Row& row_with(const Row (&table)[N], Key Row::*key, Key value) {
    for (const Row& row : table) {
        if (row.*key == value) {
            return row;
        }
    }
    return table[0]; // not reached: every value has its row
}

template <typename Row, size_t N, typename Key>
bool key_named(const Row (&table)[N], Key Row::*key, const char* Row::*name,
               const std::string& text, Key* value) {
    for (const Row& row : table) {
        if (text == row.*name) {
            *value = row.*key;
            return true;
        }
    }
    return false;
}

// One size as the tool's user sees it: the selector that chooses it, the conversion that names
// its failures, and the digits written after the point (on every platform).
struct size_facts {
    float_size size;
    const char* selector;
    const char* conversion;
    int digits_after_point;
};

// From the command's description (cmake/command.json).
inline constexpr size_facts every_size[] = {
#define COMMAND_SIZE(selector, type, conversion, call, digits)                                     \
    {float_size::selector, #selector, #conversion, digits},
#include "command_sizes.def"
#undef COMMAND_SIZE
};

inline const size_facts& facts_of(float_size size) {
    return row_with(every_size, &size_facts::size, size);
}

inline const char* selector_of(float_size size) {
    return facts_of(size).selector;
}

inline const char* conversion_of(float_size size) {
    return facts_of(size).conversion;
}

inline int digits_after_point_of(float_size size) {
    return facts_of(size).digits_after_point;
}

// The size chosen by selector ("f", "d" or "ld"); false for any other text.
inline bool size_named(const std::string& selector, float_size* size) {
    return key_named(every_size, &size_facts::size, &size_facts::selector, selector, size);
}

// How a call of print_as ends: a line written, or one of the two failures.
enum class outcome { line, invalid, out_of_range };

struct outcome_facts {
    outcome kind;
    const char* name;      // in case files and reports
    const char* exception; // the standard exception that carries a failure
};

inline constexpr outcome_facts every_outcome[] = {
    {outcome::line, "line", ""},
    {outcome::invalid, "invalid", "invalid_argument"},
    {outcome::out_of_range, "out_of_range", "out_of_range"},
};

inline const outcome_facts& facts_of(outcome kind) {
    return row_with(every_outcome, &outcome_facts::kind, kind);
}

inline const char* outcome_name(outcome kind) {
    return facts_of(kind).name;
}

// For GoogleTest's messages.
inline void PrintTo(outcome kind, std::ostream* os) {
    *os << outcome_name(kind);
}

// What print_as gives for a text: the line it writes, without its line end, or a failure. The one
// type of an outcome: the display table, the probes, the exact reference's expectation, the
// capture of a call and the verdict all speak of it.
struct print_outcome {
    outcome kind = outcome::line;
    std::string line; // when kind is outcome::line

    print_outcome() = default;
    print_outcome(outcome k, std::string l) : kind(k), line(std::move(l)) {}

    bool operator==(const print_outcome& other) const {
        return kind == other.kind && line == other.line;
    }
    bool operator!=(const print_outcome& other) const {
        return !(*this == other);
    }
};

// The tool's message on standard error, without its line end, when print_as fails so for size.
inline std::string failure_message(outcome kind, float_size size) {
    const conversion_message& words =
        kind == outcome::invalid ? messages::invalid : messages::out_of_range;
    return words.before + std::string(conversion_of(size)) + words.after;
}

// The outcome with this name; false for any other text.
inline bool outcome_named(const std::string& name, outcome* kind) {
    return key_named(every_outcome, &outcome_facts::kind, &outcome_facts::name, name, kind);
}

#endif
