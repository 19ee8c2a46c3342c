// SPDX-License-Identifier: MIT
// The inspector under each row of the page: what the C library made of the text in that size
// (web/inspect.cpp gives its facts in one call), laid out with the figures that follow from them
// (figures.js). Its elements have the ids S-PART (f-read, d-exact, ld-bits, …) and
// carry what they show in data attributes, for tests; the step buttons and the bits hand the
// text of a new value to the page. Its words come from inspection-words.js.
import * as exact_decimal from '../pure/exact-decimal.js';
import * as figures from '../pure/figures.js';
import { shown_facts } from '../pure/inspection.js';
import { class_words, fields_words, flipped, interval_words, report_words } from '../pure/inspection-words.js';
import * as shortest_text from '../pure/shortest.js';
import { step_of } from '../pure/steps.js';
import { spaced } from '../pure/typed-code.js';
import { quoted } from '../pure/verdict.js';
import { create_bits, lay_bits, show_bits } from './bit-strip.js';
import { create_code_field, show_code_field, take_flip } from './code-field.js';
import * as digits from './digits.js';

const types = figures.types;
const parts = {};

// The inspector of a size, made from the page's template under its row; `shortest` is the element
// beside the row that shows its shortest text, and `box` the page's number box. move(size, text)
// is called with the text of a value that a step, a bit flip or a typed code asks for;
// read_typed(size, hex, format) reads a typed code or a flipped bit's (code-field.js). An
// inspector of a size other than its row's (the section of arithmetic's) is named by a key of
// its own, which its ids begin with and show() and clear() take; by default the size.
function create(size, { template, row, shortest, box, move, read_typed, key = size }) {
    const type = types[size];
    const element = template.content.firstElementChild.cloneNode(true);
    const own = { element, size, facts: null, box, pending: null };
    for (const part of element.querySelectorAll('[data-part]')) {
        part.id = `${key}-${part.dataset.part}`;
        own[part.dataset.part] = part;
    }
    own.type.textContent = type.name;
    own.shortest = shortest;
    create_bits(own, (bit) => {
        if (own.facts === null) {
            return false;
        }
        const hex = flipped(own.facts.bytes, bit);
        return take_flip(own, own.bits_type.format, hex, read_typed(size, hex, own.bits_type.format),
            (text) => move(size, text));
    });
    create_code_field(own, { name: type.name, format: () => own.bits_type.format,
        read: (hex, format) => read_typed(size, hex, format), move: (text) => move(size, text) });
    // The button hides itself once the box holds its text: the focus goes to the box.
    own['use-shortest'].addEventListener('click', () => {
        if (own.shortest_text) {
            move(size, own.shortest_text);
            own.box.focus();
        }
    });
    own['use-shortest'].setAttribute('aria-label', `Put it in the box: the ${type.name}'s shortest text`);
    for (const [button, up] of [[own.down, false], [own.up, true]]) {
        button.addEventListener('click', () => {
            const to = neighbour(size, up);
            if (to !== null) {
                move(size, to);
            }
        });
        button.setAttribute('aria-describedby', own[`${button.dataset.part}-why`].id);
    }
    for (const part of ['exact', 'error', 'prev', 'next', 'interval']) {
        own[part].addEventListener('click', digits.show_all);
        digits.watch(own[part]);
    }
    // Whether a value field scrolls is measured when its size changes, as the page is laid
    // out anyway, not by asking for a layout of its own; without ResizeObserver, after each
    // show.
    own.resized = typeof ResizeObserver === 'function' ? new ResizeObserver(() => focusable_when_scrolling(own)) : null;
    for (const part of ['exact', 'error', 'prev', 'next', 'interval']) {
        own.resized?.observe(own[part]);
    }
    // An inspector off the screen is not laid out (see the style sheet), and so is not
    // measured by the observer either: opened there, it is measured at once.
    // A closed inspector is drawn only when it is opened: by a click or a key on its summary, before
    // it opens, or, opened otherwise, as it opens.
    element.querySelector('summary').addEventListener('click', () => !element.open && draw_pending(own));
    element.addEventListener('toggle', () => {
        if (element.open) {
            draw_pending(own);
            focusable_when_scrolling(own);
        }
    });
    own.down.setAttribute('aria-label', `The previous ${type.name}`);
    own.up.setAttribute('aria-label', `The next ${type.name}`);
    row.append(element);
    parts[key] = own;
    return element;
}

// Shows facts of the inspection's record (inspection.js), by name: each in its element, in its
// data attribute or as its text.
const shown_at = Object.fromEntries(shown_facts.map((fact) => [fact.name, fact]));
function put(own, values) {
    for (const [name, value] of Object.entries(values)) {
        const { element, attribute } = shown_at[name];
        if (attribute === null) {
            set_text(own[element], value);
        } else {
            own[element].setAttribute(`data-${attribute}`, value);
        }
    }
}

// Sets an element's data attributes (empty when there is nothing to show).
function data(element, values) {
    for (const [name, value] of Object.entries(values)) {
        element.setAttribute(`data-${name}`, value);
    }
}

function set_text(element, text) {
    if (element.textContent !== text) {
        element.textContent = text;
    }
}

// The inspector with nothing in it: no text, or a text that was not run.
function clear(key) {
    const own = parts[key];
    own.facts = null;
    own.element.hidden = true;
    empty_data(own);
    own.hex.textContent = '';
    data(own.shortest, { value: '' });
    own.shortest.textContent = '';
}

// The data attributes emptied: of an inspector with nothing in it, or of one that waits to be
// drawn, which holds no figure of another text.
function empty_data(own) {
    own.pending = null;
    put(own, Object.fromEntries(shown_facts.filter((fact) => fact.attribute !== null).map((fact) => [fact.name, ''])));
    data(own.memory, { hex: '' });
}

function show_line(own, points) {
    const marks = points.map(([name, at, label]) => {
        const mark = document.createElement('span');
        mark.className = `mark ${name}`;
        mark.style.left = `${(at * 100).toFixed(1)}%`;
        mark.textContent = label;
        return mark;
    });
    own.line.replaceChildren(...marks);
}

// The inspector for text, of which the module's facts are `facts` (or the model's, on target),
// by the inspection's record (inspection.js); how many characters of text the conversion read.
// Beside the row its shortest text is shown at once; a closed inspector is worked out and drawn
// when it is opened.
function show(key, text, facts, target = undefined) {
    const own = parts[key];
    const { size } = own;
    own.facts = facts;
    own.element.hidden = false;
    if (own.element.open) {
        const figure = figures.of(size, text, facts, target);
        show_shortest(own, figure);
        own.pending = null;
        draw(own, figure);
    } else {
        show_shortest(own, figures.brief(size, facts, target));
        if (own.pending === null) {
            empty_data(own); // emptied once, as it comes to wait
        }
        own.pending = () => figures.of(size, text, facts, target);
    }
    return facts.length;
}

function draw_pending(own) {
    if (own.pending !== null) {
        const figure = own.pending();
        own.pending = null;
        draw(own, figure);
    }
}

// Every part of the inspector, for a figure.
function draw(own, figure) {
    if (own.bits_type?.format !== figure.type.format) {
        lay_bits(own, figure.type);
    }
    // With nothing read there is no number to describe: the inspector says what the
    // conversion returned, and the rest is hidden.
    own.element.classList.toggle('nothing', figure.facts.length === 0);
    show_read(own, figure);
    show_class(own, figure);
    show_saturated(own, figure);
    show_encoding(own, figure);
    show_error(own, figure);
    show_neighbours(own, figure);
    show_interval(own, figure);
    if (figure.line === null) {
        own.line.hidden = true;
    } else {
        own.line.hidden = false;
        show_line(own, figure.line);
    }
    if (own.resized === null) {
        focusable_when_scrolling(own);
    }
}

// Beside the row, the value in a form a person can size up: its shortest text, "=" when
// that is the value exactly. Only beside a line the command writes, of a finite value.
function show_shortest(own, { facts, finite, report, shortest }) {
    const beside = finite && report === 'none';
    own.shortest_text = shortest === null ? null : shortest_text.written(shortest);
    set_text(own['shortest-text'], own.shortest_text ?? '');
    own['use-shortest'].disabled = own.shortest_text === null || own.shortest_text === own.box.value;
    data(own.shortest, { value: shortest ?? '' });
    set_text(own.shortest, beside
        ? `${shortest === facts.exact ? '=' : '≈'} ${shortest_text.written(shortest)}` : '');
}

// A value field takes the focus only when it scrolls, so that the keyboard can scroll it: only
// every digit of a long value, once asked for, does (an elided one stands whole).
function focusable_when_scrolling(own) {
    for (const part of ['exact', 'error', 'prev', 'next', 'interval']) {
        const field = own[part];
        const scrolls = field.classList.contains('all') && field.scrollHeight > field.clientHeight + 1;
        if (scrolls !== (field.tabIndex === 0)) {
            if (scrolls) {
                field.tabIndex = 0;
            } else {
                field.removeAttribute('tabindex');
            }
        }
    }
}

const grouped = new Intl.NumberFormat('en'); // made once: toLocaleString makes one a call

// What was read: a count of bytes, and of characters too, since all the C function reads
// (white space, signs, digits, letters) is ASCII.
function show_read(own, { facts, read, rest }) {
    put(own, { length: String(facts.length) });
    if (facts.length === 0) {
        own.read.textContent = '';
        set_text(own['read-note'], 'Nothing could be read.');
        return;
    }
    const ignored = document.createElement('span');
    ignored.className = 'ignored';
    ignored.textContent = quoted(rest);
    own.read.replaceChildren(...digits.grouped_whole(read.length > 80 ? read.slice(0, 80) + '…' : read), ignored);
    const count = (n) => `${grouped.format(n)} character${n === 1 ? '' : 's'}`;
    set_text(own['read-note'], rest === ''
        ? `(${count(read.length)}, all of the text)`
        : `(${count(read.length)} read; the rest, ${count(rest.length)}, ignored)`);
}

// The class and the sign, and the library's report.
function show_class(own, { type, facts, report, notes }) {
    put(own, { class: facts.class, sign: facts.sign });
    set_text(own.class, facts.length === 0 ? ''
        : `${class_words[facts.class]}, ${facts.sign === '-' ? 'negative' : 'positive'}`);
    put(own, { report });
    set_text(own.report, report === 'none' ? '' : (facts.length === 0 ? '' : ' — ') + report_words(report, type, facts));
    set_text(own.rules, notes.join(' '));
}

// Past the largest value of a format of machine learning: what each conversion gives.
function show_saturated(own, { saturated }) {
    own['saturated-label'].hidden = saturated === null;
    own['saturated-row'].hidden = saturated === null;
    data(own.saturated, { value: saturated?.value ?? '' });
    set_text(own.saturated, saturated?.words ?? '');
}

// The value in full, its forms and its bits.
function show_encoding(own, { type, facts, bits, shared, memory: figure_memory, memory_words }) {
    put(own, { exact: facts.exact });
    digits.show(own.exact, facts.exact, shared);
    put(own, { hex: facts.hex, bytes: facts.bytes });
    set_text(own.bytes, spaced(facts.bytes));
    data(own.memory, { hex: figure_memory });
    set_text(own.memory, spaced(figure_memory));
    set_text(own['memory-note'], memory_words);
    show_bits(own, bits);
    set_text(own.fields, fields_words(type.format, bits));
    show_code_field(own);
}

// The error, exactly and in units in the last place; none where the number read or the value
// stored is an infinity or a NaN (a saturating format stores a finite value for inf).
function show_error(own, { facts, finite, error, ulps, u, read_class }) {
    if (error !== null) {
        const error_text = exact_decimal.text_of(error);
        put(own, { error: error_text, ulps });
        digits.show(own.error, error_text);
        set_text(own.ulps, `(${ulps} units in the last place, 2^${u})`);
        return;
    }
    put(own, { error: '', ulps: '' });
    digits.show(own.error, facts.length === 0 ? 'nothing read'
        : finite && read_class === null ? 'the read number is too long to write out in full'
            : `none to give for ${class_words[read_class ?? facts.class]}`);
    set_text(own.ulps, '');
}

// The neighbours; a NaN has none. A step button with no value to step to is disabled, and says
// why in its description; one that disables itself hands the focus to the other, or to the box.
function show_neighbours(own, { type, facts }) {
    const nan = facts.class === 'nan';
    put(own, { prev: nan ? '' : facts.prev, next: nan ? '' : facts.next });
    digits.show(own.prev, nan ? 'none' : facts.prev);
    digits.show(own.next, nan ? 'none' : facts.next);
    const focused = document.activeElement;
    for (const [button, up] of [[own.down, false], [own.up, true]]) {
        const { why } = step_of(facts, up, type.name);
        button.disabled = why !== undefined;
        set_text(own[`${button.dataset.part}-why`], why === undefined ? '' : `Disabled: ${why}.`);
    }
    for (const [button, other] of [[own.down, own.up], [own.up, own.down]]) {
        if (focused === button && button.disabled) {
            (other.disabled ? own.box : other).focus();
        }
    }
}

// The interval of numbers stored as this value.
function show_interval(own, { type, facts, interval }) {
    if (interval === null) {
        put(own, { low: '', high: '', low_closed: '', high_closed: '' });
        digits.show(own.interval, 'no number is stored as NaN');
        set_text(own['interval-note'], '');
        return;
    }
    const { low, high, closed } = interval;
    put(own, { low, high, low_closed: closed[0] ? '1' : '0', high_closed: closed[1] ? '1' : '0' });
    const words = interval_words(type, facts, interval);
    digits.show(own.interval, words.range);
    set_text(own['interval-note'], words.note);
}

// The text of the value before or after the one the size's inspector shows; null when there
// is none to step to.
function neighbour(size, up) {
    const own = parts[size];
    if (own === undefined || own.facts === null) {
        return null;
    }
    return step_of(own.facts, up, types[size].name).to ?? null;
}

const type_name = (size) => types[size].name;

export { create, show, clear, neighbour, type_name };
