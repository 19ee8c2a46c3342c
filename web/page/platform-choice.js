// SPDX-License-Identifier: MIT
// The choice of the platform whose lines the rows show, beside them: the page's own run, or the
// page's model of another platform. The note over the rows names it (the page's view, view.js,
// words it), and the table of every platform marks its row (platform-table.js).
import { platforms } from '../pure/description.js';

// The select `select` filled, with `own` (the page's own platform's triplet) chosen; note is the
// note over the rows. Returns { chosen(), choose(triplet), draw(platform) }: draw shows the
// view's words of the platform.
function create_choice(select, { own, note }) {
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
        },
        draw(platform) {
            if (note.textContent !== platform.note) {
                note.textContent = platform.note;
            }
        },
    };
}

export { create_choice };
