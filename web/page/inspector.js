// SPDX-License-Identifier: MIT
// The inspector under a row of the page: what the C library made of the text in that size (web/
// inspect.cpp gives its facts in one call), as the page's view (view.js, inspector-view.js) lays
// it out. Its elements have the ids S-PART (f-read, d-exact, ld-bits, …) and carry what they show
// in data attributes, for tests; the step buttons and the bits hand the text of a new value to
// the page. It draws what the view gives it, and only what changed since it last drew.
import { shown_facts } from '../pure/inspection.js';
import { flipped } from '../pure/inspection-words.js';
import { create_bits, lay_bits, show_bits } from './bit-strip.js';
import { create_code_field, show_code_field, take_flip } from './code-field.js';
import * as digits from './digits.js';

// The inspector of a size, made from the page's template under its row, for a type named `name`;
// `shortest` is the element beside the row that shows its shortest text, and `box` the page's
// number box. move(text) is called with the text of a value that a step, a bit flip or a typed
// code asks for; read_typed(hex, format) reads a typed code or a flipped bit's (code-field.js);
// opened(open) says that the inspector is opening or closing, before a click opens it. An
// inspector of a size other than its row's (the section of arithmetic's) is named by a key of
// its own, which its ids begin with; by default the size. Returns { element, draw(inspector),
// step(up) }: draw lays out the inspector's view (view.js).
function create_inspector(size, { name, template, row, shortest, box, move, read_typed, opened, key = size }) {
    const element = template.content.firstElementChild.cloneNode(true);
    const own = { element, facts: null, box, shown: undefined, full: true, steps: null };
    for (const part of element.querySelectorAll('[data-part]')) {
        part.id = `${key}-${part.dataset.part}`;
        own[part.dataset.part] = part;
    }
    own.type.textContent = name;
    own.shortest = shortest;
    create_bits(own, (bit) => {
        if (own.facts === null) {
            return false;
        }
        const hex = flipped(own.facts.bytes, bit);
        return take_flip(own, own.bits_type.format, hex, read_typed(hex, own.bits_type.format), move);
    });
    create_code_field(own, { name, format: () => own.bits_type.format, read: read_typed, move });
    // The button hides itself once the box holds its text: the focus goes to the box.
    own['use-shortest'].addEventListener('click', () => {
        if (own.shortest_text) {
            move(own.shortest_text);
            own.box.focus();
        }
    });
    own['use-shortest'].setAttribute('aria-label', `Put it in the box: the ${name}'s shortest text`);
    for (const [button, up] of [[own.down, false], [own.up, true]]) {
        button.addEventListener('click', () => {
            const to = step(own, up);
            if (to !== null) {
                move(to);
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
    element.querySelector('summary').addEventListener('click', () => !element.open && opened(true));
    element.addEventListener('toggle', () => {
        opened(element.open);
        if (element.open) {
            focusable_when_scrolling(own);
        }
    });
    own.down.setAttribute('aria-label', `The previous ${name}`);
    own.up.setAttribute('aria-label', `The next ${name}`);
    row.append(element);
    return { element, draw: (inspector) => draw(own, inspector), step: (up) => step(own, up) };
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
            data(own[element], { [attribute]: value });
        }
    }
}

// Sets an element's data attributes (empty when there is nothing to show), those that differ.
function data(element, values) {
    for (const [name, value] of Object.entries(values)) {
        if (element.getAttribute(`data-${name}`) !== value) {
            element.setAttribute(`data-${name}`, value);
        }
    }
}

function set_text(element, text) {
    if (element.textContent !== text) {
        element.textContent = text;
    }
}

// The view of the inspector (view.js): null for one with nothing in it (no text, or a text that
// was not run), else what its row shows and, open, every part (inspector-view.js).
function draw(own, inspector) {
    if (inspector === own.shown) {
        return;
    }
    own.shown = inspector;
    own.facts = inspector?.facts ?? null;
    own.steps = inspector?.steps ?? null;
    own.element.hidden = inspector === null;
    if (inspector === null) {
        empty_data(own);
        set_text(own.hex, '');
        data(own.shortest, { value: '' });
        set_text(own.shortest, '');
        return;
    }
    show_shortest(own, inspector.shortest);
    if (inspector.parts === null) {
        empty_data(own); // a closed one holds no figure of another text
    } else {
        draw_parts(own, inspector.parts);
    }
}

// The data attributes emptied: of an inspector with nothing in it, or of one that waits to be
// drawn, which holds no figure of another text.
function empty_data(own) {
    if (own.full) {
        own.full = false;
        put(own, Object.fromEntries(shown_facts.filter((fact) => fact.attribute !== null).map((fact) => [fact.name, ''])));
        data(own.memory, { hex: '' });
    }
}

// The marks of the number line, [name, position from 0 to 1, label] each; drawn again only when
// they change.
function show_line(own, points) {
    own.line.hidden = points === null;
    const key = JSON.stringify(points);
    if (points === null || own.line_shown === key) {
        return;
    }
    own.line_shown = key;
    own.line.replaceChildren(...points.map(([name, at, label]) => {
        const mark = document.createElement('span');
        mark.className = `mark ${name}`;
        mark.style.left = `${(at * 100).toFixed(1)}%`;
        mark.textContent = label;
        return mark;
    }));
}

// Every part of an open inspector, from its view (inspector-view.js's inspector_view).
function draw_parts(own, parts) {
    own.full = true;
    if (own.bits_type?.format !== parts.type.format) {
        lay_bits(own, parts.type);
    }
    // With nothing read there is no number to describe: the inspector says what the
    // conversion returned, and the rest is hidden.
    own.element.classList.toggle('nothing', parts.nothing);
    put(own, parts.facts);
    show_read(own, parts.read);
    for (const [part, text] of Object.entries(parts.texts)) {
        set_text(own[part], text);
    }
    for (const [part, [text, shared]] of Object.entries(parts.digits)) {
        digits.show(own[part], text, shared);
    }
    own['saturated-label'].hidden = parts.saturated === null;
    own['saturated-row'].hidden = parts.saturated === null;
    data(own.saturated, { value: parts.saturated ?? '' });
    data(own.memory, { hex: parts.memory });
    show_bits(own, parts.bits);
    show_code_field(own, parts.code_placeholder);
    show_buttons(own, parts.buttons);
    show_line(own, parts.line);
    if (own.resized === null) {
        focusable_when_scrolling(own);
    }
}

// Beside the row, the value in a form a person can size up: its shortest text, "=" when
// that is the value exactly. Only beside a line the command writes, of a finite value.
function show_shortest(own, { text, value, use_disabled, beside }) {
    own.shortest_text = text;
    set_text(own['shortest-text'], text ?? '');
    if (own['use-shortest'].disabled !== use_disabled) {
        own['use-shortest'].disabled = use_disabled;
    }
    data(own.shortest, { value });
    set_text(own.shortest, beside);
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

// What was read, its digits breaking only between their groups, and what was ignored after it.
function show_read(own, { text, ignored, note }) {
    const key = text === null ? null : `${text}\n${ignored}`;
    if (own.read_shown !== key) {
        own.read_shown = key;
        if (text === null) {
            own.read.textContent = '';
        } else {
            const rest = document.createElement('span');
            rest.className = 'ignored';
            rest.textContent = ignored;
            own.read.replaceChildren(...digits.grouped_whole(text), rest);
        }
    }
    set_text(own['read-note'], note);
}

// The step buttons: one with no value to step to is disabled (its description says why); one
// that disables itself hands the focus to the other, or to the box.
function show_buttons(own, buttons) {
    const focused = document.activeElement;
    for (const button of [own.down, own.up]) {
        const { disabled } = buttons[button.dataset.part];
        if (button.disabled !== disabled) {
            button.disabled = disabled;
        }
    }
    for (const [button, other] of [[own.down, own.up], [own.up, own.down]]) {
        if (focused === button && button.disabled) {
            (other.disabled ? own.box : other).focus();
        }
    }
}

// The text of the value before or after the one the inspector shows; null when there is none
// to step to.
function step(own, up) {
    return own.steps === null ? null : own.steps[up ? 'up' : 'down'].to ?? null;
}

export { create_inspector };
