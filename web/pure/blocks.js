// SPDX-License-Identifier: MIT
// A row of numbers stored as blocks that share one scale (the description's block_formats: OCP's
// MX formats, NVIDIA's NVFP4), worked out exactly with BigInt under either rule of the scale:
// - ocp: the scale 2^(floor(log2(amax)) - emax_elem), at least 2^-127, NaN above 2^127 or for a
//   block that holds a NaN or an infinity; for NVFP4, the E4M3 scale (amax / 6) / s_global
//   rounded to nearest, ties to even;
// - round-up: the smallest scale of the scale's format at or above amax / largest element, so
//   that no element is clipped.
// Each element is its value over the scale rounded to nearest, ties to even, in the element
// format (platform-model.js), and clamped to its largest value; NVFP4's row scale s_global is
// the row's amax / (448 × 6) rounded to the nearest float. A value is { negative, m, e }, m·2^e,
// or { negative, kind } for an infinity or a NaN, as encoding.js has them. Nothing here touches
// the page.
import { bit_length } from './bigint-rounding.js';
import { platform_named, platforms } from './description.js';
import * as encoding from './encoding.js';
import { four_digits } from './exact-decimal.js';
import { compare, largest_of } from './format-values.js';
import { exact_text, hex_digits } from './model-facts.js';
import { correctly_rounded, rounded_quotient } from './platform-model.js';

const most_values = 4096;
const rules = ['ocp', 'round-up'];
const row_format = 'binary32'; // the values are what an FP32 tensor holds

const block_format = (name) => platforms.block_formats.find((format) => format.name === name);
const scale_format = (name) => platforms.scale_formats.find((format) => format.name === name) ??
    platform_named.format(name);

const zero = { negative: false, m: 0n, e: 0 };
const one = { negative: false, m: 1n, e: 0 };
const nan = { negative: false, kind: 'nan' };
const finite = (value) => value.kind === undefined;

// The values of a text of numbers separated by blanks, commas or line breaks, each rounded to
// the nearest float, ties to even: { values: [{ text, value }] }, or { error } in words that
// say which value is not a number and where, or how many there are past the most.
function read_values(text) {
    const values = [];
    const lines = text.split('\n');
    for (const [line, words] of lines.entries()) {
        for (const word of words.split(/[\s,]+/).filter((w) => w !== '')) {
            if (values.length === most_values) {
                const count = text.split(/[\s,]+/).filter((w) => w !== '').length;
                return { error: `${count.toLocaleString('en')} numbers: a row holds ${most_values.toLocaleString('en')} at most.` };
            }
            const { number, value } = correctly_rounded(row_format, word);
            if (number.kind === 'none' || number.length !== word.length) {
                const where = lines.length > 1 ? `, on line ${line + 1},` : '';
                return { error: `“${word}”, number ${values.length + 1}${where} is not a number.` };
            }
            values.push({ text: word, value });
        }
    }
    return { values };
}

// |a| / |b| of finite values as { num, den }.
function quotient(a, b) {
    const e = a.e - b.e;
    return e >= 0 ? { num: a.m << BigInt(e), den: b.m } : { num: a.m, den: b.m << BigInt(-e) };
}

// a·b and a - b of finite values.
const times = (a, b) => ({ negative: a.negative !== b.negative, m: a.m * b.m, e: a.e + b.e });
function minus(a, b) {
    const e = Math.min(a.e, b.e);
    const signed = (v) => (v.negative ? -v.m : v.m) << BigInt(v.e - e);
    const d = signed(a) - signed(b);
    return { negative: d < 0n, m: d < 0n ? -d : d, e };
}

// The exponent of a finite value's leading bit: floor(log2(v)).
const top_of = (v) => bit_length(v.m) - 1 + v.e;

// The largest magnitude of values: a NaN where one is a NaN or an infinity.
function largest_magnitude(values) {
    let largest = zero;
    for (const value of values) {
        if (!finite(value)) {
            return nan;
        }
        if (value.m !== 0n && (largest.m === 0n || compare(value.m, value.e, largest.m, largest.e) > 0)) {
            largest = { negative: false, m: value.m, e: value.e };
        }
    }
    return largest;
}

// E8M0's scale of a block by the rule: its code and value (null for NaN).
function power_scale(format, scale, amax, rule) {
    const { bias, nan_code } = scale;
    if (!finite(amax)) {
        return { code: nan_code, value: null };
    }
    let exponent = -bias;
    if (amax.m !== 0n) {
        if (rule === 'ocp') {
            exponent = top_of(amax) - format.emax_elem;
        } else {
            // the smallest k with 2^k · largest element ≥ amax: from 2^(a - l), a and l the
            // exponents of their leading bits, below which 2^k · largest < 2^a ≤ amax
            const largest = largest_of(platform_named.format(format.element));
            exponent = top_of(amax) - top_of(largest);
            while (compare(largest.m, largest.e + exponent, amax.m, amax.e) < 0) {
                exponent += 1;
            }
        }
    }
    exponent = Math.max(exponent, -bias);
    return exponent > bias ? { code: nan_code, value: null } : { code: exponent + bias, value: { ...one, e: exponent } };
}

// A scale in a format of numbers (NVFP4's E4M3) for the magnitude num / den by the rule: rounded
// to nearest, ties to even, or upward; clamped to the format's largest value.
function rounded_scale(name, num, den, rule) {
    const format = platform_named.format(name);
    const largest = { negative: false, ...largest_of(format) };
    const r = rounded_quotient(name, false, num, den);
    let value = r.beyond ? largest : r.value;
    if (rule === 'round-up' && r.sign < 0) {
        const up = encoding.neighbour(format, encoding.encode(format, value), true);
        value = up === null ? largest : encoding.decode(format, up);
    }
    if (!finite(value)) {
        value = largest;
    }
    return { code: encoding.encode(format, value), value };
}

// NVFP4's row scale: the row's amax / (448 × 6) rounded to the nearest float; 1 for a row of zeros,
// the smallest float where it would round to zero, and NaN for a row with a NaN or an infinity.
function tensor_scale(format, values) {
    const amax = largest_magnitude(values);
    const name = format.tensor_scale;
    const scale = platform_named.format(name);
    const element_largest = largest_of(platform_named.format(format.element));
    const scale_largest = largest_of(platform_named.format(format.scale));
    let value = one;
    if (!finite(amax)) {
        value = nan;
    } else if (amax.m !== 0n) {
        const { num, den } = quotient(amax, times(element_largest, scale_largest));
        value = rounded_quotient(name, false, num, den).value;
        if (value.m === 0n) {
            value = { negative: false, m: 1n, e: scale.min_exponent - scale.precision };
        }
    }
    return { code: encoding.encode(scale, value), value };
}

// A block's scale (code, value, or null for NaN) by the rule, under the row scale (null for none).
function block_scale(format, amax, rule, row_scale) {
    const scale = scale_format(format.scale);
    if (format.scale === 'e8m0') {
        return power_scale(format, scale, amax, rule);
    }
    if (!finite(amax) || (row_scale !== null && !finite(row_scale))) {
        return { code: encoding.encode(scale, nan), value: null };
    }
    if (amax.m === 0n) {
        return { code: 0n, value: zero };
    }
    const element_largest = { negative: false, ...largest_of(platform_named.format(format.element)) };
    const { num, den } = quotient(amax, times(element_largest, row_scale ?? one));
    return rounded_scale(format.scale, num, den, rule);
}

// An element: the value over the scale (a finite value, not zero) rounded into the element format,
// clamped to its largest value (clipped where the value over the scale is past it).
function element_of(name, value, scale) {
    const format = platform_named.format(name);
    const largest = largest_of(format);
    if (value.m === 0n || scale.m === 0n) {
        return { stored: { negative: value.negative, m: 0n, e: 0 }, clipped: false };
    }
    const { num, den } = quotient(value, scale);
    const clipped = compare(num, 0, den * largest.m, largest.e) > 0;
    const stored = clipped ? { negative: value.negative, ...largest }
        : rounded_quotient(name, value.negative, num, den).value;
    return { stored, clipped };
}

// The row's values stored in blocks of the format (a name of block_formats) by the rule, with
// NVFP4's row scale where with_tensor_scale: { tensor_scale, blocks }, where tensor_scale is null
// or { code, value }, and each block { scale: { code, value }, amax, elements }, a NaN scale's
// value null, each element { index, input, code, value, error, clipped } (value and error null in
// a block of NaN scale, whose elements are all NaN whatever their codes: here 0).
function quantize(name, rule, values, with_tensor_scale = false) {
    const format = block_format(name);
    const element_format = platform_named.format(format.element);
    const tensor = format.tensor_scale !== undefined && with_tensor_scale ? tensor_scale(format, values) : null;
    const blocks = [];
    for (let start = 0; start < values.length; start += format.block_size) {
        const inputs = values.slice(start, start + format.block_size);
        const amax = largest_magnitude(inputs);
        const scale = block_scale(format, amax, rule, tensor === null ? null : tensor.value);
        const applied = scale.value === null ? null : tensor === null ? scale.value : times(scale.value, tensor.value);
        const elements = inputs.map((input, i) => {
            if (applied === null) {
                return { index: start + i, input, code: 0n, value: null, error: null, clipped: false };
            }
            const { stored, clipped } = element_of(format.element, input, applied);
            const value = times(stored, applied); // of the element's sign: the scale is positive
            return { index: start + i, input, code: encoding.encode(element_format, stored), value,
                error: minus(value, input), clipped };
        });
        blocks.push({ scale, amax, elements });
    }
    return { tensor_scale: tensor, blocks };
}

// An integer's square root, rounded down.
function square_root(n) {
    if (n < 2n) {
        return n;
    }
    let x = 1n << BigInt(Math.ceil(bit_length(n) / 2));
    for (;;) {
        const y = (x + n / x) >> 1n;
        if (y >= x) {
            return x;
        }
        x = y;
    }
}

// What a rule loses on blocks (quantize's), each error relative to its block's largest
// magnitude: the root-mean-square and the largest, to 4 digits (the square root from its first
// 96 bits), and the count of clipped elements; of a block of NaN scale only that it is one.
// { rms, largest, clipped, nan_blocks }, rms and largest null where every block is NaN.
function losses(blocks) {
    let num = 0n; // the sum of the squared relative errors, num / den
    let den = 1n;
    let largest = { num: 0n, den: 1n };
    let count = 0;
    let clipped = 0;
    let nan_blocks = 0;
    for (const { scale, amax, elements } of blocks) {
        if (scale.value === null) {
            nan_blocks += 1;
            continue;
        }
        count += elements.length;
        clipped += elements.filter((element) => element.clipped).length;
        if (amax.m === 0n) {
            continue;
        }
        // Σ error² / amax², over a common 2^e; each error is m·2^e
        const e = Math.min(...elements.map((element) => element.error.e));
        const squares = elements.reduce((sum, { error }) => sum + ((error.m << BigInt(error.e - e)) ** 2n), 0n);
        const [n, d] = 2 * e - 2 * amax.e >= 0 ? [squares << BigInt(2 * e - 2 * amax.e), amax.m ** 2n]
            : [squares, amax.m ** 2n << BigInt(2 * amax.e - 2 * e)];
        [num, den] = [num * d + n * den, den * d];
        for (const { error } of elements) {
            const { num: a, den: b } = quotient(error, amax);
            if (a * largest.den > largest.num * b) {
                largest = { num: a, den: b };
            }
        }
    }
    if (count === 0) {
        return { rms: null, largest: null, clipped, nan_blocks };
    }
    const bits = 96n;
    const root = square_root((num << (2n * bits)) / (den * BigInt(count)));
    return { rms: four_digits(root, 1n << bits), largest: four_digits(largest.num, largest.den), clipped, nan_blocks };
}

// A value in full, as the page's data-value are: "nan" for none.
const full = (value) => exact_text(value ?? nan);

// A code in hex digits: a scale's or the row scale's as a byte (or the float's 8 digits), an
// element's as it is packed in the block, one digit for FP4's four bits.
const packed_digits = (bits, code) => code.toString(16).padStart(Math.ceil(bits / 4), '0');
const scale_digits = (name, code) => hex_digits(scale_format(name), BigInt(code));

// The largest magnitude of a block's errors in full, "nan" in a block of NaN scale.
function largest_error(elements) {
    const errors = elements.map((element) => element.error);
    if (errors.some((error) => error === null)) {
        return 'nan';
    }
    return full(largest_magnitude(errors));
}

export { most_values, rules, block_format, read_values, quantize, losses, largest_magnitude, full, packed_digits, scale_digits,
    largest_error };
