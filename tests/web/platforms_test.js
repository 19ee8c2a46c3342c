// SPDX-License-Identifier: MIT
// The page's copy of the platforms' description holds together: each name it uses is one it
// defines, and each format's encoding has room for exactly its precision and exponent range.
import test from 'node:test';
import assert from 'node:assert';
import { sizes } from '../../web/pure/command.js';
import { platforms } from '../../web/pure/description.js';

const names = (list) => new Set(list.map((entry) => entry.name));

test('every target, library and rule names what the description defines', () => {
    const formats = names(platforms.formats);
    const libraries = names(platforms.libraries);
    const rules = names(platforms.rules);
    assert.ok(platforms.targets.length > 0, 'no targets');
    for (const target of platforms.targets) {
        assert.ok(libraries.has(target.library), `${target.triplet}: no library ${target.library}`);
        assert.deepStrictEqual(Object.keys(target.sizes), sizes, target.triplet);
        for (const [size, stored] of Object.entries(target.sizes)) {
            assert.ok(formats.has(stored.format), `${target.triplet} ${size}: no format ${stored.format}`);
        }
    }
    for (const library of platforms.libraries) {
        for (const rule of library.rules.map((r) => (typeof r === 'string' ? r : r.name))) {
            assert.ok(rules.has(rule), `${library.name}: no rule ${rule}`);
        }
    }
});

// The bits of an encoding: the sign, the exponent, the unused ones, the integer bit where it is
// stored, and the fraction; double-double is two of the format it pairs.
function encoded_bits(format) {
    if (format.pair_of !== undefined) {
        return 2 * platforms.formats.find((f) => f.name === format.pair_of).bits;
    }
    return 1 + format.exponent_bits + (format.unused_bits_after_exponent ?? 0) +
        (format.explicit_integer_bit ? format.precision : format.precision - 1);
}

test('each format\'s encoding holds its precision and its exponent range', () => {
    for (const format of platforms.formats) {
        assert.strictEqual(encoded_bits(format), format.bits, `${format.name}: bits`);
        if (format.pair_of === undefined) {
            // The biased exponents: all zeros for subnormals and zero, all ones for infinities and
            // NaNs, or for numbers where the format's top codes are (m68k's extended format reads
            // all zeros one binade lower).
            const bias = 2 ** (format.exponent_bits - 1) - 1;
            assert.strictEqual(format.bias ?? bias, bias, `${format.name}: bias`);
            const top_binade = (format.top_codes ?? 'infinity_and_nan') === 'infinity_and_nan' ? 0 : 1;
            assert.strictEqual(format.max_exponent, bias + 1 + top_binade, `${format.name}: max_exponent`);
            const lowest = format.name === 'm68k-extended' ? 1 - bias : 2 - bias;
            assert.strictEqual(format.min_exponent, lowest, `${format.name}: min_exponent`);
        }
    }
});

test('each target stores a size in at least as many bytes as its format needs', () => {
    for (const target of platforms.targets) {
        for (const [size, stored] of Object.entries(target.sizes)) {
            const format = platforms.formats.find((f) => f.name === stored.format);
            assert.ok(stored.sizeof * 8 >= format.bits, `${target.triplet} ${size}: sizeof ${stored.sizeof}`);
        }
        assert.ok(['little', 'big'].includes(target.byte_order), target.triplet);
    }
});
