// SPDX-License-Identifier: MIT
// What each platform of the description (description.js) computes for an operation on texts read
// in a size under a rounding mode, as this C++ gives it, built for the target and run there:
//     std::fesetround(MODE);
//     volatile T a = strtoT(A), b = strtoT(B), c = strtoT(C);
//     volatile T r = a + b;  // or a - b, a * b, a / b, std::sqrt(a), std::fma(a, b, c), a * b + c
// worked out exactly (exact-operations.js) from the target's rules in the description: its
// FLT_EVAL_METHOD (2: each operation of a float or a double in the long double's precision and
// range, then rounded again when stored), the sizes whose a * b + c its compiler contracts into
// one fused multiply-add, the NaN its operations give, whether its C library reads a text under
// the mode, the kind of its fma (library-fma.js), whether g++ calls the library's sqrt and how
// that rounds, and whether fesetround changes the mode at all. A pair of doubles is
// double-double.js's. Nothing here touches the page.
// A value is { negative, m, e } or { negative, kind }, as platform-model.js reads them.
import { platform_named } from './description.js';
import { operate_pair, read_pair } from './double-double.js';
import { element_of, encode, layout, quiet_nan } from './encoding.js';
import * as exact from './exact-operations.js';
import { library_fma } from './library-fma.js';
import { read } from './number-syntax.js';
import { exact_value, written } from './platform-model.js';

const format_named = platform_named.format;

// The operands each operation takes.
const arity = { add: 2, subtract: 2, multiply: 2, divide: 2, sqrt: 1, fma: 3, 'multiply-add': 3 };
const operations = Object.keys(arity);

// The mode the target computes and reads in: nearest on a target whose fesetround changes nothing.
const mode_on = (target, mode) => (target.one_rounding_mode === true ? 'nearest' : mode);

// The value strtoT stores for a text under the mode, or null where no number is read: to nearest
// as platform-model.js reads it (the library's rules and NaNs with it), and under another mode,
// where the library reads under it, the exact value rounded in that mode. `number` is the text
// read (number-syntax.js), where it is read already.
function read_operand(target, library, size, text, mode, number = read(text)) {
    const format = format_named(target.sizes[size].format);
    if (number.kind === 'none') {
        return null;
    }
    if (mode === 'nearest' || library.reads_to_nearest === true || number.kind === 'nan' || number.kind === 'infinity') {
        return written(target.triplet, size, text, 1, number).value;
    }
    const value = exact_value(number, library, format);
    const negative = number.negative;
    if (value !== 'huge' && value !== 'tiny' && value.num === 0n) {
        return { negative, m: 0n, e: 0 };
    }
    // Beyond every format's range: past its largest value, or below half its smallest subnormal.
    const far = value === 'huge' ? { num: 1n, den: 1n, e: format.max_exponent + 2 }
        : value === 'tiny' ? { num: 1n, den: 1n, e: format.min_exponent - format.precision - 2 } : { ...value, e: 0 };
    return exact.round_exact(format, negative, { ...far, root: false }, mode);
}

// The NaN a target stores for a NaN of an operation: an operand's, quiet, with its sign and
// payload, but for a target whose operations give their canonical NaN; and for an invalid
// operation (0 * inf, inf - inf, sqrt(-1)), the NaN its operations give in the size
// (invalid_nan, by default its C library's NAN): the quiet NaN, with the sign set
// (negative_quiet), or every bit of the significand set (all_ones).
function nan_stored(target, size, format, value) {
    if (value.kind !== 'nan') {
        return value;
    }
    const quiet = quiet_nan(format);
    // A NaN operand of x87's format whose integer bit is clear is no operand x87 takes: invalid.
    const { explicit, fraction_bits } = layout(format);
    const integer = explicit ? 1n << BigInt(fraction_bits) : 0n;
    if (value.invalid !== true && ((value.significand ?? quiet) & integer) !== integer) {
        return nan_stored(target, size, format, { kind: 'nan', invalid: true });
    }
    if (value.invalid === true || target.nan_propagation === 'canonical') {
        const kind = value.invalid !== true ? 'quiet'
            : value.as ?? target.sizes[size].invalid_nan ?? target.invalid_nan ?? target.default_nan ?? 'quiet';
        return kind === 'all_ones'
            ? { negative: false, kind: 'nan', significand: (1n << BigInt(layout(format).significand_bits)) - 1n }
            : { negative: kind === 'negative_quiet', kind: 'nan' };
    }
    const significand = (value.significand ?? quiet) | quiet;
    return significand === quiet ? { negative: value.negative, kind: 'nan' } : { negative: value.negative, kind: 'nan', significand };
}

// Which NaN operand an operation gives in a format, of those it has (the format's nan_choice):
// the first (by default); the destination's (the 68881's, whose destination register g++ loads
// with the second operand of a sum or a product, the first of a difference or a quotient); or
// the one of the larger significand, a quiet one before a signalling one, and of two alike the
// positive one (x87's). An invalid operation's NaN is the target's (nan_stored).
function chooser(target, size, format, operation) {
    const quiet = quiet_nan(format);
    const significand = (nan) => nan.significand ?? quiet;
    const sign = (nan) => (nan.invalid === true ? nan_stored(target, size, format, nan) : nan).negative;
    const ranked = (nan) => [(significand(nan) & quiet) === quiet ? 1n : 0n, significand(nan), sign(nan) ? 0n : 1n];
    const later = (x, y) => {
        const at = x.findIndex((part, i) => part !== y[i]);
        return at >= 0 && x[at] > y[at];
    };
    const first = (nans) => nans[0];
    const last = (nans) => nans[nans.length - 1];
    return {
        first,
        destination: operation === 'subtract' || operation === 'divide' ? first : last,
        larger_significand: (nans) => nans.reduce((best, nan) => (later(ranked(nan), ranked(best)) ? nan : best)),
    }[format.nan_choice ?? 'first'];
}

// std::sqrt where g++ calls the C library's sqrt, sqrtf or sqrtl instead of the instruction
// (the size's sqrt_called): one rounding by default, or in x87's precision and then in the type's
// (the library's sqrt: x87); the NaN of a negative operand the routine's own where the size says so.
function library_sqrt(target, library, size, format, mode, a) {
    const negative = a.negative && (a.kind === 'infinity' || (a.kind === undefined && a.m !== 0n));
    if (negative && target.sizes[size].sqrt_invalid_nan !== undefined) {
        return { kind: 'nan', invalid: true, as: target.sizes[size].sqrt_invalid_nan };
    }
    const within = library.sqrt === 'x87' ? format_named('x87') : format;
    return exact.round_value(format, exact.sqrt(within, mode, a), mode);
}

// Whether g++ contracts a * b + c into one fused multiply-add on the target, in the size.
const contracts = (target, size) => (target.contracts ?? []).includes(size);

// The result of the operation in the target's arithmetic, before its NaN is chosen: each
// operation in the format of evaluation (the long double's with FLT_EVAL_METHOD 2), rounded into
// the size's format when stored; fma as the library computes it; a * b + c one fused operation
// where the compiler contracts it.
function computed(target, library, size, operation, mode, [a, b, c]) {
    const format = format_named(target.sizes[size].format);
    const wide = target.flt_eval_method === 2 ? format_named(target.sizes.ld.format) : format;
    // A float's product and quotient in a precision of their own, in the wide range (the
    // 68881's fsglmul and fsgldiv).
    const precision = size === 'f' ? target.float_product_precision : undefined;
    const product_format = precision === undefined ? wide : { ...wide, precision };
    const stored = (value) => exact.round_value(format, value, mode);
    const choose = chooser(target, size, wide, operation);
    // 0 * inf + NaN: the invalid product's NaN, not c's, where the target's fma gives it.
    if ((operation === 'fma' || (operation === 'multiply-add' && contracts(target, size))) && target.fma_invalid_over_nan === true &&
        a.kind !== 'nan' && b.kind !== 'nan' && exact.exact_product(a, b) === null) {
        return { kind: 'nan', invalid: true };
    }
    switch (operation) {
    case 'sqrt':
        return target.sizes[size].sqrt_called === true ? library_sqrt(target, library, size, format, mode, a)
            : stored(exact.sqrt(wide, mode, a));
    case 'fma':
        return library_fma(library, format)(format, mode, a, b, c, choose);
    case 'subtract':
        // A subtraction in software that adds the negated b, a NaN b negated with it.
        return target.sizes[size].subtract_negates_nan === true
            ? exact.add(wide, mode, a, { ...b, negative: !b.negative }, choose) : stored(exact.subtract(wide, mode, a, b, choose));
    case 'multiply-add':
        return contracts(target, size) ? exact.fma(format, mode, a, b, c, choose)
            : stored(exact.add(wide, mode, exact.multiply(product_format, mode, a, b, choose), c, choose));
    case 'multiply':
    case 'divide':
        return stored(exact[operation](product_format, mode, a, b, choose));
    default:
        return stored(exact[operation](wide, mode, a, b, choose));
    }
}

// The correctly rounded result of the operation on the values, in the size's format under the
// mode: a * b + c as written, its product rounded and then its sum.
function correctly(format, operation, mode, [a, b, c], choose) {
    switch (operation) {
    case 'sqrt':
        return exact.sqrt(format, mode, a);
    case 'fma':
        return exact.fma(format, mode, a, b, c, choose);
    case 'multiply-add':
        return exact.add(format, mode, exact.multiply(format, mode, a, b, choose), c, choose);
    default:
        return exact[operation](format, mode, a, b, choose);
    }
}

// Why the target's result is not the correct one: the one rule of the target that parts them
// (misread, that its library read an operand otherwise than under the mode).
function reason(target, library, size, operation, mode, misread) {
    if (mode_on(target, mode) !== mode || misread) {
        return 'mode-ignored';
    }
    if (operation === 'fma' && library.fma !== undefined) {
        return 'library';
    }
    if (operation === 'multiply-add' && contracts(target, size)) {
        return 'contraction';
    }
    return target.flt_eval_method === 2 ? 'double-rounding' : 'library';
}

// The value of a pair of doubles, as encoding.js reads one: an infinity or a NaN of either
// double, else their sum, of the high double's sign where it is zero.
function pair_value({ hi, lo }) {
    const special = [hi, lo].find((part) => part.kind !== undefined);
    if (special !== undefined) {
        return special;
    }
    const e = Math.min(hi.e, lo.e);
    const signed = (part) => (part.negative ? -part.m : part.m) << BigInt(part.e - e);
    const m = signed(hi) + signed(lo);
    return { negative: m === 0n ? hi.negative : m < 0n, m: m < 0n ? -m : m, e: m === 0n ? 0 : e };
}

// evaluate for a size whose format is a pair of doubles: read, and computed, as double-double.js
// has glibc and libgcc do it, its code the two doubles side by side.
function evaluate_pair(target, size, format, operation, mode, texts, numbers) {
    const element = element_of(format);
    const pairs = [];
    for (let i = 0; i < arity[operation]; i += 1) {
        if (numbers[i].kind === 'none') {
            return { unread: i };
        }
        pairs.push(read_pair(texts[i], mode, numbers[i]));
    }
    const operands = pairs.map(pair_value);
    const pair = operate_pair(operation, mode, pairs);
    const code = (encode(element, pair.hi) << BigInt(element.bits)) | encode(element, pair.lo);
    const correct = nan_stored(target, size, format, correctly(format, operation, mode, operands, chooser(target, size, format, operation)));
    return { operands, result: pair_value(pair), code, correct, why: encode(format, correct) === code ? null : 'double-double' };
}

// The operands as a library that reads under the mode reads them: the target's own, but where
// its library reads to nearest whatever the mode, or fesetround changes nothing.
function read_under_mode(target, library, size, mode, texts, operands, numbers) {
    if (mode === 'nearest' || (mode_on(target, mode) === mode && library.reads_to_nearest !== true)) {
        return operands;
    }
    return operands.map((value, i) => read_operand(target, { rules: [] }, size, texts[i], mode, numbers[i]));
}

// What the target (a target record of the description) stores in r for the operation on the
// texts (one for sqrt, three for fma and multiply-add, two otherwise) read in the size under the
// mode: { operands, result, code, correct, why }, the values read, the value stored, its code
// as encoding.js encodes it, the correctly rounded result under the mode of the exact operation
// on the values read under the mode (as they are read where the library reads so), and null
// where the result is that one, else the reason it is not; or { unread: index } for the first
// operand of no number. `numbers` are the texts read (number-syntax.js), where they are read
// already: the page reads each once for every platform and size.
function evaluate(target, size, operation, mode, texts, numbers = [0, 1, 2].map((i) => read(texts[i] ?? ''))) {
    const library = platform_named.library(target.library);
    const format = format_named(target.sizes[size].format);
    const effective = mode_on(target, mode);
    if (element_of(format) !== null) {
        return evaluate_pair(target, size, format, operation, effective, texts, numbers);
    }
    const operands = [];
    for (let i = 0; i < arity[operation]; i += 1) {
        const value = read_operand(target, library, size, texts[i] ?? '', effective, numbers[i]);
        if (value === null) {
            return { unread: i };
        }
        operands.push(value);
    }
    const result = nan_stored(target, size, format, computed(target, library, size, operation, effective, operands));
    // The correct result's NaN is the one the target's operations give in the size.
    const wide = target.flt_eval_method === 2 ? format_named(target.sizes.ld.format) : format;
    const read_so = read_under_mode(target, library, size, mode, texts, operands, numbers);
    const rounded = nan_stored(target, size, format, correctly(format, operation, mode, read_so, chooser(target, size, wide, operation)));
    // Which NaN is no matter of rounding: where both are NaN, the target's is the correct one.
    const correct = rounded.kind === 'nan' && result.kind === 'nan' ? result : rounded;
    const code = encode(format, result);
    const misread = read_so.some((value, i) => encode(format, value) !== encode(format, operands[i]));
    const why = encode(format, correct) === code ? null : reason(target, library, size, operation, mode, misread);
    return { operands, result, code, correct, why };
}

export { evaluate, operations, arity };
