// SPDX-License-Identifier: MIT
// The field of an inspector where a visitor types a code, as its Bytes line shows it
// (typed-code.js): once the code is whole, as its last digit is typed or on Enter, the box takes
// the text of its value, as a bit flip does; a code that is no code, or that no text is read as
// on the chosen platform, is marked invalid and the line beside the field says why, and the box
// holds what it held before the field changed it. A bit flip's code that no text is read as is
// said on the same line.
import { read_code, spaced, why_unread } from '../pure/typed-code.js';

// The field in the inspector's parts `own` (encoding, its label and its note), for a type named
// `name`: format() is the format it shows now; read(hex, format) gives { text, got, where }
// (the text of the code's value, the code the platform reads it as, and where: "on" the
// platform), or a message when it cannot be read now; move(text) puts a text in the box.
function create_code_field(own, { name, format, read, move }) {
    const field = own.encoding;
    own['encoding-label'].htmlFor = field.id;
    field.setAttribute('aria-describedby', own['encoding-note'].id);
    // The box's text before a code typed here changed it: while the field holds no whole code
    // that is taken (a start of one, or one refused, as a code whole for a moment and then made
    // too long), the box holds that text again.
    let before = null;
    const put_back = () => {
        if (before !== null) {
            const text = before;
            before = null;
            move(text);
        }
    };
    const take = (ended) => {
        const typed = read_code(format(), name, field.value, ended);
        if (typed.hex === undefined) {
            say(own, typed.problem ?? null);
            put_back();
            return;
        }
        const got = read(typed.hex, format());
        const why = unread_words(format(), typed.hex, got);
        if (why !== null) {
            say(own, why);
            put_back();
            return;
        }
        say(own, null);
        before ??= own.box.value;
        move(got.text);
    };
    field.addEventListener('blur', () => {
        before = null;
    });
    field.addEventListener('input', () => take(false));
    field.addEventListener('keydown', (event) => {
        if (event.key === 'Enter') {
            event.preventDefault();
            if (field.value.trim() !== '') {
                take(true);
            }
        }
    });
    // Focused empty, the field starts from the code shown, all of it chosen: typing replaces it,
    // and a digit changed in it is a whole code at once.
    field.addEventListener('focus', () => {
        if (field.value === '' && own.facts !== null) {
            field.value = spaced(own.facts.bytes);
            field.select();
        }
    });
    say(own, null);
}

// Why no text is read as the code hex of the format, in words, where read(hex)'s answer `got`
// is another code, or a message; null where it is read as the code itself.
function unread_words(format, hex, got) {
    if (typeof got === 'string') {
        return got;
    }
    const why = why_unread(format, hex, got.text, got.got);
    return why === null ? null : `No text is read as ${spaced(hex)} ${got.where}: ${why}.`;
}

// A bit flipped to the code hex of the format, which read(hex) answered with `got`: the box takes
// the text of its value (move), and where that text is read as another code (a NaN's payload
// dropped), the line beside the field says so while the box holds it. False where the code
// cannot be read now, which the line says.
function take_flip(own, format, hex, got, move) {
    const why = unread_words(format, hex, got);
    if (typeof got === 'string') {
        say(own, why);
        return false;
    }
    own.told = why === null ? null : { text: got.text, words: `${why} The box holds ${got.text}, read as ${spaced(got.got)}.` };
    move(got.text);
    if (document.activeElement !== own.encoding) {
        say(own, own.told?.words ?? null, false);
    }
    return true;
}

// The line beside the field: why its code is not taken (the field then marked invalid), what a
// bit flip gave, or nothing.
function say(own, problem, invalid = problem !== null) {
    const field = own.encoding;
    if (invalid) {
        field.setAttribute('aria-invalid', 'true');
    } else {
        field.removeAttribute('aria-invalid');
    }
    const note = problem ?? '';
    if (own['encoding-note'].textContent !== note) {
        own['encoding-note'].textContent = note;
    }
    own['encoding-note'].classList.toggle('error', problem !== null);
}

// As the inspector shows another value: the field is emptied, unless the visitor is typing in it;
// its placeholder says how long a code of the format shown is (the view's words).
function show_code_field(own, placeholder) {
    if (own.encoding.placeholder !== placeholder) {
        own.encoding.placeholder = placeholder;
    }
    if (document.activeElement !== own.encoding) {
        if (own.encoding.value !== '') {
            own.encoding.value = '';
        }
        if (own.told?.text !== own.box.value) {
            own.told = null;
        }
        say(own, own.told?.words ?? null, false);
    }
}

export { create_code_field, show_code_field, take_flip };
