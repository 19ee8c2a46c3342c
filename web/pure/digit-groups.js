// SPDX-License-Identifier: MIT
// Where a value's digits may break across lines: between groups of five, counted from the point
// for the digits after one, and from the end for the others, so that no digit string breaks
// elsewhere and the words around it break only between words. Nothing here touches the page:
// digits.js puts a <wbr> at each place.

const group = 5;

// A text's runs of digits, each [start, end, whether a point comes before it], but for those in a
// word (characters between blanks) of at most `line` characters: a line holds such a word whole,
// and breaks before it, never inside it.
function digit_runs(text, line = 0) {
    const runs = [];
    for (const word of text.matchAll(/[^ \t\n]+/g)) {
        if (word[0].length <= line) {
            continue;
        }
        for (const run of word[0].matchAll(/[0-9]+/g)) {
            const start = word.index + run.index;
            runs.push([start, start + run[0].length, text[start - 1] === '.']);
        }
    }
    return runs;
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
