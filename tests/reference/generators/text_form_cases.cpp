// SPDX-License-Identifier: MIT
// The makers of the classes of the text's form: hexadecimal numbers, blanks before and text after
// a number, and the words for infinity and NaN.
#include "generator.h"

#include <cctype>
#include <string>

// A hexadecimal text with a binary exponent anywhere in (and a little beyond) the range.
std::string case_stream::generator::hexadecimal() {
    static const char lower[] = "0123456789abcdef";
    static const char upper[] = "0123456789ABCDEF";
    const char* const set = coin() ? lower : upper;
    const int count = uniform(1, 40); // beyond musl's 29 significant digits too
    std::string digits;
    for (int i = 0; i < count; ++i) {
        digits += set[uniform(0, 15)];
    }
    if (coin()) {
        digits.insert(static_cast<size_t>(uniform(0, count)), ".");
    }
    const long low = min_exponent_ - p_ - 4L * count - 8;
    const long exponent = magnitude(low, max_exponent_ + 8, 130, 1100);
    return sign() + (coin() ? "0x" : "0X") + digits + (coin() ? "p" : "P") +
           std::to_string(exponent);
}

// Leading white space before, or trailing text after, a number.
std::string case_stream::generator::blanks_and_trailing_text() {
    static const char blanks[] = " \t\n\v\f\r";
    std::string prefix;
    for (int i = uniform(0, 3); i > 0; --i) {
        prefix += blanks[uniform(0, 5)];
    }
    // Trailing texts that leave the value of the number before them as it is (a hexadecimal
    // number here always ends in its exponent).
    static const char* const after_decimal[] = {"xyz", ",5", " 1", "e", "e+", "E-x", ".", "..5",
                                                "#",   "-3", "+1", "_", "f",  "ld",  "%", "e 5"};
    static const char* const after_hex[] = {"xyz", ",5", " 1", "#", "_",  "%",
                                            "-3",  "+1", "g",  "p", "P+", "ld"};
    const bool hex = uniform(0, 3) == 0;
    const std::string body = hex ? hexadecimal() : coin() ? random_decimal_of(20) : tie_at_cut();
    return prefix + body + (hex ? pick(after_hex) : pick(after_decimal));
}

// The words the conversions read for infinity and NaN, each letter in either case, with a
// sign or none, and text after them that the conversion leaves (or, "ity" after "inf",
// reads). Every library's NaN sign and spelling of infinity is shown here.
std::string case_stream::generator::words() {
    static const char* const word[] = {"inf", "infinity", "nan"};
    static const char* const after[] = {"",   "",  "",   "x",  "ity", "inite",
                                        " 1", "5", ".5", "e5", "_",   "%"};
    std::string w = pick(word);
    for (char& c : w) {
        if (coin()) {
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
    }
    return sign() + w + pick(after);
}
