// SPDX-License-Identifier: MIT
// Writes how this target stores the NaNs and infinities of a table of texts, read in each size by
// the conversion the tool's std::stof, std::stod and std::stold call (strtof, strtod, strtold,
// here called directly, since std::stof throws where the conversion sets ERANGE, as glibc's does
// for a payload too wide for any integer): one JSON object a line, with the size,
// the text and the object's bytes in hex digits, lowest address first, all sizeof of them (the
// padding too, which holds whatever the conversion left there). web/check_memory.js holds them
// against the page's model of the target, which shows the same bytes as "In memory".
//
// Usage: memory_dump FILE
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Each NaN and infinity as C's syntax writes them: signs, cases, an empty n-char-sequence, and
// payloads in decimal, octal and hex, of one bit, of the float's fraction below its quiet bit,
// of the quiet bit itself, of each size's whole fraction, too wide for a size, and too wide for
// any integer; and sequences that are no number.
const char* const texts[] = {"nan",
                             "-nan",
                             "+nan",
                             "NAN",
                             "-NaN",
                             "nan()",
                             "-nan()",
                             "nan(0)",
                             "nan(0x0)",
                             "nan(1)",
                             "nan(5)",
                             "nan(0x5)",
                             "-nan(0x5)",
                             "nan(010)",
                             "NAN(0X5)",
                             "nan(0x3fffff)",
                             "nan(0x400000)",
                             "nan(0x7fffff)",
                             "-nan(0x7fffff)",
                             "nan(0x800001)",
                             "nan(0xffffffff)",
                             "nan(0x7ffffffffffff)",
                             "nan(0x8000000000000)",
                             "nan(0xfffffffffffff)",
                             "nan(0x10000000000005)",
                             "nan(0x3fffffffffffffff)",
                             "nan(0x7fffffffffffffff)",
                             "nan(0xffffffffffffffff)",
                             "-nan(0xffffffffffffffff)",
                             "nan(0x10000000000000000)",
                             "nan(18446744073709551615)",
                             "nan(99999999999999999999999)",
                             "nan(abc)",
                             "nan(0x5z)",
                             "nan(_)",
                             "nan(0x5",
                             "nanx",
                             "inf",
                             "-inf",
                             "+inf",
                             "INF",
                             "infinity",
                             "-Infinity",
                             "infx"};

// The bytes of x as memory holds them, lowest address first.
template <typename T>
std::string memory_of(T x) {
    unsigned char bytes[sizeof(T)];
    std::memcpy(bytes, &x, sizeof(T));
    static const char digits[] = "0123456789abcdef";
    std::string s;
    for (const unsigned char byte : bytes) {
        s += digits[byte >> 4];
        s += digits[byte & 15];
    }
    return s;
}

void write_line(std::FILE* out, const char* size, const char* text, const std::string& memory) {
    std::fprintf(out, "{\"size\": \"%s\", \"text\": \"%s\", \"memory\": \"%s\"}\n", size, text,
                 memory.c_str());
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: memory_dump FILE\n");
        return 2;
    }
    std::FILE* out = std::fopen(argv[1], "wb");
    if (out == nullptr) {
        std::fprintf(stderr, "memory_dump: cannot write %s\n", argv[1]);
        return 2;
    }
    // Each size of the command's description, by its selector and the conversion's C function.
    for (const char* text : texts) {
#define COMMAND_SIZE(selector, type, conversion, call, digits)                                     \
    write_line(out, #selector, text, memory_of(std::call(text, nullptr)));
#include "command_sizes.def"
#undef COMMAND_SIZE
    }
    return std::fclose(out) == 0 ? 0 : 2;
}
