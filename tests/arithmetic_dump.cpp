// SPDX-License-Identifier: MIT
// Writes what this target computes for each case of a case file of arithmetic: the size, the
// operation, the rounding mode and the operands' texts, one case a line ("SIZE OPERATION MODE A
// [B [C]]", # for a comment), each run as this C++, built with the project's own flags:
//
//     std::fesetround(MODE);
//     volatile T a = strtoT(A), b = strtoT(B), c = strtoT(C);
//     volatile T r = a + b; // or a - b, a * b, a / b, std::sqrt(a), std::fma(a, b, c), a * b + c
//
// The operands and the result are volatile, so that nothing is worked out while compiling and the
// result is the one stored in the type; a * b + c is written as a program writes it, which the
// compiler may contract into one fused multiply-add. One line a case: the case's fields, then the
// result's code in hex digits, most significant first, as the page's encoding.js encodes the
// format: the sign, the exponent and the significand, without the padding (x87's extended formats
// are 80 bits), and a pair of doubles as the high double's code, then the low double's.
// web/check_arithmetic.js holds the lines against the page's model of the target.
//
// Usage: arithmetic_dump CASE_FILE DUMP_FILE
#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

const char hex_digits[] = "0123456789abcdef";

// Bytes as hex digits, in the order given.
std::string hex_of(const unsigned char* bytes, std::size_t count) {
    std::string s;
    for (std::size_t i = 0; i < count; ++i) {
        s += hex_digits[bytes[i] >> 4];
        s += hex_digits[bytes[i] & 15];
    }
    return s;
}

// The code of a value in hex digits, most significant first: its bytes in the target's order,
// the padding after an x87 extended value left out, a pair of doubles its high double first.
template <typename T>
std::string code_of(T x) {
    unsigned char bytes[sizeof(T)];
    std::memcpy(bytes, &x, sizeof(T));
    if constexpr (std::numeric_limits<T>::digits == 106) {
        double pair[2];
        std::memcpy(pair, bytes, sizeof pair);
        return code_of(pair[0]) + code_of(pair[1]);
    } else {
        std::size_t used = sizeof(T);
#if __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
        // Lowest address first in memory: the code reads from the highest byte down, and an
        // extended value of 64 bits of significand holds its 10 bytes at the lowest addresses.
        if (std::numeric_limits<T>::digits == 64) {
            used = 10;
        }
        unsigned char ordered[sizeof(T)];
        for (std::size_t i = 0; i < used; ++i) {
            ordered[i] = bytes[used - 1 - i];
        }
        return hex_of(ordered, used);
#else
        return hex_of(bytes, used);
#endif
    }
}

float read_as(const char* text, float) {
    return std::strtof(text, nullptr);
}
double read_as(const char* text, double) {
    return std::strtod(text, nullptr);
}
long double read_as(const char* text, long double) {
    return std::strtold(text, nullptr);
}

// The mode of fesetround named, or nothing.
std::optional<int> mode_named(const std::string& name) {
    if (name == "nearest") {
        return FE_TONEAREST;
    }
    if (name == "upward") {
        return FE_UPWARD;
    }
    if (name == "downward") {
        return FE_DOWNWARD;
    }
    if (name == "toward-zero") {
        return FE_TOWARDZERO;
    }
    return std::nullopt;
}

// The operands an operation takes, or 0 for no operation of that name.
std::size_t operands_of(const std::string& operation) {
    if (operation == "sqrt") {
        return 1;
    }
    if (operation == "fma" || operation == "multiply-add") {
        return 3;
    }
    if (operation == "add" || operation == "subtract" || operation == "multiply" ||
        operation == "divide") {
        return 2;
    }
    return 0;
}

// The case run as the C++ at the top writes it, and the result's code.
template <typename T>
std::string run(const std::string& operation, int mode, const std::vector<std::string>& texts) {
    std::fesetround(mode);
    volatile T a = read_as(texts[0].c_str(), T());
    volatile T b = texts.size() > 1 ? read_as(texts[1].c_str(), T()) : T();
    volatile T c = texts.size() > 2 ? read_as(texts[2].c_str(), T()) : T();
    volatile T r;
    if (operation == "add") {
        r = a + b;
    } else if (operation == "subtract") {
        r = a - b;
    } else if (operation == "multiply") {
        r = a * b;
    } else if (operation == "divide") {
        r = a / b;
    } else if (operation == "sqrt") {
        r = std::sqrt(a);
    } else if (operation == "fma") {
        r = std::fma(a, b, c);
    } else {
        r = a * b + c;
    }
    const T result = r;
    std::fesetround(FE_TONEAREST);
    return code_of(result);
}

// The fields of a line, its comment left out.
std::vector<std::string> fields_of(const std::string& line) {
    std::istringstream in(line.substr(0, line.find('#')));
    std::vector<std::string> fields;
    for (std::string field; in >> field;) {
        fields.push_back(field);
    }
    return fields;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: arithmetic_dump CASE_FILE DUMP_FILE\n");
        return 2;
    }
    std::ifstream cases(argv[1]);
    if (!cases) {
        std::fprintf(stderr, "arithmetic_dump: cannot read %s\n", argv[1]);
        return 2;
    }
    std::FILE* out = std::fopen(argv[2], "wb");
    if (out == nullptr) {
        std::fprintf(stderr, "arithmetic_dump: cannot write %s\n", argv[2]);
        return 2;
    }
    int line_number = 0;
    std::size_t written = 0;
    for (std::string line; std::getline(cases, line);) {
        ++line_number;
        const std::vector<std::string> fields = fields_of(line);
        if (fields.empty()) {
            continue;
        }
        const std::size_t count = fields.size() >= 3 ? operands_of(fields[1]) : 0;
        const std::optional<int> mode = fields.size() >= 3 ? mode_named(fields[2]) : std::nullopt;
        const std::string& size = fields[0];
        if (count == 0 || !mode || fields.size() != 3 + count ||
            (size != "f" && size != "d" && size != "ld")) {
            std::fprintf(stderr, "arithmetic_dump: %s:%d: not a case: %s\n", argv[1], line_number,
                         line.c_str());
            std::fclose(out);
            return 2;
        }
        const std::vector<std::string> texts(fields.begin() + 3, fields.end());
        const std::string code = size == "f"   ? run<float>(fields[1], *mode, texts)
                                 : size == "d" ? run<double>(fields[1], *mode, texts)
                                               : run<long double>(fields[1], *mode, texts);
        for (const std::string& field : fields) {
            std::fprintf(out, "%s ", field.c_str());
        }
        std::fprintf(out, "%s\n", code.c_str());
        ++written;
    }
    if (written == 0) {
        std::fprintf(stderr, "arithmetic_dump: %s holds no case\n", argv[1]);
        std::fclose(out);
        return 2;
    }
    return std::fclose(out) == 0 ? 0 : 2;
}
