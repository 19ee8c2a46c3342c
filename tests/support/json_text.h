// SPDX-License-Identifier: MIT
// Texts written as JSON strings, for the programs that hand cases to tests run from elsewhere
// (the browser test of the page).
#ifndef FPSTORED_TESTS_SUPPORT_JSON_TEXT_H
#define FPSTORED_TESTS_SUPPORT_JSON_TEXT_H

#include <cstdio>
#include <string>

// A JSON string; false when text has a byte outside ASCII, which would not survive as itself.
inline bool json_string(const std::string& text, std::string* json) {
    *json = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x80) {
            return false;
        }
        if (c == '"' || c == '\\') {
            *json += '\\';
            *json += c;
        } else if (byte < 0x20 || byte == 0x7f) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
            *json += escaped;
        } else {
            *json += c;
        }
    }
    *json += '"';
    return true;
}

#endif
