// SPDX-License-Identifier: MIT
// Writes what the page's inspector must show for a table of texts on a target whose C library is
// musl (the page's module is built with emscripten's): for each text and size, one JSON object a
// line with what the conversion read, the class, sign and report of the value it returns, that
// value in full, in C99 hexadecimal form and as its encoding, the error against the text's own
// value, exactly and in units in the last place, the neighbours, and the interval of numbers
// stored as the value with whether each end belongs to it.
//
// Everything here is exact and shares no code with the page: the text is read by a scanner of
// C's syntax and by MPFR, the library's value comes from the model of musl's arithmetic, and the
// rest is integer arithmetic on the value's encoding (GMP).
//
// Usage: write_inspections TARGET   (a target's name, as tests/support/targets.cpp has it)
#include "json_text.h"
#include "mpfr_number.h"
#include "musl_model.h"
#include "targets.h"

#include <gmpxx.h>

#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// The texts: each class of value with both signs, ties that go to an even and an odd neighbour,
// the extremes of each size, hexadecimal texts, texts with something after the number, texts
// with nothing to read, and (added in main) the probe of each of the library's rules and faults.
std::vector<std::string> table() {
    return {
        // Each class, both signs.
        "0.1",
        "-0.1",
        "1",
        "-2.5",
        "0",
        "-0",
        "1e-40",
        "-1e-40",
        "1e-310",
        "-1e-310",
        "1e-4940",
        "-1e-4940",
        "inf",
        "-inf",
        "INFINITY",
        "nan",
        "-nan",
        "nan(123)",
        // Out of range: overflow and underflow, with the value the function returns.
        "1e39",
        "-1e39",
        "1e309",
        "1e5000",
        "-1e5000",
        "1e-50",
        "-1e-50",
        "1e-400",
        "-1e-400",
        "1e-5000",
        "-0x1p-160",
        "-0x1p-1100",
        "-0x1p-20000",
        // Ties: 2^p + 1 goes down to the even 2^p, 2^p + 3 up to the even 2^p + 4.
        "16777217",
        "16777219",
        "-16777217",
        "9007199254740993",
        "9007199254740995",
        "10384593717069655257060992658440193",
        "10384593717069655257060992658440195",
        "0x1.000001p0",
        "0x1.000003p0",
        // The largest and smallest normal and subnormal values of each size, and the largest
        // subnormal.
        "0x1.fffffep127",
        "0x1p-126",
        "0x1p-149",
        "0x0.fffffep-126",
        "-0x1.fffffep127",
        "3.40282346638528859811704183484516925440e38",
        "1.17549435e-38",
        "1.4e-45",
        "0x1.fffffffffffffp1023",
        "0x1p-1022",
        "0x1p-1074",
        "0x0.fffffffffffffp-1022",
        "-0x1.fffffffffffffp1023",
        "1.7976931348623157e308",
        "2.2250738585072014e-308",
        "4.9e-324",
        "-4.9e-324",
        "0x1.ffffffffffffffffffffffffffffp16383",
        "0x1p-16382",
        "0x1p-16494",
        "0x0.ffffffffffffffffffffffffffffp-16382",
        "-0x1p-16494",
        "-0x1.ffffffffffffffffffffffffffffp16383",
        "1.18973149535723176508575932662800702e4932",
        "3.36210314311209350626267781732175260e-4932",
        "4e-4951",
        "6.4751751194380251109244389582276465525e-4966",
        // Hexadecimal texts, and texts with something after the number.
        "0x1.8p1",
        "-0X1.99999AP-4",
        "0x.8",
        "0xAp-2",
        "0x1.8p1xyz",
        "0x",
        "0x.",
        "0xg",
        "0x1p",
        "0x1p+",
        "1e",
        "1e+",
        "1.5e3abc",
        " \t 42 apples",
        "\n-7",
        "0,1",
        "1_000",
        "12\n34",
        ".5",
        "5.",
        "-.5e-1",
        "+7",
        "1e-0005",
        "00000.000001",
        "infinity and beyond",
        "infinit",
        "nan(abc",
        "nan()",
        "-inFinity",
        // Nothing to read.
        "abc",
        "-",
        "+",
        ".",
        "e5",
        " ",
        "-x",
        "--1",
        ".e1",
    };
}

// How many characters of text strtod reads, by C's syntax: white space, a sign, and then an
// infinity, a NaN, a hexadecimal or a decimal number; 0 when nothing forms a number.
size_t read_length(const std::string& t) {
    const size_t size = t.size();
    size_t i = 0;
    while (i < size && t[i] != '\0' && std::strchr(" \t\n\v\f\r", t[i]) != nullptr) {
        ++i;
    }
    if (i < size && (t[i] == '+' || t[i] == '-')) {
        ++i;
    }
    const auto word = [&](const char* w) {
        const size_t n = std::strlen(w);
        if (size - i < n) {
            return false;
        }
        for (size_t j = 0; j < n; ++j) {
            if (std::tolower(static_cast<unsigned char>(t[i + j])) != w[j]) {
                return false;
            }
        }
        return true;
    };
    const auto digits = [&](size_t j, bool hex) {
        while (j < size && (hex ? std::isxdigit(static_cast<unsigned char>(t[j]))
                                : std::isdigit(static_cast<unsigned char>(t[j]))) != 0) {
            ++j;
        }
        return j;
    };
    if (word("infinity")) {
        return i + 8;
    }
    if (word("inf")) {
        return i + 3;
    }
    if (word("nan")) {
        size_t j = i + 3;
        if (j < size && t[j] == '(') {
            size_t k = j + 1;
            while (k < size &&
                   (std::isalnum(static_cast<unsigned char>(t[k])) != 0 || t[k] == '_')) {
                ++k;
            }
            if (k < size && t[k] == ')') {
                return k + 1;
            }
        }
        return j;
    }
    const bool hex = i + 1 < size && t[i] == '0' && (t[i + 1] == 'x' || t[i + 1] == 'X');
    const size_t start = hex ? i + 2 : i;
    size_t end = digits(start, hex);
    bool any = end > start;
    if (end < size && t[end] == '.') {
        const size_t after = digits(end + 1, hex);
        any = any || after > end + 1;
        if (any) {
            end = after;
        }
    }
    if (!any) {
        return hex ? i + 1 : 0; // "0x" with no digit is the number 0
    }
    if (end < size && (hex ? (t[end] == 'p' || t[end] == 'P') : (t[end] == 'e' || t[end] == 'E'))) {
        size_t j = end + 1;
        if (j < size && (t[j] == '+' || t[j] == '-')) {
            ++j;
        }
        const size_t k = digits(j, false);
        if (k > j) {
            end = k;
        }
    }
    return end;
}

// An exact decimal: n / 10^k.
struct decimal {
    mpz_class n;
    long k = 0;
};

mpz_class ten_to(long k) {
    mpz_class p;
    mpz_ui_pow_ui(p.get_mpz_t(), 10, static_cast<unsigned long>(k));
    return p;
}

decimal aligned(const decimal& a, long k) {
    return {a.n * ten_to(k - a.k), k};
}

decimal operator+(const decimal& a, const decimal& b) {
    const long k = std::max(a.k, b.k);
    return {aligned(a, k).n + aligned(b, k).n, k};
}

decimal operator-(const decimal& a, const decimal& b) {
    return a + decimal{-b.n, b.k};
}

decimal half(const decimal& a) {
    if (mpz_even_p(a.n.get_mpz_t()) != 0) {
        return {a.n / 2, a.k};
    }
    return {a.n * 5, a.k + 1};
}

// m * 2^q, exactly.
decimal of_dyadic(const mpz_class& m, long q) {
    if (q >= 0) {
        return {m << static_cast<mp_bitcnt_t>(q), 0};
    }
    mpz_class five;
    mpz_ui_pow_ui(five.get_mpz_t(), 5, static_cast<unsigned long>(-q));
    return {m * five, -q};
}

// In full: digits with '-' for a negative value, no exponent, no trailing zeros after the point,
// no point for a whole number. negative_zero writes a zero as "-0".
std::string text_of(const decimal& a, bool negative_zero = false) {
    if (a.n == 0) {
        return negative_zero ? "-0" : "0";
    }
    std::string s = mpz_class(abs(a.n)).get_str();
    if (a.k > 0) {
        if (s.size() < static_cast<size_t>(a.k) + 1) {
            s.insert(0, static_cast<size_t>(a.k) + 1 - s.size(), '0');
        }
        s.insert(s.size() - static_cast<size_t>(a.k), ".");
        s.erase(s.find_last_not_of('0') + 1);
        if (s.back() == '.') {
            s.pop_back();
        }
    }
    return (a.n < 0 ? "-" : "") + s;
}

// The exact value of the part of a text that was read (a decimal or hexadecimal number).
decimal value_of(const std::string& read) {
    size_t i = 0;
    while (std::strchr(" \t\n\v\f\r", read[i]) != nullptr) {
        ++i;
    }
    const bool negative = read[i] == '-';
    if (read[i] == '+' || read[i] == '-') {
        ++i;
    }
    const bool hex = read.compare(i, 2, "0x") == 0 || read.compare(i, 2, "0X") == 0;
    if (hex) {
        i += 2;
    }
    std::string digits;
    long after_point = 0;
    bool point = false;
    const char* exponent_letters = hex ? "pP" : "eE";
    for (; i < read.size() && std::strchr(exponent_letters, read[i]) == nullptr; ++i) {
        if (read[i] == '.') {
            point = true;
        } else {
            digits += read[i];
            after_point += point ? 1 : 0;
        }
    }
    const long exponent = i < read.size() ? std::stol(read.substr(i + 1)) : 0;
    mpz_class n(digits.empty() ? "0" : digits, hex ? 16 : 10);
    if (negative) {
        n = -n;
    }
    if (hex) {
        return of_dyadic(n, exponent - 4 * after_point);
    }
    const long k = after_point - exponent;
    return k >= 0 ? decimal{n, k} : decimal{n * ten_to(-k), 0};
}

// n / d (d > 0) to 4 significant digits, to nearest with ties to even, as C's %#.4g writes it
// without a point that nothing follows.
std::string four_digits(const mpz_class& n, const mpz_class& d) {
    if (n == 0) {
        return "0";
    }
    const mpz_class a = abs(n);
    // 10^e <= a / d < 10^(e + 1)
    long e = static_cast<long>(a.get_str().size()) - static_cast<long>(d.get_str().size());
    const auto at_least = [&](long x) { return x >= 0 ? a >= d * ten_to(x) : a * ten_to(-x) >= d; };
    while (!at_least(e)) {
        --e;
    }
    while (at_least(e + 1)) {
        ++e;
    }
    const long shift = 3 - e;
    const mpz_class top = shift >= 0 ? a * ten_to(shift) : a;
    const mpz_class bottom = shift >= 0 ? d : d * ten_to(-shift);
    mpz_class q = top / bottom;
    const mpz_class twice_rest = 2 * (top - q * bottom);
    if (twice_rest > bottom || (twice_rest == bottom && mpz_odd_p(q.get_mpz_t()) != 0)) {
        ++q;
    }
    if (q == 10000) {
        q = 1000;
        ++e;
    }
    const std::string digits = q.get_str();
    std::string s;
    if (e < -4 || e >= 4) {
        char exponent[32];
        std::snprintf(exponent, sizeof exponent, "e%c%02ld", e < 0 ? '-' : '+', e < 0 ? -e : e);
        s = digits.substr(0, 1) + "." + digits.substr(1) + exponent;
    } else if (e == 3) {
        s = digits;
    } else if (e >= 0) {
        s = digits.substr(0, static_cast<size_t>(e) + 1) + "." +
            digits.substr(static_cast<size_t>(e) + 1);
    } else {
        s = "0." + std::string(static_cast<size_t>(-e - 1), '0') + digits;
    }
    return (n < 0 ? "-" : "") + s;
}

// An IEEE interchange format's encoding: sign, biased exponent, fraction without the implicit
// bit.
struct layout {
    long precision;
    long bias;
    long exponent_bits;
    long bits() const {
        return exponent_bits + precision;
    }
    long all_ones() const {
        return (1L << exponent_bits) - 1;
    }
    // The exponent of the unit in the last place of a finite value of this biased exponent.
    long unit_exponent(long biased) const {
        return std::max(biased, 1L) - bias - (precision - 1);
    }
};

layout layout_of(const number_format& f) {
    long exponent_bits = 0;
    while ((1L << exponent_bits) < 2 * f.max_exponent) {
        ++exponent_bits;
    }
    return {f.precision, f.max_exponent - 1, exponent_bits};
}

// A value by its encoding's fields.
struct encoded {
    bool negative = false;
    long biased = 0;
    mpz_class fraction;
    bool is_nan(const layout& l) const {
        return biased == l.all_ones() && fraction != 0;
    }
    bool is_infinity(const layout& l) const {
        return biased == l.all_ones() && fraction == 0;
    }
    // The value, finite: the significand in units in the last place.
    decimal value(const layout& l) const {
        mpz_class m = fraction;
        if (biased != 0) {
            m += mpz_class(1) << static_cast<mp_bitcnt_t>(l.precision - 1);
        }
        return of_dyadic(negative ? -m : m, l.unit_exponent(biased));
    }
    std::string text(const layout& l) const {
        if (is_nan(l)) {
            return "nan";
        }
        if (is_infinity(l)) {
            return negative ? "-inf" : "inf";
        }
        return text_of(value(l), negative);
    }
};

encoded encode(const layout& l, const mpfr_t v) {
    encoded e;
    e.negative = mpfr_signbit(v) != 0;
    if (mpfr_nan_p(v) != 0) {
        e.negative = false;
        e.biased = l.all_ones();
        e.fraction = mpz_class(1) << static_cast<mp_bitcnt_t>(l.precision - 2); // quiet
        return e;
    }
    if (mpfr_inf_p(v) != 0) {
        e.biased = l.all_ones();
        return e;
    }
    if (mpfr_zero_p(v) != 0) {
        return e;
    }
    // v = m * 2^exp with 0.5 <= |m| < 1: normal when the leading bit's exponent is in range.
    const long leading = static_cast<long>(mpfr_get_exp(v)) - 1;
    e.biased = std::max(leading + l.bias, 0L);
    mpfr_number units(l.precision + 64);
    mpfr_abs(units.v, v, MPFR_RNDN);
    mpfr_mul_2si(units.v, units.v, -l.unit_exponent(e.biased), MPFR_RNDN);
    mpz_number whole;
    mpfr_get_z(whole.v, units.v, MPFR_RNDN); // exact: the value is on the grid
    e.fraction = mpz_class(whole.v);
    if (e.biased != 0) {
        e.fraction -= mpz_class(1) << static_cast<mp_bitcnt_t>(l.precision - 1);
    }
    return e;
}

mpz_class bits_of(const layout& l, const encoded& e) {
    mpz_class b = e.negative ? 1 : 0;
    b = (b << static_cast<mp_bitcnt_t>(l.exponent_bits)) + e.biased;
    return (b << static_cast<mp_bitcnt_t>(l.precision - 1)) + e.fraction;
}

encoded from_bits(const layout& l, const mpz_class& b) {
    encoded e;
    const mpz_class one = 1;
    e.fraction = b & ((one << static_cast<mp_bitcnt_t>(l.precision - 1)) - 1);
    const mpz_class rest = b >> static_cast<mp_bitcnt_t>(l.precision - 1);
    e.biased = static_cast<long>(mpz_class(rest & l.all_ones()).get_si());
    e.negative = (rest >> static_cast<mp_bitcnt_t>(l.exponent_bits)) != 0;
    return e;
}

// The next value towards +inf (up) or -inf, as nextafter gives it.
encoded neighbour(const layout& l, const encoded& e, bool up) {
    if (e.is_infinity(l) && e.negative != up) {
        return e; // nothing past an infinity
    }
    if (e.biased == 0 && e.fraction == 0 && e.negative == up) {
        encoded smallest; // from a zero, the smallest subnormal of the other sign
        smallest.negative = !up;
        smallest.fraction = 1;
        return smallest;
    }
    const mpz_class b = bits_of(l, e);
    return from_bits(l, up != e.negative ? mpz_class(b + 1) : mpz_class(b - 1));
}

// C99's hexadecimal form as musl writes it: one leading 1 (normalised, for a subnormal too), the
// fraction's hex digits without trailing zeros, the binary exponent with its sign.
std::string hex_form(const layout& l, const encoded& e) {
    if (e.is_nan(l) || e.is_infinity(l)) {
        return e.text(l);
    }
    const std::string sign = e.negative ? "-" : "";
    mpz_class m = e.fraction;
    if (e.biased != 0) {
        m += mpz_class(1) << static_cast<mp_bitcnt_t>(l.precision - 1);
    }
    if (m == 0) {
        return sign + "0x0p+0";
    }
    const long top = static_cast<long>(mpz_sizeinbase(m.get_mpz_t(), 2)) - 1;
    const long exponent = l.unit_exponent(e.biased) + top;
    mpz_class fraction = m - (mpz_class(1) << static_cast<mp_bitcnt_t>(top));
    const long digits = (top + 3) / 4;
    fraction <<= static_cast<mp_bitcnt_t>(4 * digits - top);
    std::string hex = digits == 0 ? "" : fraction.get_str(16);
    hex.insert(0, static_cast<size_t>(digits) - hex.size(), '0');
    hex.erase(hex.find_last_not_of('0') + 1);
    char tail[40];
    std::snprintf(tail, sizeof tail, "p%c%ld", exponent < 0 ? '-' : '+',
                  exponent < 0 ? -exponent : exponent);
    return sign + "0x1" + (hex.empty() ? "" : "." + hex) + tail;
}

const char* class_of(const layout& l, const encoded& e) {
    if (e.is_nan(l)) {
        return "nan";
    }
    if (e.is_infinity(l)) {
        return "infinity";
    }
    if (e.biased == 0) {
        return e.fraction == 0 ? "zero" : "subnormal";
    }
    return "normal";
}

struct field {
    const char* name;
    std::string value;
};

// What the inspector shows for text in the size.
std::vector<field> inspection(const checked_size& size, const std::string& text) {
    const layout l = layout_of(size.format);
    const size_t length = read_length(text);
    const std::string read = text.substr(0, length);
    mpfr_number stored(size.format.precision);
    const bool erange = musl_value(size, read, stored.v);
    const encoded e = encode(l, stored.v);
    const bool finite = !e.is_nan(l) && !e.is_infinity(l);
    const std::string report = length == 0                                   ? "invalid"
                               : !erange                                     ? "none"
                               : !finite || mpfr_cmpabs_ui(stored.v, 1) >= 0 ? "overflow"
                                                                             : "underflow";
    std::string bytes = bits_of(l, e).get_str(16);
    bytes.insert(0, static_cast<size_t>(l.bits() / 4) - bytes.size(), '0');

    std::string error;
    std::string ulps;
    if (finite && length != 0) {
        const decimal difference = e.value(l) - value_of(read);
        error = text_of(difference);
        // difference / 2^u
        const long u = l.unit_exponent(e.biased);
        mpz_class top = difference.n;
        mpz_class bottom = ten_to(difference.k);
        if (u < 0) {
            top <<= static_cast<mp_bitcnt_t>(-u);
        } else {
            bottom <<= static_cast<mp_bitcnt_t>(u);
        }
        ulps = four_digits(top, bottom);
    }

    const encoded below = neighbour(l, e, false);
    const encoded above = neighbour(l, e, true);
    std::string low;
    std::string high;
    std::string low_closed;
    std::string high_closed;
    // The overflow threshold: the largest finite value and half its unit in the last place.
    const long largest = l.all_ones() - 1;
    encoded largest_value;
    largest_value.biased = largest;
    largest_value.fraction = (mpz_class(1) << static_cast<mp_bitcnt_t>(l.precision - 1)) - 1;
    const decimal threshold = largest_value.value(l) + of_dyadic(1, l.unit_exponent(largest) - 1);
    if (e.is_infinity(l)) {
        low = e.negative ? "-inf" : text_of(threshold);
        high = e.negative ? text_of(decimal{-threshold.n, threshold.k}) : "inf";
        low_closed = high_closed = "1";
    } else if (finite) {
        const decimal x = e.value(l);
        const decimal half_unit = of_dyadic(1, l.unit_exponent(e.biased) - 1);
        low = text_of(below.is_infinity(l) ? x - half_unit : half(below.value(l) + x));
        high = text_of(above.is_infinity(l) ? x + half_unit : half(x + above.value(l)));
        // A tie goes to the neighbour whose significand is even.
        low_closed = high_closed = mpz_even_p(e.fraction.get_mpz_t()) != 0 ? "1" : "0";
    }
    return {
        {"length", std::to_string(length)},
        {"class", class_of(l, e)},
        {"sign", e.negative ? "-" : "+"},
        {"report", report},
        {"exact", e.text(l)},
        {"hex", hex_form(l, e)},
        {"bytes", bytes},
        {"error", error},
        {"ulps", ulps},
        {"prev", finite || e.is_infinity(l) ? below.text(l) : ""},
        {"next", finite || e.is_infinity(l) ? above.text(l) : ""},
        {"low", low},
        {"high", high},
        {"low_closed", low_closed},
        {"high_closed", high_closed},
    };
}

} // namespace

int main(int argc, char* argv[]) {
    target_description target;
    if (argc != 2 || !target_named(argv[1], &target)) {
        std::fprintf(stderr, "usage: write_inspections TARGET (a target's name)\n");
        return 2;
    }
    std::vector<std::string> texts = table();
    const c_library& library = size_on(target, float_size::f).library;
    if (library.musl_long_double_bits == 0) {
        std::fprintf(stderr, "write_inspections: %s's C library is %s; the page's is musl\n",
                     argv[1], library.name.c_str());
        return 2;
    }
    for (const library_probe& probe : library.probes) {
        texts.push_back(probe.text);
    }
    for (const std::string& text : texts) {
        std::string json_text;
        if (!json_string(text, &json_text)) {
            std::fprintf(stderr, "write_inspections: a text holds a byte outside ASCII\n");
            return 2;
        }
        for (const float_size size : {float_size::f, float_size::d, float_size::ld}) {
            std::string line =
                "{\"text\": " + json_text + ", \"size\": \"" + selector_of(size) + "\"";
            for (const field& f : inspection(size_on(target, size), text)) {
                std::string value;
                json_string(f.value, &value);
                line += ", \"" + std::string(f.name) + "\": " + value;
            }
            std::printf("%s}\n", line.c_str());
        }
    }
    return 0;
}
