// SPDX-License-Identifier: MIT
// The page's shortest text of a stored value, under node's own test runner: against answers
// worked out by hand in each format, and against JavaScript's own shortest form of a double
// (Number.prototype.toString, which is the shortest text that reads back, the nearest of
// several) for doubles of every kind.
import test from 'node:test';
import assert from 'node:assert';
import * as exact_decimal from '../../web/pure/exact-decimal.js';
import * as shortest_text from '../../web/pure/shortest.js';

// A binary format by its precision (the leading bit included) and its exponent range.
const formats = {
    binary16: { precision: 11, min_exponent: -14 },
    binary32: { precision: 24, min_exponent: -126 },
    binary64: { precision: 53, min_exponent: -1022 },
    binary128: { precision: 113, min_exponent: -16382 },
};

// The shortest text of m * 2^e, m of the format's precision at most and e within its range
// (both as the encoding has them: m odd or even, subnormal when below 2^(precision - 1)), with
// the interval the format stores it for. The neighbours are (m - 1) and (m + 1) * 2^e, with a
// finer step below where m is the lowest of its binade.
function shortest_of(format, m, e) {
    const value = exact_decimal.of_binary({ m, e });
    const lowest = m === 1n << BigInt(format.precision - 1) && e > format.min_exponent - format.precision + 1;
    const below = lowest ? exact_decimal.of_binary({ m: 2n * m - 1n, e: e - 1 })
        : exact_decimal.of_binary({ m: m - 1n, e });
    const above = exact_decimal.of_binary({ m: m + 1n, e });
    const low = exact_decimal.half(exact_decimal.add(below, value));
    const high = exact_decimal.half(exact_decimal.add(value, above));
    return shortest_text.of(value, low, high, m % 2n === 0n);
}

test('known answers in each format', () => {
    const cases = [
        // 0.1 as a double, 0x1.999999999999ap-4
        ['binary64', 0x1999999999999an, -56, '0.1'],
        // 2^-1074, the smallest subnormal double, and 2^-149, the smallest float
        ['binary64', 1n, -1074, '0.' + '0'.repeat(323) + '5'],
        ['binary32', 1n, -149, '0.' + '0'.repeat(44) + '1'],
        // 0x3FA3D70A as a float: 1.27999997138977050781..., whose shortest text is 1.28
        ['binary32', 0xA3D70An, -23, '1.28'],
        // 16777216 = 2^24 as a float: a power of two, its lower neighbour half a step away
        ['binary32', 1n << 23n, 1, '16777216'],
        // The largest float, 3.4028234663852886e38, whose shortest text is 3.4028235e38
        ['binary32', (1n << 24n) - 1n, 104, '340282350000000000000000000000000000000'],
        // 0.1 as binary128, and 0.1 as binary16 (0x1.998p-4: 0.0999755859375)
        ['binary128', 0x1999999999999999999999999999an, -116, '0.1'],
        ['binary16', 0x666n, -14, '0.1'],
    ];
    for (const [format, m, e, expected] of cases) {
        assert.strictEqual(shortest_of(formats[format], m, e), expected, `${format} ${m} * 2^${e}`);
    }
});

test('the sign and zero', () => {
    const value = exact_decimal.of_binary({ m: -0x1999999999999an, e: -56 });
    const below = exact_decimal.of_binary({ m: -0x1999999999999bn, e: -56 });
    const above = exact_decimal.of_binary({ m: -0x19999999999999n, e: -56 });
    const low = exact_decimal.half(exact_decimal.add(below, value));
    const high = exact_decimal.half(exact_decimal.add(value, above));
    assert.strictEqual(shortest_text.of(value, low, high, true), '-0.1');
    assert.strictEqual(shortest_text.of(exact_decimal.of_binary({ m: 0n, e: 0 }), low, high, true), '0');
});

test('written as JavaScript writes a number', () => {
    const cases = [['0.1', '0.1'], ['0.000001', '0.000001'], ['0.0000001', '1e-7'],
        ['-0.00000012', '-1.2e-7'], ['100000000000000000000', '100000000000000000000'],
        ['1000000000000000000000', '1e+21'], ['0', '0'], ['-0', '-0']];
    for (const [plain, written] of cases) {
        assert.strictEqual(shortest_text.written(plain), written);
    }
});

// A double's encoding taken apart: m * 2^e as the encoding has them.
function double_parts(x) {
    const bits = new BigUint64Array(new Float64Array([x]).buffer)[0];
    const biased = Number((bits >> 52n) & 0x7ffn);
    const fraction = bits & ((1n << 52n) - 1n);
    const negative = bits >> 63n === 1n;
    const m = biased === 0 ? fraction : fraction | (1n << 52n);
    return { m: negative ? -m : m, e: Math.max(biased, 1) - 1075 };
}

test("every kind of double, against JavaScript's shortest form", () => {
    // A fixed stream of encodings: every exponent, and fractions of every shape.
    let state = 0x2545F4914F6CDD1Dn;
    const next = () => {
        state ^= (state << 13n) & 0xffffffffffffffffn;
        state ^= state >> 7n;
        state ^= (state << 17n) & 0xffffffffffffffffn;
        return state;
    };
    const doubles = [Number.MIN_VALUE, Number.MAX_VALUE, 2 ** -1022, 2 ** -1022 - 2 ** -1074, 1e23,
        // eslint-disable-next-line no-loss-of-precision -- read as 2^53, a tie rounded to even
        5e-324, 9007199254740993, 0.3, 2 ** 1023];
    for (let i = 0; i < 20000; i++) {
        const word = next();
        const fraction = i % 4 === 0 ? word & 0xfn : i % 4 === 1 ? (1n << 52n) - 1n - (word & 0xfn) : word & ((1n << 52n) - 1n);
        const biased = (word >> 52n) % 2047n; // every finite exponent, subnormals at 0
        const bits = (biased << 52n) | fraction;
        doubles.push(new Float64Array(new BigUint64Array([bits]).buffer)[0]);
    }
    let checked = 0;
    for (const x of doubles) {
        if (x === 0) {
            continue;
        }
        const { m, e } = double_parts(x);
        const lowest = m === 1n << 52n && e > -1074;
        const value = exact_decimal.of_binary({ m, e });
        const below = lowest ? exact_decimal.of_binary({ m: 2n * m - 1n, e: e - 1 })
            : exact_decimal.of_binary({ m: m - 1n, e });
        const above = exact_decimal.of_binary({ m: m + 1n, e });
        const low = exact_decimal.half(exact_decimal.add(below, value));
        const high = exact_decimal.half(exact_decimal.add(value, above));
        const text = shortest_text.of(value, low, high, m % 2n === 0n);
        assert.strictEqual(shortest_text.written(text), String(x), `the double ${x}`);
        checked++;
    }
    assert.ok(checked > 20000, `${checked} doubles checked`);
});
