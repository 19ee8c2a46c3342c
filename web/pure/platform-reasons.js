// SPDX-License-Identifier: MIT
// Why a platform's line differs from the baseline platform's, in words: its format, or a rule of either C
// library (description.js); and the words a format goes by on the page.
import { size_named, sizes } from './command.js';
import { platform_named, platforms } from './description.js';

// The platform every other is held against.
const baseline = platforms.baseline_platform;

// The words a format goes by on the page.
function format_words(name) {
    const format = platform_named.format(name);
    return format.about === undefined ? `IEEE ${name}` : format.about.split(':')[0];
}

// Why a target's line in a size differs from the baseline's: got and base are what fpstored
// writes there ({ text, rule, own }, own for the module's own run).
function reason_of(target, size, got, base) {
    const format = target.sizes[size].format;
    const base_format = platform_named.target(baseline).sizes[size].format;
    const rule = got.rule ?? base.rule;
    if (rule !== undefined) {
        return `The C library's rule: ${platform_named.rule(rule).description}.`;
    }
    if (format !== base_format) {
        return `${size_named(size).type} is ${format_words(format)} there, not ${format_words(base_format)}.`;
    }
    if (got.own) {
        return 'This page\'s C library, musl, reads the text by its own rules (the inspector says which).';
    }
    return 'The C libraries round differently.';
}

// The table of every target and size: each cell's text and status (as text), and the index of the
// reason that marks it (null for a line like x86-64 Linux's); and the reasons, each said once,
// in the order the cells first need them, with the targets and sizes it marks ("armhf (ld): …").
function table_of(written) {
    const marked = new Map(); // reason -> target's name -> sizes
    const cells = {};
    for (const target of platforms.targets) {
        cells[target.triplet] = {};
        for (const size of sizes) {
            const got = written(target.triplet, size);
            const base = written(baseline, size);
            let reason = null;
            if (got.text !== base.text) {
                const words = reason_of(target, size, got, base);
                if (!marked.has(words)) {
                    marked.set(words, new Map());
                }
                const where = marked.get(words);
                where.set(target.name, [...(where.get(target.name) ?? []), size]);
                reason = [...marked.keys()].indexOf(words);
            }
            cells[target.triplet][size] = { text: got.text, status: String(got.status), reason };
        }
    }
    const reasons = [...marked].map(([words, where]) =>
        `${[...where].map(([name, in_sizes]) => `${name} (${in_sizes.join(', ')})`).join('; ')}: ${words}`);
    return { cells, reasons };
}

export { baseline, format_words, reason_of, table_of };
