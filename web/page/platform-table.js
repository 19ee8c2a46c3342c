// SPDX-License-Identifier: MIT
// The table of every platform under the rows: one row a target of the description, in its order
// and by its name, with what fpstored writes there for the text in f, d and ld. The page's own
// platform shows the module's own run; every other one the page's model of it (the page's view,
// view.js, works each cell out with platform-reasons.js). A cell's digits break only between
// their groups (digits.js). A cell that differs from the baseline platform's is marked, and its
// reason said under the table. Cells carry the tests' interface: [data-target] rows, [data-size]
// cells whose text is the line or message and whose data-status is the exit status.
import { sizes } from '../pure/command.js';
import { platforms } from '../pure/description.js';
import { grouped_whole } from './digits.js';

// The table's rows, in `table`; the reasons go in the list `reasons_list`. Returns { draw(table),
// mark(triplet) }: draw shows the view's table (null for every cell empty), writing only what
// changed since it last drew; mark marks the row of the platform whose lines the rows show.
function create_platform_table(table, reasons_list) {
    const body = table.tBodies[0];
    const cells = {};
    const rows = {};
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
        rows[target.triplet] = row;
        body.append(row);
    }
    const shown = new Map(); // cell -> what it shows: { text, status, reason }
    const drawn = { reasons: [], current: null };
    return {
        draw: (view) => draw(view, cells, shown, reasons_list, drawn),
        mark(triplet) {
            if (drawn.current === triplet) {
                return;
            }
            drawn.current = triplet;
            for (const [of, row] of Object.entries(rows)) {
                if (of === triplet) {
                    row.setAttribute('aria-current', 'true');
                } else {
                    row.removeAttribute('aria-current');
                }
            }
        },
    };
}

const empty = { text: '', status: '', reason: null };

function draw(table, cells, shown, reasons_list, drawn) {
    for (const target of platforms.targets) {
        for (const size of sizes) {
            const cell = cells[target.triplet][size];
            const now = table === null ? empty : table.cells[target.triplet][size];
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
    if (items.join('\n') !== drawn.reasons.join('\n')) {
        drawn.reasons = items;
        reasons_list.replaceChildren(...items.map((words, i) => {
            const item = document.createElement('li');
            item.id = `reason-${i + 1}`;
            item.textContent = words;
            return item;
        }));
    }
}

export { create_platform_table };
