// SPDX-License-Identifier: MIT
// The page's model of a platform's arithmetic against that platform's own: every line of a dump
// that arithmetic_dump made on the target from the case file (a size, an operation, a rounding
// mode, the operands' texts, and the code of the result the target stored), held against the code
// that arithmetic.js's evaluate gives for the same case on the target. The dump must hold the case
// file's cases, in its order. Prints each mismatch with its case and both codes, and the count of
// cases and of mismatches; exits 1 on any mismatch, or on a dump that holds no case.
//
// Two differences are the emulator's, not the platform's: each is told apart by what it gives,
// counted and left out (emulator_faults). Under qemu-m68k, glibc's fma ends in the mode it set for
// itself, and an extended value of exponent field 0 is taken at x87's scale.
// Usage: node check_arithmetic.js DUMP_FILE TRIPLET
import fs from 'node:fs';
import { evaluate } from '../../web/pure/arithmetic.js';
import { platform_named } from '../../web/pure/description.js';
import { decode, encode } from '../../web/pure/encoding.js';

const case_file = new URL('../arithmetic_cases.txt', import.meta.url);

// A case's fields from a line: its comment and blanks aside, or null for a line of none.
function fields_of(line) {
    const fields = line.replace(/#.*/, '').trim().split(/\s+/).filter((field) => field !== '');
    return fields.length === 0 ? null : fields;
}

// The exact text of a value, which every mode reads as it is.
function exact_text(value) {
    const sign = value.negative ? '-' : '';
    if (value.kind !== undefined) {
        return sign + (value.kind === 'infinity' ? 'inf' : 'nan');
    }
    return `${sign}0x${value.m.toString(16)}p${value.e}`;
}

// An m68k extended code as the x87 code of the same fields, and back: the same but for m68k's
// 16 unused bits after the exponent.
const low_64 = (1n << 64n) - 1n;
const m68k_as_x87 = (code) => ((code >> 80n) << 64n) | (code & low_64);
const x87_as_m68k = (code) => ((code >> 64n) << 80n) | (code & low_64);

// The faults of an emulator that the tests run a target under: the cases each touches, the codes
// the emulator gives for such a case (from the model's operands, as the target read them), and
// its cause.
const emulator_faults = [
    {
        triplet: 'm68k-linux-gnu',
        name: "qemu-m68k's fmovem order",
        touches: (size, operation) => operation === 'fma',
        // glibc's fma ends in the mode it set for itself: toward zero (to nearest for an exact
        // zero, which is then +0, as toward zero gives it)
        gives: (target, size, operation, mode, operands) => [
            evaluate(target, size, operation, 'toward-zero', operands.map(exact_text)).code],
        cause: 'qemu 7.2 stores FPCR, FPSR and FPIAR in reverse order for an fmovem.l of several control ' +
            'registers (FPCR at the highest address, not the lowest), and loads them so: glibc\'s ' +
            'feholdexcept takes the saved FPIAR for the mode, and feupdateenv puts back the FPCR it finds, ' +
            'so that fma, fmaf and fmal round in the mode they set for themselves, toward zero (an exact zero, ' +
            'which they work out to nearest, comes out +0), and leave it set',
    },
    {
        triplet: 'm68k-linux-gnu',
        name: "qemu-m68k's extended denormals",
        touches: (size) => size === 'ld',
        // the operation as x87 computes it on the fields of the operands, stored in m68k's layout
        gives: (target, size, operation, mode, operands) => {
            const x87 = platform_named.target('i686-linux-gnu');
            const format = (t) => platform_named.format(t.sizes.ld.format);
            const seen = operands.map((v) => decode(format(x87), m68k_as_x87(encode(format(target), v))));
            return [x87_as_m68k(evaluate(x87, size, operation, mode, seen.map(exact_text)).code)];
        },
        cause: 'qemu 7.2 takes an extended value of exponent field 0 at x87\'s scale, 2^-16382, where the ' +
            '68881 and glibc take it at 2^-16383: such an operand is twice its value, and such a result is ' +
            'written as x87 writes it, half its value on m68k',
    },
];

// The emulator's fault that the target's dump shows for the case, or undefined.
function fault_shown(target, fields, model, dumped) {
    const [size, operation, mode] = fields;
    return emulator_faults.find((fault) => fault.triplet === target.triplet && fault.touches(size, operation) &&
        fault.gives(target, size, operation, mode, model.operands).includes(dumped));
}

function check(file, triplet) {
    const target = platform_named.target(triplet);
    if (target === undefined) {
        throw new Error(`no target ${triplet} in the platforms' description`);
    }
    const cases = fs.readFileSync(case_file, 'utf8').split('\n').map(fields_of).filter((f) => f !== null);
    const lines = fs.readFileSync(file, 'utf8').split('\n').filter((l) => l !== '').map((l) => l.split(' '));
    let mismatches = 0;
    const left_out = new Map();
    lines.forEach((line, index) => {
        const fields = line.slice(0, -1);
        const digits = line[line.length - 1];
        const text = fields.join(' ');
        if (cases[index] === undefined || cases[index].join(' ') !== text) {
            mismatches += 1;
            console.log(`mismatch: line ${index + 1} of the dump is ${text}, case ${index + 1} of the case file ` +
                `${cases[index] === undefined ? 'is none' : cases[index].join(' ')}`);
            return;
        }
        const [size, operation, mode, ...texts] = fields;
        const dumped = BigInt(`0x${digits}`);
        const model = evaluate(target, size, operation, mode, texts);
        if (model.unread !== undefined) {
            mismatches += 1;
            console.log(`mismatch: ${text}: the model reads no number from operand ${model.unread + 1}`);
            return;
        }
        if (model.code === dumped) {
            return;
        }
        const fault = fault_shown(target, fields, model, dumped);
        if (fault !== undefined) {
            left_out.set(fault, (left_out.get(fault) ?? 0) + 1);
            return;
        }
        mismatches += 1;
        const model_digits = model.code.toString(16).padStart(digits.length, '0');
        console.log(`mismatch: ${text}: the model gives ${model_digits}${model.why === null ? '' : ` (${model.why})`}, ` +
            `${triplet} computes ${digits}`);
    });
    if (lines.length !== cases.length) {
        mismatches += 1;
        console.log(`mismatch: the dump holds ${lines.length} cases, the case file ${cases.length}`);
    }
    for (const [fault, count] of left_out) {
        console.log(`left out: ${count} cases that show the emulator's fault, ${fault.name}: ${fault.cause}`);
    }
    const left = [...left_out.values()].reduce((sum, count) => sum + count, 0);
    console.log(`${triplet}: ${lines.length} cases of ${file}, ${mismatches} mismatches, ${left} left out as the emulator's`);
    return lines.length > 0 && mismatches === 0;
}

const [file, triplet] = process.argv.slice(2);
if (file === undefined || triplet === undefined) {
    console.error('usage: node check_arithmetic.js DUMP_FILE TRIPLET');
    process.exit(2);
}
process.exit(check(file, triplet) ? 0 : 1);
