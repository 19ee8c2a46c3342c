// SPDX-License-Identifier: MIT
#include "case_file.h"

#include "counts.h"

#include <cstdio>
#include <cstdlib>
#include <limits>
#include <sstream>

namespace {

// Writes and reads the header line and the case lines of a case file, each parser taking back what
// its writer makes. Fields are split at whitespace, so the text, which may hold blanks, comes last
// and quoted, and an absent result line or note is written as "-" to keep its place. A parser
// stops at the first field it refuses and may have filled part of the record by then, so the
// record is to be used only after it returns true.
const char* const magic = "fpstored-cases";

int hex_value(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// The quoted text at the start of s: its bytes, and the length of the quoted form.
bool unquoted(const std::string& s, std::string* text, size_t* length) {
    // The length includes both quotes, so the caller can tell whether anything follows the closing
    // one; text that ends before a closing quote is refused.
    if (s.empty() || s[0] != '"') {
        return false;
    }
    text->clear();
    for (size_t i = 1; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '"') {
            *length = i + 1;
            return true;
        }
        if (c != '\\') {
            text->push_back(c);
            continue;
        }
        if (i + 1 >= s.size()) {
            return false;
        }
        const char next = s[++i];
        if (next == '"' || next == '\\') {
            text->push_back(next);
        } else if (next == 'x' && i + 2 < s.size() && hex_value(s[i + 1]) >= 0 &&
                   hex_value(s[i + 2]) >= 0) {
            // Both digits were checked to exist and be hexadecimal: \x41 gives 4 * 16 + 1 = 65,
            // the letter A. The step of 2 then leaves i on the last digit, and the loop moves past
            // it.
            text->push_back(static_cast<char>(hex_value(s[i + 1]) * 16 + hex_value(s[i + 2])));
            i += 2;
        } else {
            return false;
        }
    }
    return false;
}

} // namespace

std::string quoted(const std::string& text) {
    std::string q = "\"";
    for (const char c : text) {
        // Where char is signed, a byte from 0x80 up would be negative and print as more than two
        // hexadecimal digits, which code has no room for.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            q += '\\';
            q += c;
        } else if (byte >= 0x20 && byte < 0x7f) {
            q += c;
        } else {
            char code[5];
            std::snprintf(code, sizeof code, "\\x%02x", byte);
            q += code;
        }
    }
    return q + "\"";
}

// The names are written unquoted, so a size, format or library with whitespace in it would be cut
// there on reading.
std::string header_line(const case_file_header& h) {
    return std::string(magic) + " count=" + std::to_string(h.count) +
           " seed=" + std::to_string(h.seed) + " size=" + h.size + " format=" + h.format +
           " library=" + h.library;
}

bool parse_header_line(const std::string& line, case_file_header* h) {
    std::istringstream in(line);
    std::string word;
    if (!(in >> word) || word != magic) {
        return false;
    }
    int fields = 0;
    while (in >> word) {
        // A word without '=' is taken as a key with an empty value, which decimal_count refuses
        // for count and seed.
        const size_t eq = word.find('=');
        const std::string key = word.substr(0, eq);
        const std::string value = eq == std::string::npos ? "" : word.substr(eq + 1);
        if (key == "count") {
            if (!decimal_count(value, 1, most_cases_per_size, &h->count)) {
                return false;
            }
        } else if (key == "seed") {
            if (!decimal_count(value, 0, std::numeric_limits<std::uint64_t>::max(), &h->seed)) {
                return false;
            }
        } else if (key == "size") {
            h->size = value;
        } else if (key == "format") {
            h->format = value;
        } else if (key == "library") {
            h->library = value;
        } else {
            // Unknown keys are passed over without being counted, so a header may carry extra
            // fields.
            continue;
        }
        ++fields;
    }
    return fields == 5;
}

std::string case_line(const case_record& c) {
    const expectation& e = c.expected;
    // The field holds one latitude, and an alternative line takes precedence over
    // may_be_out_of_range.
    const std::string latitude = !e.alternative_line.empty() ? "or_line:" + e.alternative_line
                                 : e.may_be_out_of_range     ? "or_out_of_range"
                                                             : "only";
    return std::string(selector_of(c.size)) + ' ' + c.class_name + ' ' +
           outcome_name(e.result.kind) + ' ' + latitude + ' ' +
           (e.result.kind == outcome::line ? e.result.line : "-") + ' ' +
           (e.note ? rule_name(*e.note) : "-") + ' ' + quoted(c.text);
}

bool parse_case_line(const std::string& line, case_record* c, std::string* error) {
    std::istringstream in(line);
    std::string selector;
    std::string kind;
    std::string latitude;
    expectation& e = c->expected;
    std::string note;
    if (!(in >> selector >> c->class_name >> kind >> latitude >> e.result.line >> note)) {
        *error = "fewer than seven fields";
        return false;
    }
    if (!size_named(selector, &c->size)) {
        *error = "unknown size '" + selector + "'";
        return false;
    }
    if (!outcome_named(kind, &e.result.kind)) {
        *error = "unknown outcome '" + kind + "'";
        return false;
    }
    const std::string alternative = "or_line:";
    e.may_be_out_of_range = latitude == "or_out_of_range";
    // The optional parts are cleared first, so a record reused from line to line keeps nothing of
    // the case before.
    e.alternative_line.clear();
    if (latitude.rfind(alternative, 0) == 0) {
        e.alternative_line = latitude.substr(alternative.size());
    } else if (latitude != "only" && !e.may_be_out_of_range) {
        *error = "unknown latitude '" + latitude + "'";
        return false;
    }
    // Here the field was only read to get past it: for an outcome other than a line, it holds the
    // "-" placeholder.
    if (e.result.kind != outcome::line) {
        e.result.line.clear();
    }
    e.note.reset();
    if (library_rule rule{}; note != "-") {
        if (!rule_named(note, &rule)) {
            *error = "unknown rule '" + note + "'";
            return false;
        }
        e.note = rule;
    }
    in >> std::ws;
    // tellg gives -1 once the stream has reached its end, so a line that stops after the note is
    // handled apart: rest becomes empty, and unquoted refuses it.
    const std::string rest = line.substr(in.eof() ? line.size() : static_cast<size_t>(in.tellg()));
    size_t length = 0;
    // The quoted form must reach the end of the line: "1" followed by even one blank has length 3
    // against a rest of 4, and is refused.
    if (!unquoted(rest, &c->text, &length) || length != rest.size()) {
        *error = "the text is not one quoted string";
        return false;
    }
    return true;
}
