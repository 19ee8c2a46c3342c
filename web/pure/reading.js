// SPDX-License-Identifier: MIT
// The box's text read once a change: what C's syntax reads of it (number-syntax.js) and the
// exact value of what was read (exact-decimal.js), one record handed to everything that needs
// them, the platform model, the inspector's figures and the view (view.js), so that none reads
// the text again.
import { of_number } from './exact-decimal.js';
import { read } from './number-syntax.js';

// The reading of text: { text, number, exact }, number as read() gives it and exact as
// exact_decimal.of_text gives it for the part read (null for no finite number, or one too long
// to write out).
function reading_of(text) {
    const number = read(text);
    return { text, number, exact: of_number(number, number.length) };
}

export { reading_of };
