// SPDX-License-Identifier: MIT
// The page's model of a platform (web/pure/platform-model.js) against the exact reference: every case
// of a case file that write_cases made for a target, each text given to the model for that target
// as the command would be, and what the model writes held against the case's outcome (its line or
// out of range or not a number, or the line a known fault may write instead). Prints the count of
// cases and of mismatches, each mismatch with its text, and exits 1 on any mismatch or on a file
// that holds no case.
// Usage: node check_cases.js CASE_FILE TRIPLET
import { message } from '../../web/pure/command.js';
import * as platform_model from '../../web/pure/platform-model.js';
import { read_cases } from './case_file.js';

// Whether what the model writes is what the case allows.
function agrees(c, got) {
    if (c.outcome === 'line') {
        const alternative = c.latitude.startsWith('or_line:') ? c.latitude.slice('or_line:'.length) : null;
        return got.status === 0 && (got.text === c.line || got.text === alternative) ||
            (c.latitude === 'or_out_of_range' && got.text === message('out_of_range', c.size));
    }
    return got.status === 2 && got.text === message(c.outcome === 'out_of_range' ? 'out_of_range' : 'invalid', c.size);
}

function check(file, triplet) {
    if (!platform_model.models(triplet)) {
        throw new Error(`the page's model has no function for a rule of ${triplet}'s C library`);
    }
    const { cases } = read_cases(file);
    // The digits the command writes after the point, as the reference's lines have them.
    const a_line = cases.find((c) => c.outcome === 'line' && c.line.includes('.'));
    const digits = a_line === undefined ? 0 : a_line.line.length - a_line.line.indexOf('.') - 1;
    let mismatches = 0;
    for (const c of cases) {
        const got = platform_model.written(triplet, c.size, c.text, digits);
        if (!agrees(c, got)) {
            mismatches += 1;
            if (mismatches <= 10) {
                const text = c.text.length > 120 ? `${c.text.slice(0, 120)}… (${c.text.length} characters)` : c.text;
                console.log(`mismatch (${c.class_name}): ${JSON.stringify(text)} as ${c.size}: the model ` +
                    `writes ${JSON.stringify(got.text.slice(0, 200))}, the reference ${c.outcome} ` +
                    `${c.line.slice(0, 200)} (${c.latitude})`);
            }
        }
    }
    console.log(`${triplet}: ${cases.length} cases of ${file}, ${mismatches} mismatches`);
    return cases.length > 0 && mismatches === 0;
}

const [file, triplet] = process.argv.slice(2);
if (file === undefined || triplet === undefined) {
    console.error('usage: node check_cases.js CASE_FILE TRIPLET');
    process.exit(2);
}
process.exit(check(file, triplet) ? 0 : 1);
