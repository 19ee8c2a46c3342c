// SPDX-License-Identifier: MIT
#include "counts.h"

#include <cstdio>
#include <cstdlib>
#include <limits>

// Reads counts and seeds digit by digit, refusing a number before it can pass its bound. The
// caller's value is written only on success. The two readers that exit give or_exit their range
// and its wording, and it turns a refusal into a message and exit status 2.
bool decimal_count(const std::string& text, std::uint64_t least, std::uint64_t most,
                   std::uint64_t* value) {
    if (text.empty() || (text.size() > 1 && text[0] == '0')) {
        return false; // a leading zero reads as octal elsewhere: not taken as a count at all
    }
    std::uint64_t v = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return false;
        }
        const auto digit = static_cast<std::uint64_t>(c - '0');
        // Testing before multiplying keeps v * 10 + digit from wrapping. With most 100000000 and v
        // 10000000, a digit 0 passes (10000000 is not above 10000000), but a 1 fails, as 99999999
        // / 10 is 9999999.
        if (v > (most - digit) / 10) {
            return false; // beyond most, and perhaps beyond 64 bits
        }
        v = v * 10 + digit;
    }
    if (v < least) {
        return false;
    }
    *value = v;
    return true;
}

namespace {

std::uint64_t or_exit(const std::string& name, const std::string& text, std::uint64_t least,
                      std::uint64_t most, const char* what) {
    std::uint64_t value = 0;
    if (!decimal_count(text, least, most, &value)) {
        std::fprintf(
            stderr,
            "%s is \"%s\": it must be %s, written in decimal digits without a leading zero\n",
            name.c_str(), text.c_str(), what);
        std::exit(2);
    }
    return value;
}

} // namespace

std::uint64_t count_or_exit(const std::string& name, const std::string& text) {
    // The message spells the bound out, so it must change together with most_cases_per_size.
    return or_exit(name, text, 1, most_cases_per_size, "a count from 1 to 100000000");
}

std::uint64_t seed_or_exit(const std::string& name, const std::string& text) {
    return or_exit(name, text, 0, std::numeric_limits<std::uint64_t>::max(),
                   "a seed from 0 to 18446744073709551615");
}
