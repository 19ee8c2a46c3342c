// SPDX-License-Identifier: MIT
// A step from a value to its neighbour, as the step buttons and Alt+Up and Alt+Down take it: from
// each end of every format, both ways, it goes to a value that a text reads as, and back again,
// or it is refused with the reason; never to a word.
import test from 'node:test';
import assert from 'node:assert';
import { platforms } from '../../web/pure/description.js';
import * as exact_decimal from '../../web/pure/exact-decimal.js';
import { largest_of } from '../../web/pure/format-values.js';
import * as model_facts from '../../web/pure/model-facts.js';
import { read } from '../../web/pure/number-syntax.js';
import { step_of } from '../../web/pure/steps.js';

const largest = (format) => exact_decimal.text_of(exact_decimal.of_binary(largest_of(format)));

test('a step from each end of every format, both ways, goes to a value or is refused', () => {
    let steps = 0;
    for (const format of platforms.formats) {
        const top = largest(format);
        const texts = [top, `-${top}`, 'inf', '-inf', '0', '-0', '1e-99999', `${top}1`, `-${top}1`];
        for (const text of texts) {
            const facts = model_facts.answer(format.name, text);
            for (const up of [false, true]) {
                const step = step_of(facts, up, format.name);
                const at = `${format.name} ${text} ${up ? 'up' : 'down'}`;
                if (facts.class === 'nan') { // E4M3's infinity
                    assert.deepStrictEqual(step, { why: 'a NaN has no neighbours' }, at);
                    continue;
                }
                if (step.to === undefined) {
                    assert.match(step.why, /^no /, at);
                    assert.ok([facts.exact, 'none'].includes(up ? facts.next : facts.prev), at);
                    continue;
                }
                // a text the box can take, read whole, whose step back is where it came from (from
                // a zero, a step back comes to the zero of the neighbour's sign)
                assert.strictEqual(read(step.to).length, step.to.length, `${at}: ${step.to}`);
                const there = model_facts.answer(format.name, step.to);
                const back = step_of(there, !up, format.name).to;
                assert.strictEqual(facts.class === 'zero' ? back.replace('-', '') : back, facts.hex.replace(
                    facts.class === 'zero' ? '-' : '', ''), at);
                steps++;
            }
        }
    }
    assert.ok(steps > 0);
});

test('a step refused says why', () => {
    // [format, name, text, up, the step: its text or its reason]
    const cases = [
        ['e4m3', 'FP8 E4M3', '448', true,
            { why: 'no FP8 E4M3 is above 448, its largest value: the format has no infinity' }],
        ['e4m3', 'FP8 E4M3', '448', false, { to: '0x1.ap+8' }],
        ['e2m3', 'FP6 E2M3', '-inf', false,
            { why: 'no FP6 E2M3 is below -7.5, its most negative value: the format has no infinity' }],
        ['e2m3', 'FP6 E2M3', '7.5', true,
            { why: 'no FP6 E2M3 is above 7.5, its largest value: the format has no infinity' }],
        ['e3m2', 'FP6 E3M2', '28', true,
            { why: 'no FP6 E3M2 is above 28, its largest value: the format has no infinity' }],
        ['e2m1', 'FP4 E2M1', '6', true,
            { why: 'no FP4 E2M1 is above 6, its largest value: the format has no infinity' }],
        ['e5m2', 'FP8 E5M2', '-inf', false, { why: 'no FP8 E5M2 is below -inf' }],
        ['e5m2', 'FP8 E5M2', '57344', true, { to: 'inf' }],
        ['binary32', 'float', 'inf', true, { why: 'no float is above inf' }],
        ['binary32', 'float', 'inf', false, { to: '0x1.fffffep+127' }],
        ['e4m3', 'FP8 E4M3', 'nan', true, { why: 'a NaN has no neighbours' }],
        ['binary64', 'double', 'abc', false, { why: 'nothing was read, so there is no value to step from' }],
    ];
    for (const [format, name, text, up, step] of cases) {
        assert.deepStrictEqual(step_of(model_facts.answer(format, text), up, name), step, `${format} ${text}`);
    }
});
