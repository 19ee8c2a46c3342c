// SPDX-License-Identifier: MIT
// The page's model of its own platform (web/pure/platform-model.js, musl's arithmetic step by step)
// against the page's module itself, built for node (fpstored_node_module): every case of a case
// file given to both as the page gives them the box's text, the module's run (its main with the
// text and the size, the stack put back after it) against the line or message the model writes,
// with its status. Besides, on the same instance: its formats (numeric_limits and sizeof) against
// the description's for the page's platform, before the cases; a long session as the page's
// (100,000 runs of a few texts, and their inspections) leaving its stack pointer, the top of its
// heap and its memory where they were; and last, a run with its stack taken away (set to 64, so
// that the run writes out of bounds) ending in an exception out of the module, as the page takes
// a module that stopped, not in a status. A case whose bytes are no UTF-8 is no text a page can
// hold, and is counted apart. Prints each count, each mismatch with its text, and exits 1 on any
// mismatch, or on a file that holds no case the page can give.
// Usage: node check_module.js MODULE CASE_FILE
import { createRequire } from 'node:module';
import { resolve } from 'node:path';
import { sizes } from '../../web/pure/command.js';
import { platform_named, platforms } from '../../web/pure/description.js';
import { facts_of, fields_of } from '../../web/pure/inspection.js';
import { written } from '../../web/pure/platform-model.js';
import { read_cases } from './case_file.js';

const own = platforms.page_platform;
const utf8 = new TextDecoder('utf-8', { fatal: true });
const encoder = new TextEncoder();

// An instance of the module, with what its program writes on each stream.
async function started(module_file) {
    const create = createRequire(import.meta.url)(resolve(module_file));
    const streams = { out: [], err: [] };
    const instance = await create({ print: (line) => streams.out.push(line), printErr: (line) => streams.err.push(line) });
    return { instance, streams };
}

// One run of the program, `fpstored TEXT SIZE`, as the page makes it: the status, and the line
// the page shows (standard output for 0, standard error else).
function run(module, text, size) {
    const { instance, streams } = module;
    streams.out = [];
    streams.err = [];
    const stack = instance.stackSave();
    let status;
    try {
        status = instance.callMain([text, size]);
    } finally {
        instance.stackRestore(stack);
    }
    return { status, text: (status === 0 ? streams.out : streams.err).join('\n') };
}

// The module's inspection of text in a size, as the page asks for it: its facts, or an error.
function inspect(module, text, size) {
    const { instance } = module;
    const bytes = encoder.encode(text).length;
    const at = instance._malloc(bytes + 1);
    try {
        instance.stringToUTF8(text, at, bytes + 1);
        return facts_of(instance.UTF8ToString(instance._fpstored_inspect(at, sizes.indexOf(size))));
    } finally {
        instance._free(at);
    }
}

// Where the module's own format of the size differs from the description's, in words, or null.
function limits_difference(module, size) {
    const { instance } = module;
    const got = fields_of(instance.UTF8ToString(instance._fpstored_limits(sizes.indexOf(size))));
    const { format, sizeof } = platform_named.target(own).sizes[size];
    const form = platform_named.format(format);
    const want = { precision: form.precision, min_exponent: form.min_exponent, max_exponent: form.max_exponent, sizeof };
    const wrong = Object.keys(want).filter((name) => got[name] !== String(want[name]));
    return wrong.length === 0 ? null : wrong.map((name) => `${name} ${got[name]}, not ${want[name]}`).join('; ');
}

// The case's text as the page's box would hold it, or null for bytes that are no UTF-8.
function text_of(c) {
    try {
        return utf8.decode(Uint8Array.from(c.text, (character) => character.charCodeAt(0)));
    } catch {
        return null;
    }
}

// Every case of the file in the model and in the module; the count of mismatches, printed.
function mismatches_in(module, cases, digits) {
    let mismatches = 0;
    let unreadable = 0;
    for (const c of cases) {
        const text = text_of(c);
        if (text === null) {
            unreadable += 1;
            continue;
        }
        const ran = run(module, text, c.size);
        const modelled = written(own, c.size, text, digits);
        if (modelled.text !== ran.text || modelled.status !== ran.status) {
            mismatches += 1;
            if (mismatches <= 10) {
                const shown = text.length > 120 ? `${text.slice(0, 120)}… (${text.length} characters)` : text;
                console.log(`mismatch (${c.class_name}): ${JSON.stringify(shown)} as ${c.size}: the module writes ` +
                    `${JSON.stringify(ran.text.slice(0, 200))} (${ran.status}), the model ` +
                    `${JSON.stringify(modelled.text.slice(0, 200))} (${modelled.status})`);
            }
        }
    }
    console.log(`${own}: ${cases.length - unreadable} cases in the module and the model, ${mismatches} mismatches; ` +
        `${unreadable} cases of bytes that are no UTF-8 left out`);
    return cases.length - unreadable > 0 ? mismatches : 1;
}

// Where the module's heap ends: the address malloc gives a block of 1 MiB, which no freed block
// holds, so that it is cut from the heap's top.
function heap_top(module) {
    const at = module.instance._malloc(1 << 20);
    module.instance._free(at);
    return at;
}

// A long session of the page's, in one size: 100,000 runs, and 10,000 inspections, of each text
// in turn (the page inspects once a frame, after a burst of changes), after a first run and
// inspection of each, which grow the module's buffers as far as these texts take them; where it
// leaves the module's stack pointer, the top of its heap and its memory, against where they
// were, in words, or null.
function session_difference(module, size) {
    const texts = ['0.5', '0.2', '1e-400', 'abc'];
    for (const text of texts) {
        run(module, text, size);
        inspect(module, text, size);
    }
    const where = () => [module.instance.stackSave(), heap_top(module), module.instance.HEAP8.length];
    const before = where();
    for (let i = 0; i < 100000; i++) {
        run(module, texts[i % texts.length], size);
        if (i % 40 < texts.length) {
            inspect(module, texts[i % texts.length], size);
        }
    }
    const after = where();
    console.log(`100,000 runs and 10,000 inspections: the stack pointer ${before[0]} before and ${after[0]} after, ` +
        `the heap's top ${before[1]} and ${after[1]}, the memory ${before[2]} and ${after[2]} bytes`);
    return before.every((value, i) => value === after[i]) ? null : 'the stack pointer, the heap\'s top or the memory moved';
}

// What a run with the module's stack taken away ends in, in words, or null for an exception.
function trap_difference(module, size) {
    module.instance.stackRestore(64);
    try {
        const ran = run(module, '0.1', size);
        return `a run with the stack at 64 ended with status ${ran.status}, not in an exception`;
    } catch (e) {
        console.log(`a run with the stack at 64 ended in ${e}`);
        return null;
    }
}

async function check(module_file, file) {
    const { cases } = read_cases(file);
    const size = cases[0]?.size;
    if (size === undefined || cases.some((c) => c.size !== size)) {
        throw new Error(`${file} holds no case, or cases of more than one size`);
    }
    const module = await started(module_file);
    const digits = Number(fields_of(module.instance.UTF8ToString(module.instance._fpstored_limits(sizes.indexOf(size)))).digits);
    const problems = [limits_difference(module, size)].filter((p) => p !== null).map((p) => `the module's ${size}: ${p}`);
    const mismatches = mismatches_in(module, cases, digits);
    problems.push(...[session_difference(module, size), trap_difference(module, size)].filter((p) => p !== null));
    problems.forEach((problem) => console.log(problem));
    return mismatches === 0 && problems.length === 0;
}

const [module_file, file] = process.argv.slice(2);
if (module_file === undefined || file === undefined) {
    console.error('usage: node check_module.js MODULE CASE_FILE');
    process.exit(2);
}
process.exit(await check(module_file, file) ? 0 : 1);
