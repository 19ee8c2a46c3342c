// SPDX-License-Identifier: MIT
// A value's digits in an element of the inspector, with the part it shares with the read value
// set apart. A long one shows its first and last digits around a button that shows them all:
// laying out every digit of a few values of 16,000 holds some browsers up for most of a second,
// at every change, and WebKit takes about 3 ms a thousand digits at each keystroke. The data
// attributes hold every digit whatever is shown.

import { digit_runs, group_breaks } from '../pure/digit-groups.js';

const elided_beyond = 400;
const shown = new Map(); // element -> { text, shared, all }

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

function show(element, text, shared = 0) {
    const all = element.classList.contains('all');
    const last = shown.get(element);
    if (last !== undefined && last.text === text && last.shared === shared && last.all === all) {
        return;
    }
    shown.set(element, { text, shared, all });
    const runs = digit_runs(text);
    // text[from, to), its shared part in a span of its own.
    const piece = (from, to) => {
        const out = [];
        if (from < shared) {
            const same = document.createElement('span');
            same.className = 'shared';
            same.append(...grouped(text, from, Math.min(to, shared), runs));
            out.push(same);
        }
        if (to > Math.max(from, shared)) {
            out.push(...grouped(text, Math.max(from, shared), to, runs));
        }
        return out;
    };
    if (all || text.length <= elided_beyond) {
        element.replaceChildren(...piece(0, text.length));
        return;
    }
    // What stays in view: the start, the first significant digits (past the zeros of a
    // small value) and the end; each gap is a button.
    const first = text.search(/[1-9]/);
    const kept = [[0, 40], [Math.max(40, first - 8), first + 200], [text.length - 60, text.length]];
    const nodes = [];
    let at = 0;
    for (const [from, to] of kept) {
        const start = Math.max(at, from);
        const end = Math.min(to, text.length);
        if (end <= start) {
            continue;
        }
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
        nodes.push(...piece(start, end));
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

export { show, show_all };
