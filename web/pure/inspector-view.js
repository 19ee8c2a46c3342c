// SPDX-License-Identifier: MIT
// What an inspector shows, from the figures of its inspection (figures.js): every part's text and
// every fact of the inspection's record by its name (inspection.js), for the inspector's renderer
// (inspector.js) to lay out as it is. Nothing here touches the page; its words come from
// inspection-words.js.
import * as exact_decimal from './exact-decimal.js';
import { code_digits } from './model-facts.js';
import { class_words, fields_words, interval_words, report_words } from './inspection-words.js';
import * as shortest_text from './shortest.js';
import { step_of } from './steps.js';
import { spaced } from './typed-code.js';
import { quoted } from './verdict.js';

const grouped = new Intl.NumberFormat('en'); // made once: toLocaleString makes one a call

// What a row shows beside it of an inspection, and what the inspector's shortest text and its
// step buttons do, from its brief figures (figures.js's brief) and the box's text: the shortest
// text, "=" or "≈" and it beside a line the command writes of a finite value, and the texts a
// step up and down goes to, or why there is none.
function brief_view({ type, facts, finite, report, shortest }, box_text) {
    const text = shortest === null ? null : shortest_text.written(shortest);
    const beside = finite && report === 'none';
    return {
        facts,
        shortest: { text, value: shortest ?? '', use_disabled: text === null || text === box_text,
            beside: beside ? `${shortest === facts.exact ? '=' : '≈'} ${text}` : '' },
        steps: { down: step_of(facts, false, type.name), up: step_of(facts, true, type.name) },
    };
}

// What was read: a count of bytes, and of characters too, since all the C function reads
// (white space, signs, digits, letters) is ASCII.
function read_view({ facts, read, rest }) {
    if (facts.length === 0) {
        return { text: null, ignored: '', note: 'Nothing could be read.' };
    }
    const count = (n) => `${grouped.format(n)} character${n === 1 ? '' : 's'}`;
    return { text: read.length > 80 ? read.slice(0, 80) + '…' : read, ignored: quoted(rest),
        note: rest === '' ? `(${count(read.length)}, all of the text)`
            : `(${count(read.length)} read; the rest, ${count(rest.length)}, ignored)` };
}

// The error, exactly and in units in the last place; none where the number read or the value
// stored is an infinity or a NaN (a saturating format stores a finite value for inf).
function error_view({ facts, finite, error, ulps, u, read_class }) {
    if (error !== null) {
        const text = exact_decimal.text_of(error);
        return { value: text, ulps, text, ulps_text: `(${ulps} units in the last place, 2^${u})` };
    }
    return { value: '', ulps: '', ulps_text: '', text: facts.length === 0 ? 'nothing read'
        : finite && read_class === null ? 'the read number is too long to write out in full'
            : `none to give for ${class_words[read_class ?? facts.class]}` };
}

// The interval of numbers stored as the value; a NaN has none.
function interval_view({ type, facts, interval }) {
    if (interval === null) {
        return { facts: { low: '', high: '', low_closed: '', high_closed: '' },
            text: 'no number is stored as NaN', note: '' };
    }
    const { low, high, closed } = interval;
    const words = interval_words(type, facts, interval);
    return { facts: { low, high, low_closed: closed[0] ? '1' : '0', high_closed: closed[1] ? '1' : '0' },
        text: words.range, note: words.note };
}

// Every part of an open inspector, from every figure of its inspection (figures.js's of): `facts`
// holds the record's facts shown, by name; `texts` each part's text (S-PART); `digits` the
// values laid out as digits, with how many characters of the exact value the read one shares;
// and the read text, the bits, the saturated value, the step buttons' state and the number line.
function inspector_view(figure) {
    const { type, facts, report, notes, saturated, bits, memory, memory_words } = figure;
    const nan = facts.class === 'nan';
    const error = error_view(figure);
    const interval = interval_view(figure);
    const code_length = code_digits(type.format);
    const buttons = Object.fromEntries([['down', false], ['up', true]].map(([part, up]) => {
        const { why } = step_of(facts, up, type.name);
        return [part, { disabled: why !== undefined, why: why === undefined ? '' : `Disabled: ${why}.` }];
    }));
    return {
        type,
        nothing: facts.length === 0,
        read: read_view(figure),
        facts: {
            length: String(facts.length), class: facts.class, sign: facts.sign, report, exact: facts.exact,
            hex: facts.hex, bytes: facts.bytes, error: error.value, ulps: error.ulps,
            prev: nan ? '' : facts.prev, next: nan ? '' : facts.next, ...interval.facts,
        },
        texts: {
            class: facts.length === 0 ? '' : `${class_words[facts.class]}, ${facts.sign === '-' ? 'negative' : 'positive'}`,
            report: report === 'none' ? '' : (facts.length === 0 ? '' : ' — ') + report_words(report, type, facts),
            rules: notes.join(' '),
            saturated: saturated?.words ?? '',
            bytes: spaced(facts.bytes),
            memory: spaced(memory),
            'memory-note': memory_words,
            fields: fields_words(type.format, bits),
            ulps: error.ulps_text,
            'interval-note': interval.note,
            'down-why': buttons.down.why,
            'up-why': buttons.up.why,
        },
        digits: {
            exact: [facts.exact, figure.shared], error: [error.text, 0], prev: [nan ? 'none' : facts.prev, 0],
            next: [nan ? 'none' : facts.next, 0], interval: [interval.text, 0],
        },
        memory,
        saturated: saturated === null ? null : saturated.value,
        bits,
        buttons,
        line: figure.line,
        code_placeholder: `${code_length} hex digit${code_length === 1 ? '' : 's'}`,
    };
}

export { brief_view, inspector_view };
