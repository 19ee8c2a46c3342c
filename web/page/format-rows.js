// SPDX-License-Identifier: MIT
// The rows of the formats of machine learning, under their heading: a row a format, with its
// value in full and, beside it, its shortest text (which its inspector writes) and what became of
// the text; its inspector is put under it. A text that the format has no code for (a NaN in FP6
// or FP4) says so, and so does a text that nothing is read of.

// The rows, in `container`, of the formats named (the description's) with their types
// (figures.js): each the row #S-row, its value #S-value, its shortest text #S-shortest and its
// note #S-note, as the half-precision rows of the page have them.
function create_format_rows(container, names, types) {
    for (const name of names) {
        const [family, layout] = types[name].name.split(' ');
        const row = document.createElement('div');
        row.className = 'half';
        row.id = `${name}-row`;
        const label = document.createElement('span');
        label.className = 'size';
        label.id = `${name}-name`;
        const code = document.createElement('code');
        code.textContent = layout;
        label.append(code, ` ${family}`);
        const value = document.createElement('output');
        value.id = `${name}-value`;
        value.setAttribute('aria-labelledby', label.id);
        const shortest = document.createElement('span');
        shortest.className = 'about';
        shortest.id = `${name}-shortest`;
        const note = document.createElement('span');
        note.className = 'about note';
        note.id = `${name}-note`;
        row.append(label, ' ', value, ' ', shortest, ' ', note);
        container.append(row);
    }
}

// A format's value as its row shows it: facts of the inspection's record, null where the format
// has no code for the text's value (named `name`), undefined for nothing shown; and beside it the
// note (figures.js's row_note) of what became of the text, or null.
function show_value(size, facts, name, note = null) {
    const value = document.getElementById(`${size}-value`);
    const text = facts === undefined ? ''
        : facts === null ? `none: ${name} has no NaN`
            : facts.length === 0 ? 'nothing read' : facts.exact;
    if (value.textContent !== text) {
        value.textContent = text;
    }
    value.classList.toggle('note', facts === null || facts?.length === 0);
    const beside = document.getElementById(`${size}-note`);
    if (beside.textContent !== (note ?? '')) {
        beside.textContent = note ?? '';
    }
}

export { create_format_rows, show_value };
