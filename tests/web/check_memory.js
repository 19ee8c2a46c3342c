// SPDX-License-Identifier: MIT
// The page's model of a platform against that platform's own memory: every line of a dump that
// memory_dump made on the target (a size, a text, and the object's bytes, lowest address first),
// held against the line "In memory" that the page shows for the text in that size on the target
// (figures.js's memory_of of the model's encoding, model-facts.js, of what platform-model.js
// makes of the text), where xx, the padding, may be any byte. Prints the count of lines and of
// mismatches, each mismatch with its text, and exits 1 on any mismatch or on a dump that holds no
// line.
// Usage: node check_memory.js DUMP_FILE TRIPLET
import fs from 'node:fs';
import { size_named } from '../../web/pure/command.js';
import { platform_named } from '../../web/pure/description.js';
import { memory_of } from '../../web/pure/figures.js';
import { answer } from '../../web/pure/model-facts.js';
import { written } from '../../web/pure/platform-model.js';

// The line "In memory" of the text in the size on the target, as the page shows it.
function shown_in_memory(target, size, text) {
    const line = written(target.triplet, size, text, size_named(size).digits);
    const { format, sizeof } = target.sizes[size];
    return memory_of(answer(format, text, line).bytes, platform_named.format(format), sizeof, target.byte_order);
}

// Whether the dumped bytes are those shown, padding (xx) aside.
const agrees = (shown, dumped) => shown.length === dumped.length &&
    [...shown].every((digit, i) => shown[i - (i % 2)] === 'x' || digit === dumped[i]);

function check(file, triplet) {
    const target = platform_named.target(triplet);
    if (target === undefined) {
        throw new Error(`no target ${triplet} in the platforms' description`);
    }
    const lines = fs.readFileSync(file, 'utf8').split('\n').filter((l) => l !== '').map((l) => JSON.parse(l));
    let mismatches = 0;
    for (const { size, text, memory } of lines) {
        const shown = shown_in_memory(target, size, text);
        if (!agrees(shown, memory)) {
            mismatches += 1;
            console.log(`mismatch: ${JSON.stringify(text)} as ${size}: the page shows ${shown}, ${triplet}'s memory holds ${memory}`);
        }
    }
    console.log(`${triplet}: ${lines.length} lines of ${file}, ${mismatches} mismatches`);
    return lines.length > 0 && mismatches === 0;
}

const [file, triplet] = process.argv.slice(2);
if (file === undefined || triplet === undefined) {
    console.error('usage: node check_memory.js DUMP_FILE TRIPLET');
    process.exit(2);
}
process.exit(check(file, triplet) ? 0 : 1);
