// SPDX-License-Identifier: MIT
// The exact reference for a target: the outcome of a correctly rounding library (the core,
// rounding/), or of musl's arithmetic, with the target's C library's known faults applied
// (models/).
#include "exact_reference.h"

#include "exact_rounding.h"
#include "library_faults.h"
#include "musl_model.h"

expectation exact_outcome(const checked_size& size, const std::string& text) {
    // The library's known faults act in this order: the exponent limit changes the text that is
    // read; the others change the outcome of reading it.
    const c_library& library = size.library;
    using r_ = library_rule;
    const long exponent_limit = library.parameter(r_::decimal_exponent_limit, "limit");
    const std::string read_as = exponent_limit != 0 ? exponent_limited(text, exponent_limit) : text;
    expectation r = musl_long_double_bits(library) != 0 ? musl_outcome(size, read_as)
                                                        : rounded_outcome(size, read_as);
    if (read_as != text) {
        const expectation correct = rounded_outcome(size, text);
        if (r.result.kind != correct.result.kind || r.result.line != correct.result.line) {
            r.note = library_rule::decimal_exponent_limit;
        }
    }
    if (library.has(r_::subnormal_tie_misread)) {
        misread_subnormal_tie(size, read_as, &r);
    }
    if (library.has(r_::nan_sign_dropped)) {
        drop_nan_sign(&r, library_rule::nan_sign_dropped);
    }
    if (library.has(r_::float_nan_sign_dropped) && size.size == float_size::f) {
        drop_nan_sign(&r, library_rule::float_nan_sign_dropped);
    }
    if (library.has(r_::double_overflow_edge)) {
        allow_double_overflow_edge(size, read_as, &r);
    }
    return r;
}

std::string exact_hex(const checked_size& size, const std::string& text) {
    mpfr_number value(size.format.precision);
    parse(value.v, text);
    char* hex = nullptr;
    mpfr_asprintf(&hex, "%Ra", value.v);
    std::string s = hex;
    mpfr_free_str(hex);
    return s;
}
