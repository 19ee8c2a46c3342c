// SPDX-License-Identifier: MIT
// The verdict under the box: what the conversion made of the text, in one short sentence. It
// names each character it left, shows blanks and line ends as marks, names a character that
// looks like a sign, a digit, a point or a blank and is not one, and one that shows nothing
// (unseen-characters.js). Nothing here touches the page: the sentence comes as pieces, [text] or
// [text, 'code'].
import { after_blanks_and_sign } from './number-syntax.js';
import { unseen_mark } from './unseen-characters.js';

// Characters that look like what C's syntax reads, with their Unicode names and what they
// look like.
const look_alikes = new Map([
    ['\u2212', ['MINUS SIGN', '-']], ['\u2010', ['HYPHEN', '-']],
    ['\u2011', ['NON-BREAKING HYPHEN', '-']], ['\u2013', ['EN DASH', '-']],
    ['\u2014', ['EM DASH', '-']], ['\u207b', ['SUPERSCRIPT MINUS', '-']],
    ['\ufe63', ['SMALL HYPHEN-MINUS', '-']], ['\uff0d', ['FULLWIDTH HYPHEN-MINUS', '-']],
    ['\uff0b', ['FULLWIDTH PLUS SIGN', '+']], ['\u207a', ['SUPERSCRIPT PLUS SIGN', '+']],
    ['\uff0e', ['FULLWIDTH FULL STOP', '.']], ['\u066b', ['ARABIC DECIMAL SEPARATOR', '.']],
    ['\u00b7', ['MIDDLE DOT', '.']], ['\u00a0', ['NO-BREAK SPACE', ' ']],
    ['\u2007', ['FIGURE SPACE', ' ']], ['\u2009', ['THIN SPACE', ' ']],
    ['\u202f', ['NARROW NO-BREAK SPACE', ' ']], ['\u3000', ['IDEOGRAPHIC SPACE', ' ']],
]);
const digit_names = ['ZERO', 'ONE', 'TWO', 'THREE', 'FOUR', 'FIVE', 'SIX', 'SEVEN', 'EIGHT', 'NINE'];
for (let d = 0; d < 10; d++) {
    look_alikes.set(String.fromCharCode(0xff10 + d), [`FULLWIDTH DIGIT ${digit_names[d]}`, String(d)]);
    look_alikes.set(String.fromCharCode(0x0660 + d), [`ARABIC-INDIC DIGIT ${digit_names[d]}`, String(d)]);
}

// The blanks C's conversion skips (isspace in the C locale), and their marks; a look-alike
// blank is marked ⍽.
const marks = { ' ': '␠', '\t': '⇥', '\n': '↵', '\v': '␋', '\f': '␌', '\r': '␍' };
const longest = 40; // characters of a part shown; the rest is elided

// A part of the text as the page quotes it: blanks and line ends as marks, and a character that
// shows nothing as a mark that names it; elided when long.
function shown(part) {
    const chars = [...part];
    const mark = (c) => marks[c] ?? (look_alikes.get(c)?.[1] === ' ' ? '⍽' : unseen_mark(c) ?? c);
    const kept = chars.slice(0, longest).map(mark).join('');
    return chars.length > longest ? `${kept}… (${chars.length.toLocaleString('en')} characters)` : kept;
}

// What a character that looks like another is not, or null.
function look_alike(c) {
    const known = look_alikes.get(c);
    if (known === undefined) {
        return null;
    }
    const [name, like] = known;
    const code = c.codePointAt(0).toString(16).toUpperCase().padStart(4, '0');
    const what = like === ' ' ? 'a blank the conversion skips' : null;
    return [[` (U+${code} ${name}) is not `], what === null ? [like === ' ' ? '␠' : like, 'code'] : [what]];
}

// The pieces of the verdict on text, of which the conversion read the first `read`
// characters (all ASCII, so characters and UTF-16 units agree).
function of(text, read) {
    if (text === '') {
        return [];
    }
    if (read === 0) {
        const rest = text.slice(after_blanks_and_sign(text));
        if (rest === '') {
            return [['Nothing could be read: the text holds no digit.']];
        }
        const c = [...rest][0];
        const alike = look_alike(c);
        if (alike !== null) {
            return [['Nothing could be read: '], [shown(c), 'code'], ...alike, ['.']];
        }
        const unseen = unseen_mark(c) === null ? '' : ', which shows nothing,';
        return [['Nothing could be read: '], [shown(c), 'code'], [`${unseen} does not begin a number.`]];
    }
    if (read === text.length) {
        return [['Read all of it.']];
    }
    const rest = text.slice(read);
    const pieces = [['Read '], [shown(text.slice(0, read)), 'code'], ['; '], [shown(rest), 'code'],
        [' was ignored']];
    const c = [...rest][0];
    const alike = look_alike(c);
    if (alike !== null) {
        pieces.push([': '], [shown(c), 'code'], ...alike);
    } else if (c === ',' && /\d$/.test(text.slice(0, read))) {
        pieces.push([': the decimal point is '], ['.', 'code']);
    }
    pieces.push(['.']);
    return pieces;
}

export { of, shown as quoted };
