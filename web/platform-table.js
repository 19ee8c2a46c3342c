// SPDX-License-Identifier: MIT
// The table of every platform under the rows: one row a target of the description (platforms.js),
// in its order and by its name, with what fpstored writes there for the text in f, d and ld. The
// page's own platform shows the module's own run; every other one the page's model of it
// (platform-model.js). A cell that differs from x86-64 Linux's is marked, and its reason said
// under the table: the format, or the C library's rule. Cells carry the tests' interface:
// [data-target] rows, [data-size] cells whose text is the line or message and whose data-status
// is the exit status.
'use strict';

const platform_table = (() => {
    const sizes = ['f', 'd', 'ld'];
    const baseline = 'x86_64-linux-gnu';
    const table = document.getElementById('platforms');
    const reasons = document.getElementById('platform-reasons');
    const cells = {};

    const format_named = platform_named.format;
    const rule_named = platform_named.rule;

    const type_names = { f: 'float', d: 'double', ld: 'long double' };

    // The words a format goes by on the page.
    function format_words(name) {
        const format = format_named(name);
        return format.about === undefined ? `IEEE ${name}` : format.about.split(':')[0];
    }

    // The table's rows, once.
    function create() {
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

    // Why a target's cell differs from x86-64 Linux's: the format, or a rule of either library.
    function reason_of(target, size, got, base) {
        const format = target.sizes[size].format;
        const base_format = platform_named.target(baseline).sizes[size].format;
        const rule = got.rule ?? base.rule;
        if (rule !== undefined) {
            return `The C library's rule: ${rule_named(rule).description}.`;
        }
        if (format !== base_format) {
            return `${type_names[size]} is ${format_words(format)} there, not ${format_words(base_format)}.`;
        }
        if (got.own) {
            return 'This page\'s C library, musl, reads the text by its own rules (the inspector says which).';
        }
        return 'The C libraries round differently.';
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

    return { create, show, format_words };
})();
