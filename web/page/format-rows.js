// SPDX-License-Identifier: MIT
// The rows of the page, a size or format each, made by one factory from the description: a size
// of the command's (f, d, ld) shows the line fpstored writes or its message, with its Copy
// button; a format the page works out (the half-precision types, the formats of machine learning)
// its value in full and what became of the text. Beside each, its shortest text, which its
// inspector writes; the inspector is put under it. A row draws what the page's view (view.js)
// gives it, and only what changed since it last drew.
import { grouped_whole } from './digits.js';

// The row of a size, appended to `container`: `size` its selector or format name, `name` the
// words of its label ([code, words], words null for none), `type` its type's name, `command`
// whether it shows the command's line. Its ids, which the tests read: for the command's, S (the line, an <output>),
// S-name and S-shortest, and its Copy button's data-row; for a worked-out format's, S-row, S-name,
// S-value, S-shortest and S-note. Returns { row, line, copy, shortest, draw(row view) }, the
// row's element, its line's, its Copy button's (null for none) and the shortest text's.
function create_row(container, size, { name: [code_words, words], type, command }) {
    const label = document.createElement(command ? 'div' : 'span');
    label.className = 'size';
    label.id = `${size}-name`;
    const code = document.createElement('code');
    code.textContent = code_words;
    const named = document.createElement('span');
    named.textContent = words ?? '';
    label.append(code, ...(words === null ? [] : command ? [' ', named] : [` ${words}`]));
    const line = document.createElement('output');
    line.id = command ? size : `${size}-value`;
    line.setAttribute('aria-labelledby', label.id);
    const shortest = document.createElement('span');
    shortest.className = 'about';
    shortest.id = `${size}-shortest`;
    const shown = { text: null, status: null, words };
    const draw_name = (now) => {
        if (now !== shown.words) {
            shown.words = now;
            named.textContent = now;
        }
    };
    if (!command) {
        const note = document.createElement('span');
        note.className = 'about note';
        note.id = `${size}-note`;
        const row = document.createElement('div');
        row.className = 'half';
        row.id = `${size}-row`;
        row.append(label, ' ', line, ' ', shortest, ' ', note);
        container.append(row);
        return { row, line, copy: null, shortest, draw_name: () => {}, draw: (value) => draw_value(line, note, shown, value) };
    }
    line.htmlFor = 'number';
    line.setAttribute('aria-live', 'polite');
    const copy = document.createElement('button');
    copy.type = 'button';
    copy.className = 'copy';
    copy.dataset.row = size;
    copy.textContent = 'Copy';
    copy.setAttribute('aria-label', `Copy the ${type} line`);
    const row = document.createElement('div');
    row.className = 'row';
    const row_line = document.createElement('div');
    row_line.className = 'row-line';
    row_line.append(label, line, shortest, copy);
    row.append(row_line);
    container.append(row);
    return { row, line, copy, shortest, draw_name, draw: (got) => draw_line(line, copy, shown, got) };
}

// A line of the command's: its text (its digits breaking only between their groups), its
// data-status (none for a message of the page's own), and its Copy button, which copies a line of
// the command only.
function draw_line(line, copy, shown, { text, status }) {
    if (shown.text === text && shown.status === status) {
        return;
    }
    shown.text = text;
    shown.status = status;
    line.replaceChildren(...grouped_whole(text));
    if (status === undefined) {
        line.removeAttribute('data-status');
    } else {
        line.dataset.status = String(status);
    }
    line.classList.toggle('note', status === undefined && text !== '');
    copy.disabled = status === undefined;
}

// A worked-out format's value as its row shows it (view.js): its text, marked as a note where it
// is words, and beside it the note of what became of the text.
function draw_value(line, beside, shown, { text, marked, note }) {
    if (shown.text === text && shown.status === note && shown.marked === marked) {
        return;
    }
    Object.assign(shown, { text, status: note, marked });
    line.textContent = text;
    line.classList.toggle('note', marked);
    beside.textContent = note;
}

export { create_row };
