// SPDX-License-Identifier: MIT
// A value's digits in an element of the inspector, with the part it shares with the read value
// set apart. A long one shows its first and last digits around a button that shows them all:
// laying out every digit of a few values of 16,000 holds some browsers up for most of a second,
// at every change, and WebKit takes about 3 ms a thousand digits at each keystroke. The data
// attributes hold every digit whatever is shown.

import { digit_runs, group_breaks } from '../pure/digit-groups.js';

const elided_beyond = 400;
const shown = new Map(); // element -> { text, shared, all, line }

// How many characters a line of each part of the inspectors (exact, prev, …) holds, measured
// wherever the part is laid out, from where its first line starts to the end of its box: the
// least of what each box last gave. A number that a line holds needs no place to break, and a
// <wbr> at each group of a few values cost more than the rest of their drawing; before a part
// is measured, every number has them.
const lines = new Map(); // part -> Map(box -> characters)
const boxes = new Map(); // box -> element
const measure = typeof ResizeObserver === 'function' ? new ResizeObserver(measured) : null;

// text[from, to) as text and <wbr> at its places to break (digit-groups.js).
function grouped(text, from, to, runs) {
    const out = [];
    let at = from;
    for (const p of group_breaks(runs, from, to)) {
        out.push(text.slice(at, p), document.createElement('wbr'));
        at = p;
    }
    out.push(text.slice(at, to));
    return out;
}

// A text shown whole, as the nodes of an element: its digits break only between their groups, as
// a value's do in the inspectors (a row's line, a cell of the table of platforms, what an
// inspector read).
function grouped_whole(text) {
    return grouped(text, 0, text.length, digit_runs(text));
}

function line_of(part) {
    const each = [...(lines.get(part)?.values() ?? [])];
    return each.length > 0 ? Math.min(...each) : 0;
}

function show(element, text, shared = 0) {
    const all = element.classList.contains('all');
    const line = line_of(element.dataset.part);
    const last = shown.get(element);
    if (last !== undefined && last.text === text && last.shared === shared && last.all === all && last.line === line) {
        return;
    }
    shown.set(element, { text, shared, all, line });
    const runs = digit_runs(text, line);
    // text[from, to), its shared part in a span of its own, with places to break at these runs.
    const piece = (from, to, at_runs = runs) => {
        const out = [];
        if (from < shared) {
            const same = document.createElement('span');
            same.className = 'shared';
            same.append(...grouped(text, from, Math.min(to, shared), at_runs));
            out.push(same);
        }
        if (to > Math.max(from, shared)) {
            out.push(...grouped(text, Math.max(from, shared), to, at_runs));
        }
        return out;
    };
    if (all || text.length <= elided_beyond) {
        element.replaceChildren(...piece(0, text.length));
        return;
    }
    // What stays in view: the start, the first significant digits (past the zeros of a
    // small value) and the end, each run of them between buttons for the gaps. A line may break
    // beside a button, so a run that a line holds needs no other place to break.
    const first = text.search(/[1-9]/);
    const kept = [[0, 40], [Math.max(40, first - 8), first + 200], [text.length - 60, text.length]];
    const stretches = []; // [start, end) of each run of shown characters
    let at = 0;
    for (const [from, to] of kept) {
        const start = Math.max(at, from);
        const end = Math.min(to, text.length);
        if (end <= start) {
            continue;
        }
        if (start === at && stretches.length > 0) {
            stretches.at(-1)[1] = end;
        } else {
            stretches.push([start, end]);
        }
        at = end;
    }
    const nodes = [];
    at = 0;
    for (const [start, end] of stretches) {
        if (start > at) {
            const more = document.createElement('button');
            more.type = 'button';
            more.className = 'more';
            // Its name holds its words, and says what it does.
            more.textContent = `… ${(start - at).toLocaleString('en')} more …`;
            more.setAttribute('aria-label',
                `${more.textContent}: show all ${text.length.toLocaleString('en')} characters`);
            nodes.push(more);
        }
        nodes.push(...piece(start, end, end - start <= line ? [] : runs));
        at = end;
    }
    element.replaceChildren(...nodes);
}

function show_all(event) {
    const element = event.currentTarget;
    if (event.target.closest('button.more') !== null) {
        element.classList.add('all');
        const { text, shared } = shown.get(element);
        show(element, text, shared);
        element.tabIndex = 0; // it scrolls now, and keeps the focus of the button it replaced
        element.focus();
    }
}

// A part's line measured as its box is laid out: a ResizeObserver's callback comes after the
// layout, so reading the boxes asks for none. The part's box is its parent: its block, or the
// flex row it shares with a button.
function watch(element) {
    boxes.set(element.parentElement, element);
    measure?.observe(element.parentElement);
}

function measured(entries) {
    const changed = new Set();
    for (const { target } of entries) {
        const element = boxes.get(target);
        // The part's first line is its shortest: it may start after a button, or, on a narrow
        // screen, beside its name.
        const first = element.getClientRects()[0];
        const width = first === undefined ? 0 : target.getBoundingClientRect().right - first.left;
        const digit = digit_width(element);
        if (width <= 0 || digit === null) {
            continue; // not laid out (a closed inspector), or nothing to measure a digit by
        }
        const part = element.dataset.part;
        const before = line_of(part);
        const by_box = lines.get(part) ?? lines.set(part, new Map()).get(part);
        by_box.set(target, Math.floor((width - 1) / digit));
        if (line_of(part) !== before) {
            changed.add(part);
        }
    }
    for (const [element, { text, shared }] of shown) {
        if (changed.has(element.dataset.part)) {
            show(element, text, shared);
        }
    }
}

// The width of a digit as the element shows it (the inspector's font is monospaced), measured on
// its first digit, or null with none to measure.
function digit_width(element) {
    const first = element.querySelector('.shared')?.firstChild ?? element.firstChild;
    const at = first?.nodeType === Node.TEXT_NODE ? first.data.search(/[0-9]/) : -1;
    if (at < 0) {
        return null;
    }
    const range = document.createRange();
    range.setStart(first, at);
    range.setEnd(first, at + 1);
    return range.getBoundingClientRect().width || null;
}

export { grouped_whole, show, show_all, watch };
