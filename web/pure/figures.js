// SPDX-License-Identifier: MIT
// The figures of an inspection, from what the C library made of a text in one size (web/
// inspect.cpp gives its facts) in the format the platforms' description (description.js) gives
// it, with exact arithmetic (exact-decimal.js): what was read, the
// report, the encoding's fields, the error, the interval of numbers stored as the value, its
// shortest text (shortest.js) and the points of its number line. Nothing here touches the page;
// inspector.js lays the figures out.
import * as command from './command.js';
import { platform_named, platforms } from './description.js';
import * as encoding from './encoding.js';
import * as exact_decimal from './exact-decimal.js';
import { largest_of } from './format-values.js';
import { correctly_rounded } from './platform-model.js';
import { reading_of } from './reading.js';
import * as shortest_text from './shortest.js';

// The platform whose C library the page's module runs, as the platforms' description names it;
// each size's format is that platform's.
const own_platform = platforms.page_platform;
const own = platform_named.target(own_platform);
const own_library = platform_named.library(own.library);

// Each size: its C type and conversion, and the format it is stored in here; and the
// half-precision types that no C library here reads (the description's), whose values the page
// rounds itself (model-facts.js), as a compiler stores a literal.
const sizes = {
    ...Object.fromEntries(command.sizes.map((size) => [size, { name: command.size_named(size).type,
        call: command.size_named(size).call, by_library: true }])),
    ...Object.fromEntries(platforms.half_precision_formats.map(({ size, format, type }) =>
        [size, { name: type, call: 'the conversion', format, by_library: false }])),
    // OCP's formats of machine learning, each by its own name: FP8 E4M3, ...
    ...Object.fromEntries(platforms.machine_learning_formats.map((name) => [name, {
        name: platform_named.format(name).about.split(':')[0].replace(/^OCP /, ''), call: 'the conversion',
        format: name, by_library: false }])),
};

// A size as a target stores it: its type, and its format's widths (encoding.js).
function type_on(size, target) {
    const { by_library } = sizes[size];
    const format = platform_named.format(by_library ? target.sizes[size].format : sizes[size].format);
    const { pair, fraction_bits, significand_bits, unused_bits, explicit, bias, exponent_bits } = encoding.layout(format);
    return { ...sizes[size], size, format, size_of: by_library ? target.sizes[size].sizeof : format.bits / 8,
        bits: format.bits, exponent_bits, fraction_bits, significand_bits, unused_bits, explicit, bias,
        element: pair ? encoding.element_of(format) : null };
}

// Each size as the page's own platform stores it.
const types = Object.fromEntries(Object.keys(sizes).map((size) => [size, type_on(size, own)]));

// The sizes whose values the page works out itself, in the order of the page: the half-precision
// types, then the formats of machine learning.
const worked_out = Object.keys(sizes).filter((size) => !sizes[size].by_library);

// What the C function said of the value: nothing read, nothing to report, or, with ERANGE,
// an overflow or an underflow.
function report_of(facts) {
    if (facts.length === 0) {
        return 'invalid';
    }
    if (!facts.erange) {
        return 'none';
    }
    const big = facts.class === 'infinity' ||
        (facts.class === 'normal' && !/^-?0\./.test(facts.exact));
    return big ? 'overflow' : 'underflow';
}

// The bytes of an encoding (hex digits, the most significant first) as the platform stores
// them in memory, lowest address first: in its byte order, in sizeof bytes, with xx for the
// padding that sizeof counts after the value (after an 80-bit x87 value). m68k's 16 unused bits
// are part of its 96-bit code, and shown as the code has them.
function memory_of(hex, format, stored, byte_order) {
    const element = encoding.element_of(format);
    if (element !== null) { // each double as a double is stored, the high one first
        const half = hex.length / 2;
        return [hex.slice(0, half), hex.slice(half)].map((part) => memory_of(part, element, half / 2, byte_order)).join('');
    }
    const bytes = hex.padStart(2 * Math.ceil(hex.length / 2), '0').match(/../g); // FP4's digit in a byte
    const ordered = byte_order === 'little' ? bytes.reverse() : bytes;
    return [...ordered, ...Array(Math.max(0, stored - bytes.length)).fill('xx')].join('');
}

// What the line in memory shows, in words: the order of its bytes, a pair's two doubles, the
// unused bits inside the code, and the padding after it, with why sizeof differs from the
// same format's on other platforms.
function memory_words(type, target) {
    const order = `${target.byte_order}-endian`;
    const words = [type.element !== null
        ? `the high double, the larger, first, then the low double, each lowest address first (${order})`
        : type.size_of <= 1 ? 'one byte, as in Bytes: a byte has no order on any platform'
            : `lowest address first (${order})`];
    if (type.bits % 8 !== 0) {
        words.push(`the ${type.bits} bits in the low ones of a byte, as a code alone is stored ` +
            '(a block of OCP\'s scaled formats packs them closer)');
    }
    if (type.unused_bits > 0) {
        words.push(`the ${type.unused_bits / 8} bytes after the sign and exponent are the format's ${type.unused_bits} ` +
            'unused bits, as in Bytes');
    }
    const value_bytes = type.bits / 8;
    if (type.size_of > value_bytes) { // a size of the C library's, which only sizeof pads
        const others = platforms.targets.filter((t) => t.sizes[type.size].format === type.format.name &&
            t.sizes[type.size].sizeof !== type.size_of).map((t) => `${t.sizes[type.size].sizeof} on ${t.name}`);
        words.push(`xx: ${type.size_of - value_bytes} bytes of padding, not part of the value, which keep whatever ` +
            `memory held; sizeof(${type.name}) is ${type.size_of} here, the value's ${value_bytes} bytes rounded up to a ` +
            `multiple of ${type.name}'s alignment` + (others.length === 0 ? '' : ` (${others.join(', ')})`));
    }
    return words.join('; ');
}

// An encoding's bits, the most significant first, from its hex digits.
function bits_of(hex) {
    let bits = '';
    for (const digit of hex) {
        bits += parseInt(digit, 16).toString(2).padStart(4, '0');
    }
    return bits;
}

// How many leading characters of the stored value's full form the typed value's shares.
function shared_length(stored, typed) {
    const t = typed.includes('.') ? typed : typed + '.';
    let i = 0;
    while (i < stored.length && stored[i] === (i < t.length ? t[i] : '0')) {
        i++;
    }
    // Only significant digits count: a shared sign, point or zeros alone set nothing apart.
    return /[1-9]/.test(stored.slice(0, i)) ? i : 0;
}

// The error, stored - read, and the same in units in the last place (2^u): a decimal text's
// in decimal; a hexadecimal one's in binary first, where it is most often 0 (the box holds
// the %a form after a step). With the read value; all null when there is no error to give.
// `typed` is the exact value of what was read (exact_decimal.of_text's).
function error_of(facts, typed_exact, stored, binary, u) {
    const typed = stored !== null && facts.length > 0 ? typed_exact : null;
    if (typed === null) {
        return { error: null, ulps: '', typed_value: null };
    }
    if (typed.decimal) {
        const error = exact_decimal.subtract(stored, typed.decimal);
        return { error, ulps: exact_decimal.in_units(error, u), typed_value: typed.decimal };
    }
    const difference = exact_decimal.binary_difference(
        { m: binary.negative ? -binary.m : binary.m, e: binary.e }, typed.binary);
    const error = exact_decimal.of_binary(difference);
    return { error, ulps: exact_decimal.in_units(difference, u),
        typed_value: exact_decimal.subtract(stored, error) };
}

// Halfway from a finite value (binary, its encoding's hex digits `bytes`, stored in full) to
// its finite neighbour above (up) or below, which the module leaves out of the facts of a closed
// inspector: the neighbour found from the encoding, as nextafter finds it, and half the gap, a
// power of two, added exactly.
function halfway_along(format, bytes, binary, stored, up) {
    const signed = ({ negative, m, e }) => ({ m: negative ? -m : m, e });
    const to = encoding.decode(format, encoding.neighbour(format, BigInt(`0x${bytes}`), up));
    let { m, e } = exact_decimal.binary_difference(signed(to), signed(binary));
    while (m !== 0n && m % 2n === 0n) {
        m /= 2n;
        e += 1;
    }
    const half_gap = m === 1n || m === -1n ? exact_decimal.two_to(e - 1) : exact_decimal.of_binary({ m: m < 0n ? -m : m, e: e - 1 });
    return m < 0n ? exact_decimal.subtract(stored, half_gap) : exact_decimal.add(stored, half_gap);
}

// The numbers stored as the value: its ends' texts, whether each belongs to it, and for a
// finite value the ends themselves (prev and next). A midpoint goes to the neighbour with the
// even significand; an infinity takes every number from the overflow threshold on (the
// largest value and half its unit in the last place), which itself rounds to infinity. A zero
// keeps its sign: +0 is stored for the numbers from 0 to half the smallest subnormal, -0 for
// those from minus that to -0. Null for a NaN.
function interval_of(type, facts, stored, binary, u) {
    const beyond = type.format.beyond_largest ?? 'infinity';
    if (facts.class === 'infinity' || (facts.class === 'nan' && beyond === 'nan')) {
        // past the overflow threshold, with OCP's E4M3 a NaN, the number of all ones
        const negative = facts.sign === '-';
        const largest = exact_decimal.of_binary(largest_of(type.format));
        const largest_unit = encoding.unit_of(type.format, largest_of(type.format));
        const edge = exact_decimal.text_of(exact_decimal.add(largest, exact_decimal.two_to(largest_unit - 1)));
        // the threshold is a tie: an infinity takes it, as the largest's significand is odd; a
        // NaN does not, as E4M3's largest is even
        const at_edge = facts.class === 'infinity';
        return negative ? { low: '-inf', high: `-${edge}`, closed: [true, at_edge], even: null, prev: null, next: null }
            : { low: edge, high: 'inf', closed: [at_edge, true], even: null, prev: null, next: null };
    }
    if (facts.class === 'nan') {
        return null;
    }
    const even = encoding.even(type.format, binary);
    const half_unit = exact_decimal.two_to(u - 1);
    // Past the largest: the overflow threshold, half a unit on; where every conversion
    // saturates, every number beyond is stored as the largest too.
    const past = (neighbour) => neighbour === 'inf' || neighbour === '-inf' || neighbour === 'none';
    const saturates = beyond === 'largest';
    const prev = past(facts.prev) ? exact_decimal.subtract(stored, half_unit)
        : facts.prev === '' ? halfway_along(type.format, facts.bytes, binary, stored, false)
            : exact_decimal.half(exact_decimal.add(exact_decimal.parse(facts.prev), stored));
    const next = past(facts.next) ? exact_decimal.add(stored, half_unit)
        : facts.next === '' ? halfway_along(type.format, facts.bytes, binary, stored, true)
            : exact_decimal.half(exact_decimal.add(stored, exact_decimal.parse(facts.next)));
    if (facts.class === 'zero') {
        const negative = facts.sign === '-';
        return negative
            ? { low: exact_decimal.text_of(prev), high: '-0', closed: [even, true], even, prev, next: stored }
            : { low: '0', high: exact_decimal.text_of(next), closed: [true, even], even, prev: stored, next };
    }
    const open_low = saturates && facts.prev === 'none';
    const open_high = saturates && facts.next === 'none';
    return { low: open_low ? '-inf' : exact_decimal.text_of(prev), high: open_high ? 'inf' : exact_decimal.text_of(next),
        closed: [even || open_low, even || open_high], even, prev, next, saturates: open_low || open_high };
}

// The number line of a finite value, from the previous value to the next (a neighbour past
// the largest value as far from the interval's end as the value is): [name, position from 0
// to 1, label] of each mark.
function line_points(facts, stored, interval, typed_value) {
    const { prev, next, even, low, high } = interval;
    const lo = facts.prev === '-inf' || facts.prev === 'none'
        ? exact_decimal.subtract(prev, exact_decimal.subtract(stored, prev)) : exact_decimal.parse(facts.prev);
    const hi = facts.next === 'inf' || facts.next === 'none'
        ? exact_decimal.add(next, exact_decimal.subtract(next, stored)) : exact_decimal.parse(facts.next);
    const position = (v) => exact_decimal.position(v, lo, hi);
    // an end that runs on without limit, where the format saturates, is an arrow
    const points = [
        ['neighbour', 0, facts.prev === 'none' ? '' : 'previous'],
        ['end', position(prev), low === '-inf' ? '←' : even ? '[' : '('],
        ['stored', position(stored), 'stored'],
        ['end', position(next), high === 'inf' ? '→' : even ? ']' : ')'],
        ['neighbour', 1, facts.next === 'none' ? '' : 'next'],
    ];
    if (typed_value !== null) {
        points.push(['typed', position(typed_value), 'read']);
    }
    return points;
}

// The shortest text that reads back as the value, in plain form: "inf" or "nan" for those, with
// their sign; null when nothing was read.
function shortest_of(facts, stored, interval) {
    if (facts.length === 0) {
        return null;
    }
    if (stored === null) {
        return `${facts.sign === '-' ? '-' : ''}${facts.class === 'nan' ? 'nan' : 'inf'}`;
    }
    return shortest_text.of(stored, interval.prev, interval.next, interval.even);
}

// A rule of this page's C library in the description's words, and what it did here.
function rule_words(name, here) {
    const rule = platform_named.rule(name);
    // A description names its library first, for reports, and may name in parentheses the
    // libraries that share the rule; here the sentence names this one.
    const words = rule.description.replace(/^[a-z0-9-]+: /, '').replace(/ \([^)]*\)$/, '');
    return `A rule of ${own_library.about}: ${words}. Here ${here}.`;
}

// The rules that decide what is shown, in words: the C library's where it departs from what
// another would do (this page's is musl), and why the row may say "out of range" while the
// inspector shows a value.
function notes_of(figure, number, target) {
    const { type, facts, bits, biased, error, report } = figure;
    const notes = [];
    if (!type.by_library) {
        return notes;
    }
    if (report === 'underflow' || report === 'overflow') {
        notes.push(`The command writes "${command.opening('out_of_range')}" when ${type.call} sets ERANGE, ` +
            'as it does here; the value shown is what the function returned with it.');
    }
    if (target !== own) {
        return notes; // musl's rules below are this page's library's
    }
    const typed = number;
    const typed_negative = typed.negative;
    if (facts.class === 'nan' && typed_negative && facts.sign === '+') {
        notes.push(rule_words('nan_sign_dropped', `${type.call} returned a positive NaN for a text ` +
            `that begins with a minus sign, and ${own_library.name}'s printf writes it as nan`));
    }
    const fraction_ones = bits.slice(1 + type.exponent_bits).split('1').length - 1;
    const power_of_two = (biased === 0 && fraction_ones === 1) || (biased === 1 && fraction_ones === 0);
    const carried_up = error !== null && exact_decimal.text_of(error) !== '0' &&
        error.negative === (facts.sign === '-');
    const hex = typed.kind === 'hex';
    if (!facts.erange && power_of_two && carried_up && !hex) {
        notes.push(rule_words('tiny_carry_unreported', 'this value rounded up to a power of two, and ' +
            'no ERANGE was set; any other tiny inexact value is reported as an underflow'));
    }
    return notes;
}

// A format's largest finite value in full, or its negative.
const largest_text = (format, negative) =>
    `${negative ? '-' : ''}${exact_decimal.text_of(exact_decimal.of_binary(largest_of(format)))}`;

// Past the largest finite value of a format of machine learning, what each conversion gives:
// the largest where it saturates, and where it does not NaN (E4M3) or infinity (E5M2), which
// the facts hold; FP6 and FP4 only saturate. An infinity read is past it too: E5M2 stores it,
// and a saturating conversion gives the largest. Null for a text that is not past it. `rounded`
// is the text's rounding into the format (platform-model.js's correctly_rounded), or null.
function saturated_of(type, reading, rounded) {
    const beyond = type.format.beyond_largest;
    if (beyond === undefined) {
        return null;
    }
    rounded ??= correctly_rounded(type.format.name, reading.text, reading.number);
    if (!rounded.beyond && rounded.number.kind !== 'infinity') {
        return null;
    }
    const value = largest_text(type.format, rounded.number.negative);
    const words = beyond === 'largest' ? `${value}: the format has no infinity, and the conversion saturates`
        : `${value} where the conversion saturates; ${beyond === 'nan' ? 'NaN' : 'infinity'} where it does not`;
    return { value, words };
}

// What the row of a format that the page works out says of what became of the text, beside
// its value, from the text's rounding (platform-model.js's correctly_rounded): past the largest
// value, saturated, or where the format does not saturate an infinity or E4M3's NaN, with the
// largest that a saturating conversion gives; a number too small for the format, stored as
// zero; null where the value says it all.
function row_note(size, rounded) {
    const { format } = types[size];
    if (rounded.beyond) {
        if (format.beyond_largest === 'largest') {
            return 'saturated: past the largest value';
        }
        return `past the largest value, ${largest_text(format, rounded.number.negative)}` +
            (format.beyond_largest === undefined ? '' : ', which a saturating conversion gives');
    }
    if (rounded.number.kind === 'infinity' && format.beyond_largest !== undefined) { // E5M2's infinity
        return `an infinity, ${largest_text(format, rounded.number.negative)} where a conversion saturates`;
    }
    return rounded.tiny ? 'underflow: too small, stored as zero' : null;
}

// What a row shows beside it of an inspection, without the rest of its figures (the error and
// the number line, which take the longest for a long text): the value's class, its report and
// its shortest text, with what those are worked out from.
// Where the module left a finite value out of the facts (a closed inspector's, inspect.cpp), it
// is worked out from the encoding, and written as printf writes it, -0 with its sign.
function brief(size, given, target = own) {
    const type = sizes[size].by_library ? type_on(size, target) : types[size];
    const finite = given.class !== 'infinity' && given.class !== 'nan';
    const binary = finite ? encoding.decode(type.format, BigInt(`0x${given.bytes}`)) : null;
    const left_out = finite && given.exact === '';
    const stored = !finite ? null : left_out ? { ...exact_decimal.of_binary(binary), negative: binary.negative }
        : exact_decimal.parse(given.exact);
    const facts = !left_out ? given
        : { ...given, exact: binary.negative && binary.m === 0n ? '-0' : exact_decimal.text_of(stored) };
    const u = finite ? encoding.unit_of(type.format, binary) : null;
    const interval = interval_of(type, facts, stored, binary, u);
    return { type, facts, finite, stored, binary, u, interval, shortest: shortest_of(facts, stored, interval),
        report: report_of(facts) };
}

// Every figure of an inspection of text in the size, of which the module's facts (or the
// model's, on target) are `facts`, by the names of the inspection's record (inspection.js).
// `reading` is the text read (reading.js), `rounded` its rounding into a format the page works
// out (correctly_rounded's), when they are known already.
function of(size, text, facts, target = own, { reading = reading_of(text), rounded = null } = {}) {
    const { type, finite, stored, binary, u, interval, shortest, report } = brief(size, facts, target);
    const read = text.slice(0, facts.length);
    const bits = bits_of(facts.bytes).slice(-type.bits); // FP6's six of two hex digits' eight
    const biased = parseInt(bits.slice(1, 1 + type.exponent_bits), 2);
    // what was read, as the reading has it where the conversion read as much as C's syntax does
    const read_as = facts.length === reading.number.length ? reading : reading_of(read);
    const { error, ulps, typed_value } = error_of(facts, read_as.exact, stored, binary, u);
    // the class of a number read that is no finite number: infinity or NaN, which have no error
    const read_kind = read_as.number.kind;
    const figure = {
        read_class: read_kind === 'infinity' || read_kind === 'nan' ? read_kind : null,
        shortest, type, facts, finite, read, rest: text.slice(facts.length), report, bits,
        biased, u, stored, error, ulps, typed_value, interval,
        shared: typed_value === null ? 0 : shared_length(facts.exact, exact_decimal.text_of(typed_value)),
        line: interval === null || !finite ? null : line_points(facts, stored, interval, typed_value),
    };
    figure.notes = notes_of(figure, reading.number, target);
    figure.memory = memory_of(facts.bytes, type.format, type.size_of, target.byte_order);
    figure.byte_order = target.byte_order;
    figure.memory_words = memory_words(type, target);
    figure.saturated = saturated_of(type, reading, rounded);
    return figure;
}

export { own_platform, types, worked_out, type_on, memory_of, memory_words, brief, of, row_note };
