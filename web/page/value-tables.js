// SPDX-License-Identifier: MIT
// Under the rows of the formats of machine learning, every value of the ones small enough to read
// whole (value-tables.js), a table each, in a closed section of their own: built the first time
// it opens, by a click or a key on its summary or as it opens otherwise, since nothing in it
// changes with the box.
import { tabled, value_table } from '../pure/value-tables.js';

// The tables of the formats named (the description's) with their types (figures.js), in
// `details`: its summary is given the names of those formats, and each table is #S-values.
function create_value_tables(details, names, types) {
    const shown = tabled(names);
    const summary = details.querySelector('summary');
    const list = shown.map((name) => types[name].name);
    const named = list.length === 1 ? list[0] : `${list.slice(0, -1).join(', ')} and ${list.at(-1)}`;
    summary.textContent = `Every value of ${named}`;
    const tables = shown.map((name) => {
        const scroll = document.createElement('div');
        scroll.className = 'table-scroll';
        const table = document.createElement('table');
        table.id = `${name}-values`;
        scroll.append(table);
        return { name, table, scroll };
    });
    const how = document.createElement('p');
    how.className = 'hint';
    how.textContent = 'A code is its sign bit, then its exponent bits, then its fraction bits; a row and a column ' +
        'of a table are named by the bits of their fields. Each table holds the codes whose sign bit is 0; the ' +
        'same code with the sign bit 1 holds the negative.';
    details.append(how, ...tables.map(({ scroll }) => scroll));
    let built = false;
    const build = () => {
        if (!built) {
            built = true;
            tables.forEach(({ name, table }) => fill(table, types[name].name, value_table(name)));
        }
    };
    summary.addEventListener('click', build);
    details.addEventListener('toggle', () => details.open && build());
}

// A table of the positive codes of a type (named `name`): its caption names the type and the codes,
// its rows and columns are named by the bits of their fields, and each cell is a code's value with
// the code in its data-code.
function fill(table, name, { down, across, columns, rows }) {
    table.createCaption().textContent = `${name}, codes ${rows[0].cells[0].code} to ${rows.at(-1).cells.at(-1).code}`;
    const head = document.createElement('tr');
    head.append(header('col', `${down} \\ ${across}`), ...columns.map((bits) => header('col', bits)));
    const body = document.createElement('tbody');
    body.append(...rows.map(({ bits, cells }) => {
        const row = document.createElement('tr');
        row.append(header('row', bits), ...cells.map(({ code, value }) => {
            const cell = document.createElement('td');
            cell.dataset.code = code;
            cell.textContent = value;
            return cell;
        }));
        return row;
    }));
    table.createTHead().append(head);
    table.append(body);
}

function header(scope, text) {
    const cell = document.createElement('th');
    cell.scope = scope;
    cell.textContent = text;
    return cell;
}

export { create_value_tables };
