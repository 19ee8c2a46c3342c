// SPDX-License-Identifier: MIT
// A step from the value an inspector shows to its previous or next value: the text the box then
// takes, or, where there is no value to step to, why not. The step buttons, Alt+Up and Alt+Down
// all go by it; nothing here touches the page.

// The step up or down from the facts of an inspection (inspection.js) of a type named `name`:
// { to } with the hexadecimal form of the neighbour, or { why } in words where there is none. A
// format with no infinity has no neighbour past its largest value ("none" in the facts); an
// infinity is its own neighbour on its side.
function step_of(facts, up, name) {
    const [to, to_hex] = up ? [facts.next, facts.next_hex] : [facts.prev, facts.prev_hex];
    const way = up ? 'above' : 'below';
    if (facts.length === 0) {
        return { why: 'nothing was read, so there is no value to step from' };
    }
    if (facts.class === 'nan') {
        return { why: 'a NaN has no neighbours' };
    }
    if (to === 'none') {
        return { why: `no ${name} is ${way} ${facts.exact}, its ${up ? 'largest' : 'most negative'} value: ` +
            'the format has no infinity' };
    }
    if (to === facts.exact) {
        return { why: `no ${name} is ${way} ${facts.exact}` };
    }
    return { to: to_hex };
}

export { step_of };
