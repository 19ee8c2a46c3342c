// SPDX-License-Identifier: MIT
// The record of an inspection (inspection.js on cmake/inspection.json) as the page reads the
// module's answer by it: every fact by its name, the count read as a number and ERANGE as true or
// false; an answer with a name the record lacks, or without one of its facts, is refused.
import test from 'node:test';
import assert from 'node:assert';
import { facts_of, module_facts, shown_facts } from '../../web/pure/inspection.js';

// 0.1 as a double, as inspect.cpp writes it.
const answer = {
    length: '3', erange: '0', class: 'normal', sign: '+', exact: '0.1000000000000000055511151231257827021181583404541015625',
    hex: '0x1.999999999999ap-4', bytes: '3fb999999999999a', prev: '0.09999999999999999167332731531132594682276248931884765625',
    next: '0.10000000000000001942890293094023945741355419158935546875', prev_hex: '0x1.9999999999999p-4',
    next_hex: '0x1.999999999999bp-4',
};
const lines = (fields) => Object.entries(fields).map(([name, value]) => `${name}=${value}\n`).join('');

test('the module\'s answer read by the record\'s names', () => {
    assert.deepStrictEqual(module_facts, Object.keys(answer));
    const facts = facts_of(lines(answer));
    assert.deepStrictEqual(facts, { ...answer, length: 3, erange: false });
    assert.strictEqual(facts_of(lines({ ...answer, erange: '1' })).erange, true);
});

test('an answer that names other facts is refused', () => {
    const { length, ...without_length } = answer;
    assert.throws(() => facts_of(lines({ read: length, ...without_length })), /not the record's/);
    assert.throws(() => facts_of(lines(without_length)), /not the record's/);
});

test('each fact the inspector shows has its element, and the module\'s are among the record\'s', () => {
    assert.ok(shown_facts.length > 10);
    for (const { name, element, attribute } of shown_facts) {
        assert.match(element, /^[a-z-]+$/, name);
        assert.ok(attribute === null || /^[a-z-]+$/.test(attribute), name);
    }
    assert.deepStrictEqual(shown_facts.find((fact) => fact.name === 'hex'), { name: 'hex', element: 'hex', attribute: null });
});
