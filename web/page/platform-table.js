// SPDX-License-Identifier: MIT
// The table of every platform under the rows: one row a target of the description, in its order
// and by its name, with what fpstored writes there for the text in f, d and ld. The page's own
// platform shows the module's own run; every other one the page's model of it (platform-model.js).
// A cell's digits break only between their groups (digits.js).
// A cell that differs from x86-64 Linux's is marked, and its reason said under the table
// (platform-reasons.js): the format, or the C library's rule. Cells carry the tests' interface:
// [data-target] rows, [data-size] cells whose text is the line or message and whose data-status
// is the exit status.
import { sizes } from '../pure/command.js';
import { platforms } from '../pure/description.js';
import { table_of } from '../pure/platform-reasons.js';
import { grouped_whole } from './digits.js';

let reasons = null;
const cells = {};
const shown = new Map(); // cell -> what it shows: { text, status, reason }
let shown_reasons = [];

// The table's rows, once, in `table`; the reasons go in the list `reasons_list`.
function create(table, reasons_list) {
    reasons = reasons_list;
    const body = table.tBodies[0];
    for (const target of platforms.targets) {
        const row = document.createElement('tr');
        row.dataset.target = target.triplet;
        const name = document.createElement('th');
        name.scope = 'row';
        name.textContent = target.name;
        row.append(name);
        cells[target.triplet] = {};
        for (const size of sizes) {
            const cell = document.createElement('td');
            cell.dataset.size = size;
            cells[target.triplet][size] = cell;
            row.append(cell);
        }
        body.append(row);
    }
}

// Shows what each target writes for text: written(triplet, size) gives { status, text, rule,
// own } for a size on a target (platform-reasons.js marks them). With no text, every cell is
// empty. Only what changed since the last text is written into the table.
function show(text, written) {
    const table = text === null ? null : table_of(written);
    for (const target of platforms.targets) {
        for (const size of sizes) {
            const cell = cells[target.triplet][size];
            const now = table === null ? { text: '', status: '', reason: null } : table.cells[target.triplet][size];
            const last = shown.get(cell);
            if (last !== undefined && last.text === now.text && last.status === now.status && last.reason === now.reason) {
                continue;
            }
            shown.set(cell, now);
            cell.replaceChildren(...grouped_whole(now.text));
            cell.dataset.status = now.status;
            cell.classList.toggle('differs', now.reason !== null);
            if (now.reason === null) {
                cell.removeAttribute('aria-describedby');
            } else {
                cell.setAttribute('aria-describedby', `reason-${now.reason + 1}`);
            }
        }
    }
    const items = table === null ? [] : table.reasons;
    if (items.join('\n') !== shown_reasons.join('\n')) {
        shown_reasons = items;
        reasons.replaceChildren(...items.map((words, i) => {
            const item = document.createElement('li');
            item.id = `reason-${i + 1}`;
            item.textContent = words;
            return item;
        }));
    }
}

// The row of the platform whose lines the rows above show is marked as the current one.
function mark(triplet) {
    for (const row of Object.values(cells).map((row_cells) => row_cells[sizes[0]].parentElement)) {
        if (row.dataset.target === triplet) {
            row.setAttribute('aria-current', 'true');
        } else {
            row.removeAttribute('aria-current');
        }
    }
}

export { create, show, mark };
