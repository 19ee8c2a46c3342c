// SPDX-License-Identifier: MIT
// Characters that show nothing where the page quotes a text: format characters (zero-width
// spaces and joiners, the byte order mark, the soft hyphen, the bidirectional controls),
// combining marks, which draw over the character before them, spaces other than the blank,
// and control characters. Each is quoted as a mark that names it, ⟨U+200B ZERO WIDTH SPACE⟩,
// so that a text pasted with one reads plainly, and a bidirectional control in it cannot turn
// round what the page writes after it.

// The names of those that turn up in pasted text, by code point (so that the page's script holds
// no control character itself); any other is named by its kind.
const names = new Map([
    [0x00ad, 'SOFT HYPHEN'], [0x061c, 'ARABIC LETTER MARK'], [0x180e, 'MONGOLIAN VOWEL SEPARATOR'],
    [0x200b, 'ZERO WIDTH SPACE'], [0x200c, 'ZERO WIDTH NON-JOINER'], [0x200d, 'ZERO WIDTH JOINER'],
    [0x200e, 'LEFT-TO-RIGHT MARK'], [0x200f, 'RIGHT-TO-LEFT MARK'], [0x202a, 'LEFT-TO-RIGHT EMBEDDING'],
    [0x202b, 'RIGHT-TO-LEFT EMBEDDING'], [0x202c, 'POP DIRECTIONAL FORMATTING'],
    [0x202d, 'LEFT-TO-RIGHT OVERRIDE'], [0x202e, 'RIGHT-TO-LEFT OVERRIDE'], [0x2060, 'WORD JOINER'],
    [0x2061, 'FUNCTION APPLICATION'], [0x2062, 'INVISIBLE TIMES'], [0x2063, 'INVISIBLE SEPARATOR'],
    [0x2064, 'INVISIBLE PLUS'], [0x2066, 'LEFT-TO-RIGHT ISOLATE'], [0x2067, 'RIGHT-TO-LEFT ISOLATE'],
    [0x2068, 'FIRST STRONG ISOLATE'], [0x2069, 'POP DIRECTIONAL ISOLATE'],
    [0xfeff, 'ZERO WIDTH NO-BREAK SPACE, the byte order mark'], [0x0300, 'COMBINING GRAVE ACCENT'],
    [0x0301, 'COMBINING ACUTE ACCENT'], [0x0302, 'COMBINING CIRCUMFLEX ACCENT'],
    [0x0303, 'COMBINING TILDE'], [0x0304, 'COMBINING MACRON'], [0x0307, 'COMBINING DOT ABOVE'],
    [0x0308, 'COMBINING DIAERESIS'], [0x030a, 'COMBINING RING ABOVE'], [0x0327, 'COMBINING CEDILLA'],
    [0x20dd, 'COMBINING ENCLOSING CIRCLE'], [0x20e3, 'COMBINING ENCLOSING KEYCAP'],
    [0xfe0e, 'VARIATION SELECTOR-15'], [0xfe0f, 'VARIATION SELECTOR-16'], [0x0085, 'NEXT LINE'],
    [0x1680, 'OGHAM SPACE MARK'], [0x2000, 'EN QUAD'], [0x2001, 'EM QUAD'], [0x2002, 'EN SPACE'],
    [0x2003, 'EM SPACE'], [0x2004, 'THREE-PER-EM SPACE'], [0x2005, 'FOUR-PER-EM SPACE'],
    [0x2006, 'SIX-PER-EM SPACE'], [0x2008, 'PUNCTUATION SPACE'], [0x200a, 'HAIR SPACE'],
    [0x2028, 'LINE SEPARATOR'], [0x2029, 'PARAGRAPH SEPARATOR'], [0x205f, 'MEDIUM MATHEMATICAL SPACE'],
    [0x0000, 'NULL'], [0x007f, 'DELETE'],
]);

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
    const point = c.codePointAt(0);
    const code = point.toString(16).toUpperCase().padStart(4, '0');
    const name = names.get(point);
    if (name !== undefined) {
        return `⟨U+${code} ${name}⟩`;
    }
    const kind = kinds.find(([pattern]) => pattern.test(c));
    return kind === undefined ? null : `⟨U+${code}, ${kind[1]}⟩`;
}

export { unseen_mark };
