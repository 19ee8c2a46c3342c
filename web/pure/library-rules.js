// SPDX-License-Identifier: MIT
// A C library's rules where the C standard leaves it free or where it is known to be wrong, as
// the description (description.js) names them for each library: one function a rule, by its name,
// in five kinds, over the rounding of a value that platform-model.js works out (r: the exact
// value num / den, its format, the value rounded at the format's precision and as stored, and
// whether the text was hexadecimal). The rules that follow from musl's own arithmetic are run as
// its steps in platform-model.js.
import { bit_length, round_at } from './bigint-rounding.js';
import { compare, largest_of } from './format-values.js';

// The parameters the description gives a library's rule: true for a rule without any, and
// undefined when the library does not have the rule.
function parameters(library, rule) {
    const entry = library.rules.find((r) => (typeof r === 'string' ? r : r.name) === rule);
    return entry === undefined ? undefined : typeof entry === 'string' ? true : entry.parameters;
}

// Whether a value is tiny (true or false), or, for a rule that does not decide it for the
// value, null. A library has one of the first two, and may have the third.
const tininess = {
    tiny_after_rounding: (r) => r.rounded_exp < r.format.min_exponent,
    tiny_before_rounding: (r) => r.rounded_exp < r.format.min_exponent ||
        (r.rounded_up && compare(r.rounded.m, r.rounded.e, 1n, r.format.min_exponent - 1) === 0),
    // A decimal value is tiny only when it is stored as a subnormal: below the midpoint
    // between the largest subnormal and the smallest normal, which rounds to the even normal.
    tiny_on_the_stored_result: (r) => {
        if (r.hex) {
            return null;
        }
        const p = r.format.precision;
        const c = compare(r.rounded.m, r.rounded.e, (1n << BigInt(p)) - 1n, r.format.min_exponent - 1 - p);
        return c < 0 || (c === 0 && r.rounded_up);
    },
};

// For a tiny inexact value: written without ERANGE (true), out of range (false), or nothing
// said (null), when the rule does not touch the value.
const tiny_reports = {
    hex_reported_below_step_only: (r) => {
        if (!r.hex) {
            return null;
        }
        const c = compare(r.rounded.m, r.rounded.e, 1n, r.format.min_exponent - r.format.precision);
        return !(c < 0 || (c === 0 && r.rounded_up));
    },
    // A value k steps and one round bit of its binade, 2^(exp - 1 - p), written as k steps,
    // in the binades below the smallest normal where the library loses that bit.
    round_bit_dropped: (r, given) => {
        const binade = r.format.min_exponent - r.rounded_exp;
        const binades = r.hex ? given.hex_binades : given.decimal_binades;
        const counted = binades === 'every' ? Infinity : binades;
        if (binade < 1 || binade > counted || binade >= r.format.precision || !r.exact_at_one_more_bit) {
            return null;
        }
        const units = round_at(r.num, r.den, r.rounded_exp - 1 - r.format.precision).m;
        return units % (1n << BigInt(binade + 1)) === 1n ? true : null;
    },
};

// After the outcome: another value written instead (with the rule), or null.
const misreadings = {
    // The decimal tie between two subnormals just below 2^k steps, which the library stores
    // as the smallest normal without ERANGE, for k up to the parameter of the precision.
    subnormal_tie_misread: (r, given, out_of_range) => {
        if (r.hex || !out_of_range || !r.exact_at_precision) {
            return null;
        }
        const p = r.format.precision;
        const halves = round_at(r.num, r.den, r.format.min_exponent - p - 1);
        const next = halves.m + 1n;
        const k = bit_length(next) - 2;
        if (halves.sign !== 0 || (next & (next - 1n)) !== 0n || k < 1 || k > (given[String(p)] ?? 0)) {
            return null;
        }
        return { m: 1n, e: r.format.min_exponent - 1 };
    },
};

// A known fault that may give another line, noted but not chosen: the library's choice
// depends on more than the value.
const alternatives = {
    // A double just below the midpoint between the largest double and 2^1024, by less than
    // 10^-18, which may be stored as the largest double times 2^-52.
    double_overflow_edge: (r) => {
        const largest = largest_of(r.format);
        if (r.hex || r.format.precision !== 53 || r.format.max_exponent !== 1024 ||
            compare(r.rounded.m, r.rounded.e, largest.m, largest.e) !== 0) {
            return false;
        }
        const midpoint = (1n << 1024n) - (1n << 970n);
        const gap = midpoint * r.den - r.num; // in units of 1 / den
        return gap > 0n && gap * 10n ** 18n < r.den;
    },
};

// The sign of a NaN dropped (true), for the size.
const nan_signs = {
    nan_sign_dropped: () => true,
    float_nan_sign_dropped: (size) => size === 'f',
};

// The rules of a library, with their parameters, that are of a kind.
function rules_of(library, kind) {
    return Object.keys(kind).filter((rule) => parameters(library, rule) !== undefined)
        .map((rule) => [rule, kind[rule], parameters(library, rule)]);
}

export { parameters, tininess, tiny_reports, misreadings, alternatives, nan_signs, rules_of };
