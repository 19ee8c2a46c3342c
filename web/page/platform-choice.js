// SPDX-License-Identifier: MIT
// The choice of the platform whose lines the rows show, beside them: the page's own run, or the
// page's model of another platform. The note over the rows names it, the long double's label
// says its format there, and the table of every platform marks its row (platform-table.js).
import { platform_named, platforms } from '../pure/description.js';
import { format_words } from '../pure/platform-reasons.js';
import * as platform_table from './platform-table.js';

// The select `select` filled, with `own` (the page's own platform's triplet) chosen; note is the
// note over the rows, ld_name the label of the long double's row.
function create_choice(select, { own, note, ld_name }) {
    // Each platform by its name alone, which fits a phone's width; the note says which is the
    // page's own.
    for (const target of platforms.targets) {
        const mine = target.triplet === own;
        select.add(new Option(target.name, target.triplet, mine, mine));
    }
    return {
        chosen: () => select.value,
        choose(triplet) {
            select.value = triplet;
            show_choice(platform_named.target(triplet), own, note, ld_name);
        },
    };
}

// The words that say where the rows come from, and the long double's format there.
function show_choice(target, own, note, ld_name) {
    ld_name.textContent = `long double, here ${format_words(target.sizes.ld.format)}`;
    note.textContent = target.triplet === own
        ? `The rows are this page's own run of fpstored, built for ${target.name}, and the inspectors ` +
          'take its values apart; the table further down shows every platform.'
        : `The rows are the page's model of ${target.name}: its formats and its C library's rules, ` +
          'worked out exactly, and checked against the tests\' reference. ' +
          'The inspectors take the model\'s values apart in that platform\'s formats, with the bytes ' +
          'as it stores them.';
    platform_table.mark(target.triplet);
}

export { create_choice };
