// SPDX-License-Identifier: MIT
// The page's inspector, built into the page's module beside the command: what the C library makes
// of a text in one size, in one call. The text is read by strtof, strtod or strtold, as the
// command reads it; the value they return is taken apart (its class, sign and bytes), its
// neighbours found with nextafter, and each written exactly by the library's printf, which writes
// as many digits as it is asked for exactly. The page does the rest of the arithmetic.
#include "typed_display.h"

#include <algorithm>
#include <cerrno>
#include <cfenv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <utility>

namespace {

// What the last call wrote, for the page to read until the next one.
std::string answer;

// x in full: plain digits, no exponent, no trailing zeros after the point and no point for a
// whole number; inf, -inf or nan for those.
std::string exact_decimal(long double x, int precision) {
    if (std::isnan(x)) {
        return "nan";
    }
    if (std::isinf(x)) {
        return x < 0 ? "-inf" : "inf";
    }
    // x = m * 2^exponent with 0.5 <= |m| < 1, and m has `precision` bits at most: no digit is
    // needed past 2^(exponent - precision).
    int exponent = 0;
    std::frexp(x, &exponent);
    const int digits = x == 0 ? 0 : std::max(0, precision - exponent);
    std::string s(static_cast<size_t>(std::snprintf(nullptr, 0, "%.*Lf", digits, x)) + 1, '\0');
    s.resize(static_cast<size_t>(std::snprintf(s.data(), s.size(), "%.*Lf", digits, x)));
    if (s.find('.') != std::string::npos) {
        s.erase(s.find_last_not_of('0') + 1);
        if (s.back() == '.') {
            s.pop_back();
        }
    }
    return s;
}

// C99's hexadecimal form, which the library writes exact and normalised for every size.
std::string hex_form(long double x) {
    char s[64];
    std::snprintf(s, sizeof s, "%La", x);
    return s;
}

// The value's encoding, its most significant byte first, in hex digits.
template <typename T>
std::string encoding(T x) {
    unsigned char bytes[sizeof(T)];
    std::memcpy(bytes, &x, sizeof(T));
    static const char digits[] = "0123456789abcdef";
    std::string s;
    for (size_t i = sizeof(T); i-- > 0;) { // the module is little-endian
        s += digits[bytes[i] >> 4];
        s += digits[bytes[i] & 15];
    }
    return s;
}

// The answer: one field a line, as name=value.
template <size_t count>
void write_fields(const std::pair<const char*, std::string> (&fields)[count]) {
    answer.clear();
    for (const auto& [name, value] : fields) {
        answer += name;
        answer += '=';
        answer += value;
        answer += '\n';
    }
}

template <typename T>
const char* class_name(T x) {
    switch (std::fpclassify(x)) {
    case FP_NAN:
        return "nan";
    case FP_INFINITE:
        return "infinity";
    case FP_ZERO:
        return "zero";
    case FP_SUBNORMAL:
        return "subnormal";
    default:
        return "normal";
    }
}

// The facts the module gives, by the names and in the order of the inspection's record
// (cmake/inspection.json), each with _fact after it (class is a word of C++). A fact that the
// record adds or renames is one that inspect_as does not give until it does.
enum class module_fact {
#define INSPECTION_FACT(name) name##_fact,
#include "inspection_module_facts.def"
#undef INSPECTION_FACT
};

// The text read in the type by the C function its size's conversion calls (strtof, strtod or
// strtold), as the command's description names it.
template <typename T>
T read(const char* s, char** end);
#define COMMAND_SIZE(selector, type, conversion, call, digits)                                     \
    template <>                                                                                    \
    type read<type>(const char* s, char** end) {                                                   \
        return std::call(s, end);                                                                  \
    }
#include "command_sizes.def"
#undef COMMAND_SIZE

// brief: the value and its neighbours in full only where they are not finite (an infinity or a
// NaN), for an inspector that shows no more than its row: writing a value in full is most of an
// inspection's time, and what the row needs of them the page works out from the encoding.
template <typename T>
void inspect_as(const char* text, bool brief) {
    char* end = nullptr;
    errno = 0;
    const T x = read<T>(text, &end);
    const bool out_of_range = errno == ERANGE;
    const T infinity = std::numeric_limits<T>::infinity();
    const T before = std::nextafter(x, -infinity);
    const T after = std::nextafter(x, infinity);
    const int p = std::numeric_limits<T>::digits;
    const auto value_of = [&](module_fact fact) -> std::string {
        switch (fact) {
        case module_fact::length_fact:
            return std::to_string(end - text);
        case module_fact::erange_fact:
            return out_of_range ? "1" : "0";
        case module_fact::class_fact:
            return class_name(x);
        case module_fact::sign_fact:
            return std::signbit(x) ? "-" : "+";
        case module_fact::exact_fact:
            return brief && std::isfinite(x) ? "" : exact_decimal(x, p);
        case module_fact::hex_fact:
            return hex_form(x);
        case module_fact::bytes_fact:
            return encoding(x);
        case module_fact::prev_fact:
            return brief && std::isfinite(before) ? "" : exact_decimal(before, p);
        case module_fact::next_fact:
            return brief && std::isfinite(after) ? "" : exact_decimal(after, p);
        case module_fact::prev_hex_fact:
            return hex_form(before);
        case module_fact::next_hex_fact:
            return hex_form(after);
        }
        return "";
    };
    // One fact a line, each as name=value, by the names and in the order of the inspection's
    // record; the page reads them by name.
    const std::pair<const char*, std::string> fields[] = {
#define INSPECTION_FACT(name) {#name, value_of(module_fact::name##_fact)},
#include "inspection_module_facts.def"
#undef INSPECTION_FACT
    };
    write_fields(fields);
}

// The format of the size's type as numeric_limits and sizeof give it, in the names of the
// platforms' description, for the page to check against the description's.
template <typename T>
void limits_of(float_size size) {
    using limits = std::numeric_limits<T>;
    const std::pair<const char*, std::string> fields[] = {
        {"digits", std::to_string(digits_after_point(size))},
        {"precision", std::to_string(limits::digits)},
        {"min_exponent", std::to_string(limits::min_exponent)},
        {"max_exponent", std::to_string(limits::max_exponent)},
        {"sizeof", std::to_string(sizeof(T))},
    };
    write_fields(fields);
}

template <typename T>
void from_encoding(const char* hex) {
    unsigned char bytes[sizeof(T)] = {};
    for (size_t i = 0; i < sizeof(T) && hex[2 * i] != '\0' && hex[2 * i + 1] != '\0'; ++i) {
        const char pair[3] = {hex[2 * i], hex[2 * i + 1], '\0'};
        bytes[sizeof(T) - 1 - i] = static_cast<unsigned char>(std::strtoul(pair, nullptr, 16));
    }
    T x;
    std::memcpy(&x, bytes, sizeof(T));
    answer = hex_form(x);
}

// The operation of the page's section of arithmetic (0 add, 1 subtract, 2 multiply, 3 divide,
// 4 sqrt, 5 fma, 6 multiply-add, in the page's order) under the rounding mode (0 to nearest,
// 1 upward, 2 downward, 3 toward zero), as the page says each platform computes it: the mode set,
// the operands read by the size's conversion under it, and the result stored in a volatile of the
// type, whose encoding is the answer. The mode is put back to nearest after.
template <typename T>
void compute(const char* const (&texts)[3], int operation, int mode) {
    static const int modes[] = {FE_TONEAREST, FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO};
    std::fesetround(modes[mode]);
    volatile T a = read<T>(texts[0], nullptr), b = read<T>(texts[1], nullptr),
               c = read<T>(texts[2], nullptr);
    volatile T r = 0;
    switch (operation) {
    case 0:
        r = a + b;
        break;
    case 1:
        r = a - b;
        break;
    case 2:
        r = a * b;
        break;
    case 3:
        r = a / b;
        break;
    case 4:
        r = std::sqrt(a);
        break;
    case 5:
        r = std::fma(a, b, c);
        break;
    default:
        r = a * b + c;
        break;
    }
    std::fesetround(FE_TONEAREST);
    answer = encoding(static_cast<T>(r));
}

// Calls job with a zero of the type of the size at this index among the command's sizes, in the
// order of its description (cmake/command.json), which the page's runner counts them in too.
template <typename Job>
void in_size(int size, Job job) {
    switch (static_cast<float_size>(size)) {
#define COMMAND_SIZE(selector, type, conversion, call, digits)                                     \
    case float_size::selector: {                                                                   \
        const type zero = 0;                                                                       \
        job(zero);                                                                                 \
        break;                                                                                     \
    }
#include "command_sizes.def"
#undef COMMAND_SIZE
    }
}

} // namespace

extern "C" {

// The facts of text in the size (0 f, 1 d, 2 ld), one a line as name=value: length, the count of
// bytes read; erange, 1 when ERANGE was set; class; sign; exact, the value in full; hex, its
// hexadecimal form; bytes, its encoding; prev and next, its neighbours below and above in full,
// and prev_hex and next_hex in hexadecimal form (cmake/inspection.json has them all). With brief
// not 0, exact, prev and next are empty where they are finite.
const char* fpstored_inspect(const char* text, int size, int brief) {
    in_size(size, [text, brief](auto zero) { inspect_as<decltype(zero)>(text, brief != 0); });
    return answer.c_str();
}

// The size's format as this build stores it, as name=value lines: digits, those the command
// writes after the point; precision, min_exponent, max_exponent (numeric_limits' digits and
// exponents) and sizeof.
const char* fpstored_limits(int size) {
    in_size(size, [size](auto zero) { limits_of<decltype(zero)>(static_cast<float_size>(size)); });
    return answer.c_str();
}

// The hexadecimal form of the value whose encoding is hex (its most significant byte first) in
// the size: what the box takes after a bit of the encoding is flipped.
const char* fpstored_from_encoding(const char* hex, int size) {
    in_size(size, [hex](auto zero) { from_encoding<decltype(zero)>(hex); });
    return answer.c_str();
}

// The encoding of the result of the operation on the texts a, b and c (the unused ones empty) in
// the size under the rounding mode, its most significant byte first, in hex digits (compute()
// says how each is numbered).
const char* fpstored_arithmetic(const char* a, const char* b, const char* c, int operation,
                                int mode, int size) {
    const char* const texts[3] = {a, b, c};
    in_size(size, [&texts, operation, mode](auto zero) {
        compute<decltype(zero)>(texts, operation, mode);
    });
    return answer.c_str();
}
}
