// SPDX-License-Identifier: MIT
// The section of arithmetic as the page shows it, from the model of each platform's arithmetic
// (arithmetic.js): the operations as C++ writes them, the rounding modes, the section's part of
// the link, each platform's result in each size as fpstored writes that value, with its code
// and the reason it is not the correctly rounded one, in words; and the exact result of the
// operation on the values read, with the stored result's error against it. Nothing here touches
// the page.
import { arity, evaluate, operations as operation_names } from './arithmetic.js';
import * as command from './command.js';
import { platform_named, platforms } from './description.js';
import * as exact_decimal from './exact-decimal.js';
import { modes as mode_names } from './exact-operations.js';
import { exact_text, hex_digits } from './model-facts.js';
import { read } from './number-syntax.js';
import { fixed_line } from './platform-model.js';

// The operations as C++ writes them. Their names (which the link takes too), their order and
// the count of their operands are the model's (arithmetic.js).
const labels = {
    'add': 'a + b', 'subtract': 'a - b', 'multiply': 'a * b', 'divide': 'a / b', 'sqrt': 'std::sqrt(a)',
    'fma': 'std::fma(a, b, c)', 'multiply-add': 'a * b + c',
};
const operations = operation_names.map((name) => ({ name, label: labels[name], operands: arity[name] }));
const operation_named = (name) => operations.find((operation) => operation.name === name);

// The rounding modes, in the model's order and by its names (exact-operations.js), with the
// macro fesetround is given.
const mode_words = {
    'nearest': { label: 'to nearest', macro: 'FE_TONEAREST' },
    'upward': { label: 'upward', macro: 'FE_UPWARD' },
    'downward': { label: 'downward', macro: 'FE_DOWNWARD' },
    'toward-zero': { label: 'toward zero', macro: 'FE_TOWARDZERO' },
};
const modes = mode_names.map((name) => ({ name, ...mode_words[name] }));

const operand_names = ['a', 'b', 'c'];

// The section's settings: the operation, the second and third operands' texts (the first is the
// box's) and the mode.
const defaults = Object.freeze({ operation: 'add', b: '', c: '', mode: 'nearest' });

// The section's part of the link, after the box's text and the platform: "&op=" and the
// operation, then "&b=" and "&c=" with the operands percent-encoded where they are not empty,
// then "&round=" and the mode where it is not to nearest; "" for the defaults.
const marker = '&op=';
function fragment_of({ operation, b, c, mode }) {
    if (operation === defaults.operation && b === '' && c === '' && mode === defaults.mode) {
        return '';
    }
    return `${marker}${operation}${b === '' ? '' : `&b=${encodeURIComponent(b)}`}` +
        `${c === '' ? '' : `&c=${encodeURIComponent(c)}`}${mode === defaults.mode ? '' : `&round=${mode}`}`;
}

// The settings of a part of the link (what follows the marker), or null for one that is not the
// section's: each field once, in the order written, and nothing else.
function settings_of(part) {
    const [operation, ...fields] = part.split('&');
    if (operation_named(operation) === undefined) {
        return null;
    }
    const settings = { ...defaults, operation };
    let order = 0;
    for (const field of fields) {
        const at = field.indexOf('=');
        const name = field.slice(0, at);
        const place = ['b', 'c', 'round'].indexOf(name);
        if (at < 0 || place < order) {
            return null;
        }
        order = place + 1;
        const value = field.slice(at + 1);
        if (name === 'round') {
            if (!modes.some((mode) => mode.name === value) || value === defaults.mode) {
                return null;
            }
            settings.mode = value;
            continue;
        }
        try {
            settings[name] = decodeURIComponent(value);
        } catch (e) {
            return null;
        }
    }
    return settings;
}

// Why a result is not the correctly rounded one: a few words beside it, and a sentence.
const reasons = {
    'double-rounding': ['rounded twice', 'Rounded twice: the platform computes in extended precision ' +
        '(FLT_EVAL_METHOD 2) and rounds the result again to the type.'],
    'contraction': ['one fused multiply-add', 'Contracted: g++ builds a * b + c there as one fused ' +
        'multiply-add, rounded once, where the platform has one; elsewhere the product is rounded before the sum.'],
    'double-double': ['a pair of doubles', 'A pair of doubles: the long double\'s sum, product and quotient ' +
        '(libgcc\'s), and its sqrtl and fmal (glibc\'s), do not round to 106 bits.'],
    'library': ['the library\'s routine', 'The C library\'s own routine, which rounds twice: mingw-w64\'s fma, ' +
        'fmaf and fmal add the parts of a split of the operands, and its sqrt works in x87\'s precision.'],
    'mode-ignored': ['the mode ignored', 'The mode ignored: the C library reads the operands, or the platform ' +
        'computes, to nearest whatever the mode.'],
};
const reason_words = (why) => reasons[why][0];
const reason_sentence = (why) => reasons[why][1];

// The line fpstored writes for a value in a size: its digits after the point, or inf or nan.
function line_of(value, size) {
    if (value.kind !== undefined) {
        return `${value.negative ? '-' : ''}${value.kind === 'nan' ? 'nan' : 'inf'}`;
    }
    return fixed_line(value.negative, value, command.size_named(size).digits);
}

// A target's results in each size for the settings and the first operand's text: for each
// size { line, hex, why, outcome } (outcome evaluate()'s answer), or { unread: index }
// where an operand reads no number in some size. `numbers` are the three texts read
// (number-syntax.js), where they are read already.
function results_on(target, text, settings, numbers = undefined) {
    const texts = [text, settings.b, settings.c];
    const cells = {};
    for (const size of command.sizes) {
        const outcome = evaluate(target, size, settings.operation, settings.mode, texts, numbers);
        if (outcome.unread !== undefined) {
            return { unread: outcome.unread };
        }
        const format = platform_named.format(target.sizes[size].format);
        cells[size] = { line: line_of(outcome.result, size), hex: hex_digits(format, outcome.code), why: outcome.why,
            outcome };
    }
    return { cells };
}

// Every target's results, in the description's order: { rows: { triplet: cells } }, or
// { unread: index } for the first operand that reads no number. Each operand is read once for
// them all; the first is the box's text, read already where `reading` is its reading
// (reading.js).
function table_of(text, settings, reading = null) {
    const numbers = [reading?.number ?? read(text), read(settings.b), read(settings.c)];
    const rows = {};
    for (const target of platforms.targets) {
        const got = results_on(target, text, settings, numbers);
        if (got.unread !== undefined) {
            return got;
        }
        rows[target.triplet] = got.cells;
    }
    return { rows };
}

// What an operand that reads no number is said to be.
function unread_words(index, texts) {
    const name = operand_names[index];
    return texts[index] === '' ? `The operand ${name} is empty: type a number for it.`
        : `The operand ${name} reads no number, as strtod reads it.`;
}

const signed = (value) => ({ m: value.negative ? -value.m : value.m, e: value.e });

// The exact result of the operation on the values read, where it has a finite decimal form:
// { m, e } signed, or { num, den } for a quotient; null for a square root (its correctly rounded
// value is shown instead) or where an operand or the result is not finite.
function exact_result(operation, operands) {
    if (operands.some((value) => value.kind !== undefined) || operation === 'sqrt') {
        return null;
    }
    const [a, b, c] = operands.map(signed);
    const product = (x, y) => ({ m: x.m * y.m, e: x.e + y.e });
    const sum = (x, y) => exact_decimal.binary_difference(x, { m: -y.m, e: y.e });
    switch (operation) {
    case 'add':
        return sum(a, b);
    case 'subtract':
        return exact_decimal.binary_difference(a, b);
    case 'multiply':
        return product(a, b);
    case 'divide':
        if (b.m === 0n) {
            return null;
        }
        return b.e >= a.e ? { num: a.m, den: b.m << BigInt(b.e - a.e) } : { num: a.m << BigInt(a.e - b.e), den: b.m };
    default:
        return sum(product(a, b), c);
    }
}

// A quotient num / den of whole numbers in binary form where it has one (den a power of two
// times a divisor of num), else null.
function binary_of({ num, den }) {
    const negative = den < 0n;
    let n = negative ? -num : num;
    let d = negative ? -den : den;
    let e = 0;
    while ((d & 1n) === 0n) {
        d >>= 1n;
        e -= 1;
    }
    if (n % d !== 0n) {
        return null;
    }
    n /= d;
    return { m: n, e };
}

// The exact result and the stored one's error against it, for a size's outcome: { exact, kind,
// error }, the exact result in full (or, for a square root or a quotient with no finite form,
// the correctly rounded one, kind 'correct'; else kind 'exact'), and stored − exact in full, or
// to 4 digits where the exact result has no finite form (approximate true); null where the
// result or an operand is not finite.
function exact_and_error(operation, outcome) {
    const { operands, result, correct } = outcome;
    let exact = exact_result(operation, operands);
    if (exact !== null && exact.num !== undefined) {
        exact = binary_of(exact) ?? exact;
    }
    if (result.kind !== undefined || (exact === null && correct.kind !== undefined)) {
        return null;
    }
    const stored = signed(result);
    if (exact === null || exact.num !== undefined) {
        const error = exact_decimal.binary_difference(stored, signed(correct));
        const to_quotient = exact === null ? null
            : exact_decimal.four_digits(stored.e >= 0 ? (stored.m << BigInt(stored.e)) * exact.den - exact.num
                : stored.m * exact.den - (exact.num << BigInt(-stored.e)),
            stored.e >= 0 ? exact.den : exact.den << BigInt(-stored.e));
        return { exact: exact_text(correct), kind: 'correct',
            error: to_quotient ?? exact_decimal.text_of(exact_decimal.of_binary(error)), approximate: to_quotient !== null,
            quotient: exact === null ? null : exact };
    }
    return { exact: exact_decimal.text_of(exact_decimal.of_binary(exact)), kind: 'exact',
        error: exact_decimal.text_of(exact_decimal.of_binary(exact_decimal.binary_difference(stored, exact))),
        approximate: false, quotient: null };
}

// The quotient's value to 4 significant digits, for one with no finite form.
const quotient_digits = ({ num, den }) => exact_decimal.four_digits(num, den);


export { operations, operation_named, modes, operand_names, defaults, marker, fragment_of, settings_of, reason_words,
    reason_sentence, line_of, results_on, table_of, unread_words, exact_and_error, quotient_digits };
