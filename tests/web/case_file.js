// SPDX-License-Identifier: MIT
// A case file of write_cases, read for the node checks of the page's model (check_cases.js,
// check_module.js): its header line, and its cases, each text as its bytes, one character a byte.
import fs from 'node:fs';

// A quoted text of a case line, its bytes as characters (\" \\ and \xHH undone).
function unquoted(quoted) {
    return quoted.slice(1, -1).replace(/\\(x[0-9a-f]{2}|.)/g,
        (_, escape) => (escape[0] === 'x' && escape.length === 3 ? String.fromCharCode(Number.parseInt(escape.slice(1), 16)) : escape));
}

// A case line: size, class, outcome, latitude, line, note, text.
function parse(line) {
    const fields = [];
    let rest = line;
    for (let i = 0; i < 6; i++) {
        const space = rest.indexOf(' ');
        fields.push(rest.slice(0, space));
        rest = rest.slice(space + 1);
    }
    const [size, class_name, outcome, latitude, written] = fields;
    return { size, class_name, outcome, latitude, line: written, text: unquoted(rest) };
}

// The header and the cases of a case file; a file that is not one is an error.
function read_cases(file) {
    const [header, ...lines] = fs.readFileSync(file, 'latin1').split('\n').filter((l) => l !== '');
    if (header === undefined || !header.startsWith('fpstored-cases ')) {
        throw new Error(`${file} is not a case file`);
    }
    return { header, cases: lines.map(parse) };
}

export { read_cases };
