// SPDX-License-Identifier: MIT
// Where a value's digits may break across lines: between groups of five, counted from the point
// for the digits after one, and from the end for the others, so that no digit string breaks
// elsewhere and the words around it break only between words. Nothing here touches the page:
// digits.js puts a <wbr> at each place.

const group = 5;

// A text's runs of digits, each [start, end, whether a point comes before it].
function digit_runs(text) {
    return [...text.matchAll(/[0-9]+/g)].map((run) => [run.index, run.index + run[0].length, text[run.index - 1] === '.']);
}

// The places in (from, to) of a text with these runs where it may break, in order: as many
// steps as the part has groups, however long the whole text.
function group_breaks(runs, from, to) {
    const places = [];
    for (const [start, end, after_point] of runs) {
        if (end <= from || start >= to) {
            continue;
        }
        const low = Math.max(from, start) + 1; // the first place past `from`
        let p = after_point ? start + group * Math.ceil((low - start) / group)
            : end - group * Math.floor((end - low) / group);
        for (; p < Math.min(to, end); p += group) {
            places.push(p);
        }
    }
    return places;
}

export { digit_runs, group_breaks };
