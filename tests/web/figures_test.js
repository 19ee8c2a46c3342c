// SPDX-License-Identifier: MIT
// Known answers of the inspector's figures (figures.js on exact-decimal.js), from a module's answer
// written here by hand: the error in units in the last place, the interval stored as the value and
// its ends, for texts whose figures were worked out apart from the page, with Python's fractions.
import test from 'node:test';
import assert from 'node:assert';
import * as command from '../../web/pure/command.js';
import * as exact_decimal from '../../web/pure/exact-decimal.js';
import * as figures from '../../web/pure/figures.js';
import { facts_of } from '../../web/pure/inspection.js';
import { brief_view } from '../../web/pure/inspector-view.js';
import * as model_facts from '../../web/pure/model-facts.js';
import * as platform_model from '../../web/pure/platform-model.js';
import { platform_named } from '../../web/pure/description.js';

// A module's answer for a double, as inspect.cpp writes it: one name=value line a fact, read by
// the inspection's record as the page reads it.
function answer(fields) {
    const all = { length: '0', erange: '0', class: 'normal', sign: '+', ...fields };
    return facts_of(Object.entries(all).map(([name, value]) => `${name}=${value}\n`).join(''));
}

const cases = [
    {
        name: '0.1 as a double: 2/5 of a unit above the typed number',
        text: '0.1',
        facts: {
            length: '3', exact: '0.1000000000000000055511151231257827021181583404541015625',
            hex: '0x1.999999999999ap-4', bytes: '3fb999999999999a',
            prev: '0.09999999999999999167332731531132594682276248931884765625',
            next: '0.10000000000000001942890293094023945741355419158935546875',
            prev_hex: '0x1.9999999999999p-4', next_hex: '0x1.999999999999bp-4',
        },
        ulps: '0.4000',
        error: '0.0000000000000000055511151231257827021181583404541015625',
        interval: {
            low: '0.099999999999999998612221219218554324470460414886474609375',
            high: '0.100000000000000012490009027033011079765856266021728515625',
            closed: [true, true],
        },
        shortest: '0.1',
    },
    {
        name: '1e23 as a double: a tie, to the even neighbour below',
        text: '1e23',
        facts: {
            length: '4', exact: '99999999999999991611392', hex: '0x1.52d02c7e14af6p+76',
            bytes: '44b52d02c7e14af6', prev: '99999999999999974834176',
            next: '100000000000000008388608', prev_hex: '0x1.52d02c7e14af5p+76',
            next_hex: '0x1.52d02c7e14af7p+76',
        },
        ulps: '-0.5000',
        error: '-8388608',
        interval: { low: '99999999999999983222784', high: '100000000000000000000000', closed: [true, true] },
        shortest: '100000000000000000000000',
    },
    {
        name: 'the tie above an odd double, to the even one above it',
        text: '100000000000000016777216',
        facts: {
            length: '24', exact: '100000000000000025165824', hex: '0x1.52d02c7e14af8p+76',
            bytes: '44b52d02c7e14af8', prev: '100000000000000008388608',
            next: '100000000000000041943040', prev_hex: '0x1.52d02c7e14af7p+76',
            next_hex: '0x1.52d02c7e14af9p+76',
        },
        ulps: '0.5000',
        error: '8388608',
        interval: { low: '100000000000000016777216', high: '100000000000000033554432', closed: [true, true] },
        shortest: '100000000000000030000000',
    },
    {
        name: 'an odd double: neither end of its interval is stored as it',
        text: '100000000000000008388608',
        facts: {
            length: '24', exact: '100000000000000008388608', hex: '0x1.52d02c7e14af7p+76',
            bytes: '44b52d02c7e14af7', prev: '99999999999999991611392',
            next: '100000000000000025165824', prev_hex: '0x1.52d02c7e14af6p+76',
            next_hex: '0x1.52d02c7e14af8p+76',
        },
        ulps: '0',
        error: '0',
        interval: { low: '100000000000000000000000', high: '100000000000000016777216', closed: [false, false] },
        shortest: '100000000000000010000000',
    },
];

for (const c of cases) {
    test(c.name, () => {
        const figure = figures.of('d', c.text, answer(c.facts));
        assert.strictEqual(figure.ulps, c.ulps);
        assert.strictEqual(exact_decimal.text_of(figure.error), c.error);
        assert.deepStrictEqual(
            { low: figure.interval.low, high: figure.interval.high, closed: [...figure.interval.closed] },
            c.interval);
        assert.strictEqual(figure.shortest, c.shortest);
        // JavaScript's own shortest form of the same double, for a second opinion.
        assert.strictEqual(String(Number(c.facts.exact)), String(Number(figure.shortest)));
    });
}

test('the page takes each size\'s format from the description of its own platform, and the halves\'', () => {
    const own = figures.types;
    assert.deepStrictEqual(
        Object.fromEntries(Object.entries(own).map(([size, t]) => [size, [t.format.name, t.bits, t.fraction_bits]])),
        { f: ['binary32', 32, 23], d: ['binary64', 64, 52], ld: ['binary128', 128, 112],
            f16: ['binary16', 16, 10], bf16: ['bfloat16', 16, 7], e4m3: ['e4m3', 8, 3], e5m2: ['e5m2', 8, 2],
            e2m3: ['e2m3', 6, 3], e3m2: ['e3m2', 6, 2], e2m1: ['e2m1', 4, 1] });
});

test('an encoding in memory: the byte order, sizeof bytes, and xx for the padding after it', () => {
    // [format, encoding most significant first, sizeof, byte order, in memory]
    const layouts = [
        ['binary64', '3fb999999999999a', 8, 'little', '9a9999999999b93f'],
        ['binary128', '3ffb999999999999999999999999999a', 16, 'big', '3ffb999999999999999999999999999a'],
        ['x87', '3ffbcccccccccccccccd', 16, 'little', 'cdccccccccccccccfb3fxxxxxxxxxxxx'],
        ['x87', '3ffbcccccccccccccccd', 12, 'little', 'cdccccccccccccccfb3fxxxx'],
        ['m68k-extended', '3ffb0000cccccccccccccccd', 12, 'big', '3ffb0000cccccccccccccccd'], // its unused bits as Bytes has them
        // each double of a pair in the byte order, the high one first
        ['double-double', '3fb999999999999abc5999999999999a', 16, 'little', '9a9999999999b93f9a999999999959bc'],
    ];
    for (const [name, hex, stored, order, memory] of layouts) {
        assert.strictEqual(figures.memory_of(hex, platform_named.format(name), stored, order), memory,
            `${name} in ${stored} bytes`);
    }
});

test('the line in memory in words: the byte order, a pair\'s doubles, unused bits, and why the padding differs', () => {
    // [size, triplet, words the line's note holds]
    const notes = [
        ['d', 's390x-linux-gnu', 'lowest address first (big-endian)'],
        ['ld', 'x86_64-linux-gnu', 'xx: 6 bytes of padding, not part of the value, which keep whatever memory held; ' +
            'sizeof(long double) is 16 here, the value\'s 10 bytes rounded up to a multiple of long double\'s alignment ' +
            '(12 on i686 Linux, glibc)'],
        ['ld', 'i686-linux-gnu', 'xx: 2 bytes of padding'],
        ['ld', 'i686-linux-gnu', '(16 on x86-64 Linux, glibc, 16 on Windows x86-64, mingw-w64)'],
        ['ld', 'm68k-linux-gnu', 'the 2 bytes after the sign and exponent are the format\'s 16 unused bits, as in Bytes'],
        ['ld', 'powerpc64le-linux-gnu', 'the high double, the larger, first, then the low double, each lowest ' +
            'address first (little-endian)'],
    ];
    for (const [size, triplet, words] of notes) {
        const got = figures.memory_words(figures.type_on(size, platform_named.target(triplet)), platform_named.target(triplet));
        assert.ok(got.includes(words), `${size} on ${triplet}: ${got}`);
    }
    // No padding, no word of it; half precision has no sizeof of a platform's.
    for (const [size, triplet] of [['ld', 'aarch64-linux-gnu'], ['ld', 'm68k-linux-gnu'], ['f16', 'i686-linux-gnu']]) {
        const got = figures.memory_words(figures.type_on(size, platform_named.target(triplet)), platform_named.target(triplet));
        assert.ok(!got.includes('padding'), `${size} on ${triplet}: ${got}`);
    }
    // One byte has no order: an FP8 or FP4 code is said to be the byte Bytes shows, on either end.
    for (const [size, triplet] of [['e4m3', 's390x-linux-gnu'], ['e2m1', 'x86_64-linux-gnu']]) {
        const got = figures.memory_words(figures.type_on(size, platform_named.target(triplet)), platform_named.target(triplet));
        assert.ok(got.startsWith('one byte, as in Bytes') && !got.includes('endian'), `${size} on ${triplet}: ${got}`);
    }
});

test('a mark on the number line: where a value lies between two others, however many digits they share', () => {
    const zeros = '0'.repeat(5000);
    const nines = '9'.repeat(5000);
    // [v, lo, hi, where v lies]
    const points = [
        ['2', '1', '3', 0.5],
        ['0', '-1', '1', 0.5],
        ['-0.5', '-1', '1', 0.25],
        ['-1.5', '-2', '-1', 0.5],
        // the same first 5,001 digits, apart only in the last
        [`1.${zeros}2`, `1.${zeros}1`, `1.${zeros}3`, 0.5],
        // a borrow through 5,000 digits: 1 + 1.1e-5001 from 1 - 1e-5000 to 1 + 1e-5000
        [`1.${zeros}11`, `0.${nines}`, `1.${zeros.slice(1)}1`, 0.555],
        // a hair above the low end, 1e-5031 on a line 2e-5000 long: past the first windows
        [`0.${nines}${'0'.repeat(30)}1`, `0.${nines}`, `1.${zeros.slice(1)}1`, 5e-32],
        // outside the line, clamped; a line of no length
        ['5', '1', '3', 1],
        ['0', '1', '3', 0],
        ['1', '1', '1', 0],
    ];
    for (const [v, lo, hi, at] of points) {
        const got = exact_decimal.position(exact_decimal.parse(v), exact_decimal.parse(lo), exact_decimal.parse(hi));
        assert.ok(at === 0 ? got === 0 : Math.abs(got - at) <= 1e-12 * at,
            `${v.slice(0, 12)}… from ${lo.slice(0, 12)}… to ${hi.slice(0, 12)}…: ${got}, not ${at}`);
    }
});

test('zero keeps its sign: +0 is stored from 0 to half the smallest subnormal, -0 from minus that to -0', () => {
    // 2^-k in full: 5^k / 10^k.
    const two_to_minus = (k) => `0.${(5n ** BigInt(k)).toString().padStart(k, '0')}`;
    const on = (triplet) => platform_named.target(triplet);
    // [size, text, target (null for the page's own), low, high]: each end is in, as 0 and the tie
    // halfway to the smallest subnormal, which goes to the even zero.
    const zeros = [
        ['f16', '0', null, '0', two_to_minus(25)],
        ['f16', '-0', null, `-${two_to_minus(25)}`, '-0'],
        ['f16', '-1e-50', null, `-${two_to_minus(25)}`, '-0'], // a negative number stored as -0
        ['bf16', '1e-50', null, '0', two_to_minus(134)],
        ['d', '-0', on('x86_64-linux-gnu'), `-${two_to_minus(1075)}`, '-0'],
        ['ld', '0', on('x86_64-linux-gnu'), '0', two_to_minus(16446)], // x87's smallest subnormal is 2^-16445
        ['ld', '-0', on('powerpc64le-linux-gnu'), `-${two_to_minus(1075)}`, '-0'], // a pair's zero, a double's subnormals
    ];
    for (const [size, text, target, low, high] of zeros) {
        const facts = target === null ? model_facts.answer(figures.types[size].format.name, text)
            : model_facts.answer(target.sizes[size].format, text, platform_model.written(target.triplet, size, text, 23));
        const { interval } = figures.of(size, text, facts, target ?? undefined);
        assert.deepStrictEqual([interval.low, interval.high, interval.closed], [low, high, [true, true]], `${text} as ${size}`);
    }
});

test('half precision in memory in the chosen platform\'s byte order', () => {
    // 0.1 is 2e66 as binary16 and 3dcd as bfloat16.
    const orders = [
        ['f16', 'wasm32-emscripten', '662e', 'little'],
        ['f16', 's390x-linux-gnu', '2e66', 'big'],
        ['f16', 'm68k-linux-gnu', '2e66', 'big'],
        ['bf16', 's390x-linux-gnu', '3dcd', 'big'],
        ['bf16', 'x86_64-linux-gnu', 'cd3d', 'little'],
    ];
    for (const [size, triplet, memory, order] of orders) {
        const figure = figures.of(size, '0.1', model_facts.answer(figures.types[size].format.name, '0.1'), platform_named.target(triplet));
        assert.deepStrictEqual([figure.memory, figure.byte_order], [memory, order], `${size} on ${triplet}`);
    }
});

test('a rule of the page\'s library in its notes names that library alone, and -nan\'s its own printf', () => {
    const text = '-nan';
    const { notes } = figures.of('f', text, model_facts.answer('binary32', text,
        platform_model.written(figures.own_platform, 'f', text, 23)));
    assert.deepStrictEqual(notes, ['A rule of musl 1.2.2, as emscripten ships it: -nan is written as nan. Here strtof ' +
        'returned a positive NaN for a text that begins with a minus sign, and musl\'s printf writes it as nan.']);
});

test('the note of a value out of range quotes the words the command writes for it', () => {
    // [size, text, the format the page's platform stores the size in]
    const ranges = [['f', '1e39', 'binary32'], ['d', '1e-400', 'binary64'], ['ld', '4e-4951', 'binary128']];
    for (const [size, text, format] of ranges) {
        const written = platform_model.written(figures.own_platform, size, text, command.size_named(size).digits);
        const { notes } = figures.of(size, text, model_facts.answer(format, text, written));
        const quoted = notes.map((note) => /^The command writes "([^"]+)" when /.exec(note)?.[1]).filter(Boolean);
        assert.strictEqual(quoted.length, 1, `${size} ${text}: ${notes}`);
        assert.ok(quoted[0].length > 0 && command.message('out_of_range', size).startsWith(`${quoted[0]} (`),
            `${size} ${text}: "${quoted[0]}" is not how the command's message begins`);
    }
});

test('an infinity or a NaN, read or stored, has no error to give, and a NaN keeps its sign in every line', () => {
    // [size, text, the class of the number read, its value in full, its shortest text]
    const readings = [
        ['e2m3', '-inf', 'infinity', '-7.5', '-7.5'], // saturated: a finite value for an infinity read
        ['e4m3', 'inf', 'infinity', 'nan', 'nan'],
        ['e4m3', '-nan', 'nan', '-nan', '-nan'],
        ['f16', '-nan', 'nan', '-nan', '-nan'],
        ['f16', '1e9', null, 'inf', 'inf'], // a finite number read, stored as infinity
        ['bf16', '0.1', null, '0.10009765625', '0.1'],
    ];
    for (const [size, text, read_class, exact, shortest] of readings) {
        const facts = model_facts.answer(figures.types[size].format.name, text);
        const figure = figures.of(size, text, facts);
        assert.deepStrictEqual([figure.read_class, facts.exact, figure.shortest], [read_class, exact, shortest],
            `${size} ${text}`);
    }
});

test('a closed inspector\'s facts, the module\'s without a finite value or neighbour in full, make what its row shows as the whole facts do', () => {
    const own = platform_named.target(figures.own_platform);
    // each size's zeros, binade edges below and above one, subnormals, the largest values, the
    // values past them, an infinity, a NaN and a text with nothing read
    const texts = ['0.1', '-0.1', '1e23', '0', '-0', '1', '-1', '0.75', '1e-40', '-1e-40', '1e-310', '4e-4951',
        '-4e-4951', '1e-400', '1e-5000', '1e5000', '-1e5000', 'inf', '-inf', 'nan', '-nan', 'x', '0x1p-126',
        '-0x1p-126', '0x1p-1022', '0x1p-16382', '-0x1p-16382', '0x1p-149', '0x1p-1074', '0x1p-16494',
        '0x1.fffffep127', '-0x1.fffffep127', '0x1.fffffffffffffp1023', '1.1897314953572317650857593266280070162e4932'];
    const finite = (value) => !/^-?(inf|nan)/.test(value);
    const shown = (size, text, facts) => {
        const figure = figures.brief(size, facts);
        const { low, high, closed, even } = figure.interval ?? {};
        const { shortest, steps } = brief_view(figure, text);
        return { exact: figure.facts.exact, report: figure.report, shortest, steps, interval: { low, high, closed, even } };
    };
    for (const size of command.sizes) {
        const left_out = [];
        for (const text of texts) {
            const whole = model_facts.answer(own.sizes[size].format, text, platform_model.written(own.triplet, size, text, 23));
            const brief = Object.fromEntries(['exact', 'prev', 'next'].filter((name) => finite(whole[name])).map((name) => [name, '']));
            left_out.push(...Object.keys(brief));
            assert.deepStrictEqual(shown(size, text, { ...whole, ...brief }), shown(size, text, whole), `${text} as ${size}`);
        }
        assert.ok(left_out.includes('exact') && left_out.includes('prev') && left_out.includes('next'), size);
    }
});
