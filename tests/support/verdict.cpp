// SPDX-License-Identifier: MIT
#include "verdict.h"

bool clean_failure(const capture& c, float_size size) {
    // rfind with position 0 tests for a prefix: for size f, "stof: no conversion" passes and
    // "stod" does not.
    return c.result.kind != outcome::line && c.message.rfind(conversion_of(size), 0) == 0 &&
           c.written.empty();
}

capture capture_of(const print_outcome& o, float_size size) {
    capture c;
    c.result.kind = o.kind;
    if (o.kind == outcome::line) {
        c.result.line = o.line;
        c.written = o.line + "\n";
    } else {
        // The bare conversion name is enough to pass clean_failure, so a capture made from an
        // expected failure compares as the same.
        c.message = conversion_of(size);
    }
    return c;
}

verdict compared(const expectation& expected, const capture& actual, float_size size) {
    const print_outcome& wanted = expected.result;
    if (actual.result.kind == outcome::line) {
        // The bytes written are compared, not result.line: if "1.5" is wanted, only "1.5\n"
        // matches, and a missing line end or extra output is a mismatch.
        if (wanted.kind == outcome::line && actual.written == wanted.line + "\n") {
            return verdict::same;
        }
        // An empty alternative_line means there is none; without this test, a lone line end would
        // count as latitude.
        if (!expected.alternative_line.empty() &&
            actual.written == expected.alternative_line + "\n") {
            return verdict::latitude_taken;
        }
        return verdict::mismatch;
    }
    // This comes before the kinds are compared, so a failure of the right kind that also wrote
    // output, or named another conversion, is still a mismatch.
    if (!clean_failure(actual, size)) {
        return verdict::mismatch;
    }
    if (actual.result.kind == wanted.kind) {
        return verdict::same;
    }
    // With a line wanted and this latitude set, out_of_range is accepted while invalid remains a
    // mismatch.
    if (expected.may_be_out_of_range && actual.result.kind == outcome::out_of_range) {
        return verdict::latitude_taken;
    }
    return verdict::mismatch;
}

namespace {

// Meant for the two failures, since outcome::line has an empty exception name; out_of_range in
// size d gives "out_of_range(stod)".
std::string failure_named(outcome kind, float_size size) {
    return std::string(facts_of(kind).exception) + "(" + conversion_of(size) + ")";
}

} // namespace

std::string described(const expectation& expected, float_size size) {
    const print_outcome& wanted = expected.result;
    std::string s = wanted.kind == outcome::line ? "line \"" + wanted.line + "\""
                                                 : failure_named(wanted.kind, size);
    if (expected.may_be_out_of_range) {
        s += " or " + failure_named(outcome::out_of_range, size);
    }
    if (!expected.alternative_line.empty()) {
        s += " or line \"" + expected.alternative_line + "\"";
    }
    if (expected.note) {
        s += std::string(" (") + rule_name(*expected.note) + ")";
    }
    return s;
}

std::string described(const capture& actual, float_size size) {
    if (actual.result.kind == outcome::line) {
        const std::string& w = actual.written;
        // The first line end must also be the last character, so "a\n" is one line, while "a" and
        // "a\nb\n" are quoted whole below. The empty check has to come first because back() needs
        // a character.
        if (!w.empty() && w.back() == '\n' && w.find('\n') == w.size() - 1) {
            return "line \"" + w.substr(0, w.size() - 1) + "\"";
        }
        return "wrote \"" + w + "\", not one line";
    }
    std::string s = failure_named(actual.result.kind, size);
    // The message is added only when it lacks the conversion's prefix, so a clean failure reads
    // just as the expected one does.
    if (actual.message.rfind(conversion_of(size), 0) != 0) {
        s += " with the message \"" + actual.message + "\"";
    }
    if (!actual.written.empty()) {
        s += " after writing \"" + actual.written + "\"";
    }
    return s;
}
