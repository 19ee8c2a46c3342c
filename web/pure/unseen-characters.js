// SPDX-License-Identifier: MIT
// Characters that show nothing where the page quotes a text: format characters (zero-width
// spaces and joiners, the byte order mark, the soft hyphen, the bidirectional controls),
// combining marks, which draw over the character before them, spaces other than the blank,
// and control characters. Each is quoted as a mark that names it, ⟨U+200B ZERO WIDTH SPACE⟩,
// so that a text pasted with one reads plainly, and a bidirectional control in it cannot turn
// round what the page writes after it.

// The names of those that turn up in pasted text; any other is named by its kind.
const names = new Map(Object.entries({
    '\u00ad': 'SOFT HYPHEN', '\u061c': 'ARABIC LETTER MARK', '\u180e': 'MONGOLIAN VOWEL SEPARATOR',
    '\u200b': 'ZERO WIDTH SPACE', '\u200c': 'ZERO WIDTH NON-JOINER', '\u200d': 'ZERO WIDTH JOINER',
    '\u200e': 'LEFT-TO-RIGHT MARK', '\u200f': 'RIGHT-TO-LEFT MARK',
    '\u202a': 'LEFT-TO-RIGHT EMBEDDING', '\u202b': 'RIGHT-TO-LEFT EMBEDDING',
    '\u202c': 'POP DIRECTIONAL FORMATTING', '\u202d': 'LEFT-TO-RIGHT OVERRIDE',
    '\u202e': 'RIGHT-TO-LEFT OVERRIDE', '\u2060': 'WORD JOINER', '\u2061': 'FUNCTION APPLICATION',
    '\u2062': 'INVISIBLE TIMES', '\u2063': 'INVISIBLE SEPARATOR', '\u2064': 'INVISIBLE PLUS',
    '\u2066': 'LEFT-TO-RIGHT ISOLATE', '\u2067': 'RIGHT-TO-LEFT ISOLATE',
    '\u2068': 'FIRST STRONG ISOLATE', '\u2069': 'POP DIRECTIONAL ISOLATE',
    '\ufeff': 'ZERO WIDTH NO-BREAK SPACE, the byte order mark',
    '\u0300': 'COMBINING GRAVE ACCENT', '\u0301': 'COMBINING ACUTE ACCENT',
    '\u0302': 'COMBINING CIRCUMFLEX ACCENT', '\u0303': 'COMBINING TILDE', '\u0304': 'COMBINING MACRON',
    '\u0307': 'COMBINING DOT ABOVE', '\u0308': 'COMBINING DIAERESIS', '\u030a': 'COMBINING RING ABOVE',
    '\u0327': 'COMBINING CEDILLA', '\u20dd': 'COMBINING ENCLOSING CIRCLE',
    '\u20e3': 'COMBINING ENCLOSING KEYCAP', '\ufe0e': 'VARIATION SELECTOR-15',
    '\ufe0f': 'VARIATION SELECTOR-16',
    '\u0085': 'NEXT LINE', '\u1680': 'OGHAM SPACE MARK', '\u2000': 'EN QUAD', '\u2001': 'EM QUAD',
    '\u2002': 'EN SPACE', '\u2003': 'EM SPACE', '\u2004': 'THREE-PER-EM SPACE',
    '\u2005': 'FOUR-PER-EM SPACE', '\u2006': 'SIX-PER-EM SPACE', '\u2008': 'PUNCTUATION SPACE',
    '\u200a': 'HAIR SPACE', '\u2028': 'LINE SEPARATOR', '\u2029': 'PARAGRAPH SEPARATOR',
    '\u205f': 'MEDIUM MATHEMATICAL SPACE', '\u0000': 'NULL', '\u007f': 'DELETE',
}));

// The kinds, by Unicode's general category, for a character not named above.
const kinds = [
    [/^\p{Cf}$/u, 'a format character'], [/^\p{Mn}$/u, 'a combining mark'], [/^\p{Me}$/u, 'an enclosing mark'],
    [/^[\p{Zs}\p{Zl}\p{Zp}]$/u, 'a space'], [/^\p{Cc}$/u, 'a control character'],
];

// The mark that a character which shows nothing is quoted as, or null for any other (the blank
// among them: the page marks C's blanks itself).
function unseen_mark(c) {
    if (c === ' ') {
        return null;
    }
    const code = c.codePointAt(0).toString(16).toUpperCase().padStart(4, '0');
    const name = names.get(c);
    if (name !== undefined) {
        return `⟨U+${code} ${name}⟩`;
    }
    const kind = kinds.find(([pattern]) => pattern.test(c));
    return kind === undefined ? null : `⟨U+${code}, ${kind[1]}⟩`;
}

export { unseen_mark };
