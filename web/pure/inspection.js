// SPDX-License-Identifier: MIT
// The record of an inspection: cmake/inspection.json as it is, the one list of its facts' names,
// which the module (inspect.cpp), the page, its inspector's elements and the tests all use.
import record from '../../cmake/inspection.json' with { type: 'json' };

const { facts } = record;

// The names of the facts the module gives, in its order.
const module_facts = facts.filter((fact) => fact.from === 'module').map((fact) => fact.name);

// The facts an inspector shows, each with its element's part (S-PART) and data attribute (null
// for its text).
const shown_facts = facts.filter((fact) => fact.element !== undefined)
    .map(({ name, element, attribute }) => ({ name, element, attribute: attribute ?? null }));

// The fields of an answer of the module's, one a line as name=value: an inspection's facts, or
// a size's limits (fpstored_limits).
function fields_of(answer) {
    const fields = {};
    for (const line of answer.split('\n')) {
        const at = line.indexOf('=');
        if (at > 0) {
            fields[line.slice(0, at)] = line.slice(at + 1);
        }
    }
    return fields;
}

// The module's facts from its answer: an object by the record's names, the count read as a
// number and ERANGE as true or false. A name the record does not know, or a fact it lacks, is
// an error: the module and the page would speak of different things.
function facts_of(answer) {
    const given = fields_of(answer);
    const names = Object.keys(given);
    if (names.length !== module_facts.length || !module_facts.every((name) => Object.hasOwn(given, name))) {
        throw new Error(`an inspection gives ${names.join(', ')}, not the record's ${module_facts.join(', ')}`);
    }
    return { ...given, length: Number(given.length), erange: given.erange === '1' };
}

export { facts_of, fields_of, module_facts, shown_facts };
