// SPDX-License-Identifier: MIT
#include "number_syntax.h"

namespace {

bool is_digit(char c, bool hex) {
    const bool decimal = c >= '0' && c <= '9';
    return decimal || (hex && ((c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')));
}

char lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The run of digits of text from at.
std::string_view digits_at(std::string_view text, std::size_t at, bool hex) {
    std::size_t end = at;
    while (end < text.size() && is_digit(text[end], hex)) {
        ++end;
    }
    return text.substr(at, end - at);
}

// Whether text holds word at `at`, in any case.
bool word_at(std::string_view text, std::size_t at, std::string_view word) {
    if (text.size() - at < word.size()) {
        return false;
    }
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (lower(text[at + i]) != word[i]) {
            return false;
        }
    }
    return true;
}

// "nan", and the parenthesised n-char-sequence after it when it is closed.
std::size_t nan_end(std::string_view text, std::size_t at) {
    std::size_t i = at + 3;
    if (i < text.size() && text[i] == '(') {
        std::size_t j = i + 1;
        while (j < text.size() &&
               (is_digit(text[j], false) || (lower(text[j]) >= 'a' && lower(text[j]) <= 'z') ||
                text[j] == '_')) {
            ++j;
        }
        if (j < text.size() && text[j] == ')') {
            return j + 1;
        }
    }
    return i;
}

// The digits, the point and the exponent of a decimal or hexadecimal number from at; false when
// no digit stands before or after the point.
bool read_digits(std::string_view text, std::size_t at, bool hex, subject_sequence* n) {
    n->whole = digits_at(text, at, hex);
    std::size_t i = at + n->whole.size();
    if (i < text.size() && text[i] == '.') {
        n->fraction = digits_at(text, i + 1, hex);
        if (!n->whole.empty() || !n->fraction.empty()) {
            i += 1 + n->fraction.size();
        }
    }
    if (n->whole.empty() && n->fraction.empty()) {
        return false;
    }
    n->end = i;
    // An exponent letter counts only with a digit after it (and its sign).
    if (i < text.size() && lower(text[i]) == (hex ? 'p' : 'e')) {
        std::size_t j = i + 1;
        const char sign = j < text.size() && (text[j] == '+' || text[j] == '-') ? text[j] : '\0';
        j += sign != '\0' ? 1 : 0;
        const std::string_view exponent = digits_at(text, j, false);
        if (!exponent.empty()) {
            n->exponent_sign = sign;
            n->exponent = exponent;
            n->end = j + exponent.size();
        }
    }
    return true;
}

} // namespace

bool is_c_blank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

subject_sequence read_number(std::string_view text) {
    subject_sequence n;
    while (n.blanks < text.size() && is_c_blank(text[n.blanks])) {
        ++n.blanks;
    }
    std::size_t i = n.blanks;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        n.sign = text[i++];
    }
    n.hex_prefix = i + 1 < text.size() && text[i] == '0' && lower(text[i + 1]) == 'x';
    if (word_at(text, i, "inf")) {
        n.kind = number_kind::infinity;
        n.end = i + (word_at(text, i, "infinity") ? 8 : 3);
    } else if (word_at(text, i, "nan")) {
        n.kind = number_kind::nan;
        n.end = nan_end(text, i);
    } else if (n.hex_prefix && read_digits(text, i + 2, true, &n)) {
        n.kind = number_kind::hexadecimal;
    } else if (read_digits(text, i, false, &n)) {
        n.kind = number_kind::decimal; // "0x" with no digit after it is this number 0
    } else {
        n = subject_sequence{n.blanks, n.sign, n.hex_prefix};
    }
    return n;
}
