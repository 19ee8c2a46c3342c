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
// is measured, every number has them. A box is measured only as its element shows every place
// to break, which no measure decides (till then it shows its part's line as the other boxes
// measured it), and again only when the box's width changes, not as its content does: a
// measure that read the layout it had shaped could undo itself at each frame (in WebKit, a
// number put whole on the next line made the boxes of its first digit reach back to the end of
// the line before, 18 digits wide, and the long double's "Stored for" of 0.1 at 1280 px flipped
// between 3 and 4 lines every frame).
const lines = new Map(); // part -> Map(box -> characters)
const boxes = new Map(); // box -> element
const measured_width = new Map(); // box -> its width as its line was measured
const measuring = new Set(); // boxes measured now, their elements shown with every place to break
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
// inspector read). A text that any line of these holds whole gets no place to break: each holds
// 27 characters or more down to a screen of 320 px, and a <wbr> at each group of the rows' and the
// table's few values cost more than the rest of their drawing.
const held_whole = 25;
function grouped_whole(text) {
    return text.length <= held_whole ? [text] : grouped(text, 0, text.length, digit_runs(text));
}

function line_of(part) {
    const each = [...(lines.get(part)?.values() ?? [])];
    return each.length > 0 ? Math.min(...each) : 0;
}

function show(element, text, shared = 0) {
    const all = element.classList.contains('all');
    const line = measuring.has(element.parentElement) ? 0 : line_of(element.dataset.part);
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
    const buttons = [...element.children].filter((child) => child.matches('button.more'));
    at = 0;
    for (const [start, end] of stretches) {
        if (start > at) {
            nodes.push(more_button(buttons, start - at, text.length));
        }
        nodes.push(...piece(start, end, end - start <= line ? [] : runs));
        at = end;
    }
    element.replaceChildren(...nodes);
}

// The button for `count` characters of `total` not shown: one of the buttons the value had,
// `kept`, in their order, so that one a pointer or a click is on stays the same element as the
// value is drawn again with other places to break (its box measured); else a new one.
function more_button(kept, count, total) {
    const more = kept.shift() ?? document.createElement('button');
    more.type = 'button';
    more.className = 'more';
    // Its name holds its words, and says what it does.
    more.textContent = `… ${count.toLocaleString('en')} more …`;
    more.setAttribute('aria-label', `${more.textContent}: show all ${total.toLocaleString('en')} characters`);
    return more;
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

// A part's line measured as its box's width changes: a ResizeObserver's callback comes after
// the layout, and only notes the boxes whose width is not the one their line was measured at;
// the next frame measures them. The part's box is its parent: its block, or the flex row it
// shares with a button.
function watch(element) {
    boxes.set(element.parentElement, element);
    measure?.observe(element.parentElement);
}

const to_measure = new Map(); // box -> its width now, to measure its line at
let asked = false; // a frame is asked for to measure them

function measured(entries) {
    for (const { target, contentRect } of entries) {
        // Not laid out (a closed inspector), or its content changed, not its width: its line holds.
        if (contentRect.width > 0 && measured_width.get(target) !== contentRect.width) {
            to_measure.set(target, contentRect.width);
        }
    }
    if (to_measure.size > 0 && !asked) {
        asked = true;
        requestAnimationFrame(measure_lines);
    }
}

// In a frame: the elements of the boxes to measure shown with every place to break, the boxes
// measured in one layout, and what a line changed shown again. Nothing is shown from within the
// observer's callback, whose boxes it would resize again in the same frame.
function measure_lines() {
    asked = false;
    const measuring_now = [...to_measure];
    to_measure.clear();
    const before = new Map();
    for (const [box] of measuring_now) {
        const part = boxes.get(box).dataset.part;
        if (!before.has(part)) {
            before.set(part, line_of(part));
        }
        lines.get(part)?.delete(box);
        measured_width.delete(box);
        measuring.add(box);
    }
    for (const [box] of measuring_now) {
        const element = boxes.get(box);
        const last = shown.get(element);
        if (last !== undefined) {
            show(element, last.text, last.shared);
        }
    }
    for (const [box, width] of measuring_now) {
        const element = boxes.get(box);
        const line = line_in(box, element);
        if (line !== null) {
            const part = element.dataset.part;
            (lines.get(part) ?? lines.set(part, new Map()).get(part)).set(box, line);
            measured_width.set(box, width);
        }
    }
    measuring.clear();
    const measured_now = new Set(measuring_now.map(([box]) => boxes.get(box))); // shown with every place to break
    for (const [element, { text, shared }] of shown) {
        const part = element.dataset.part;
        if (measured_now.has(element) || (before.has(part) && line_of(part) !== before.get(part))) {
            show(element, text, shared);
        }
    }
}

// How many characters the first line of the element holds in its box, or null when it is not
// laid out (a closed inspector) or has no digit to measure one by. The part's first line is its
// shortest: it may start after a button, or, on a narrow screen, beside its name.
function line_in(box, element) {
    const first = element.getClientRects()[0];
    const width = first === undefined ? 0 : box.getBoundingClientRect().right - first.left;
    const digit = digit_width(element);
    return width <= 0 || digit === null ? null : Math.floor((width - 1) / digit);
}

// The width of a digit as the element shows it (the inspector's font is monospaced), measured on
// its first digit, or null with none to measure: the widest of the range's boxes, which in
// WebKit also holds an empty one at the end of the line before a digit that starts a line.
function digit_width(element) {
    const first = element.querySelector('.shared')?.firstChild ?? element.firstChild;
    const at = first?.nodeType === Node.TEXT_NODE ? first.data.search(/[0-9]/) : -1;
    if (at < 0) {
        return null;
    }
    const range = document.createRange();
    range.setStart(first, at);
    range.setEnd(first, at + 1);
    return Math.max(0, ...[...range.getClientRects()].map((box) => box.width)) || null;
}

export { grouped_whole, show, show_all, watch };
