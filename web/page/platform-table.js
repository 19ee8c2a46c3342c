// SPDX-License-Identifier: MIT
// The table of every platform under the rows: one row a target of the description, in its order
// and by its name, with what fpstored writes there for the text in f, d and ld. The page's own
// platform shows the module's own run; every other one the page's model of it (platform-model.js).
// A cell that differs from x86-64 Linux's is marked, and its reason said under the table
// (platform-reasons.js): the format, or the C library's rule. Cells carry the tests' interface:
// [data-target] rows, [data-size] cells whose text is the line or message and whose data-status
// is the exit status.
import { platforms } from '../pure/description.js';
import { baseline, reason_of } from '../pure/platform-reasons.js';

const sizes = ['f', 'd', 'ld'];
let reasons = null;
const cells = {};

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
// own } for a size on a target. With no text, every cell is empty. Each reason is said once,
// with the cells it marks.
function show(text, written) {
    const marked = new Map(); // reason -> the cells' names
    for (const target of platforms.targets) {
        for (const size of sizes) {
            const cell = cells[target.triplet][size];
            const got = text === null ? null : written(target.triplet, size);
            cell.textContent = got === null ? '' : got.text;
            cell.dataset.status = got === null ? '' : String(got.status);
            cell.classList.remove('differs');
            cell.removeAttribute('aria-describedby');
            const base = got === null ? null : written(baseline, size);
            if (got === null || got.text === base.text) {
                continue;
            }
            const reason = reason_of(target, size, got, base);
            if (!marked.has(reason)) {
                marked.set(reason, new Map());
            }
            const where = marked.get(reason);
            where.set(target.name, [...(where.get(target.name) ?? []), size]);
            cell.classList.add('differs');
            cell.setAttribute('aria-describedby', `reason-${[...marked.keys()].indexOf(reason) + 1}`);
        }
    }
    reasons.replaceChildren(...[...marked].map(([reason, where], i) => {
        const item = document.createElement('li');
        item.id = `reason-${i + 1}`;
        const names = [...where].map(([name, in_sizes]) => `${name} (${in_sizes.join(', ')})`);
        item.textContent = `${names.join('; ')}: ${reason}`;
        return item;
    }));
}

export { create, show };
