// SPDX-License-Identifier: MIT
// The field of an inspector where a visitor types a code, as its Bytes line shows it
// (typed-code.js): once the code is whole, as its last digit is typed or on Enter, the box takes
// the text of its value, as a bit flip does; a code that is no code, or that no text is read as
// on the chosen platform, is marked invalid and the line beside the field says why, and the box
// stays as it was.
import { code_digits } from '../pure/model-facts.js';
import { read_code, spaced, why_unread } from '../pure/typed-code.js';

// The field in the inspector's parts `own` (encoding, its label and its note), for a type named
// `name`: format() is the format it shows now; read(hex, format) gives { text, got, platform }
// (the text of the code's value, the code the platform reads it as, and the platform's name),
// or a message when it cannot be read now; move(text) puts a text in the box.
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
        const why = typeof got === 'string' ? got : why_unread(format(), typed.hex, got.text, got.got);
        if (why !== null) {
            say(own, typeof got === 'string' ? why : `No text is read as ${spaced(typed.hex)} on ${got.platform}: ${why}.`);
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

// The line beside the field: why its code is not taken, or nothing.
function say(own, problem) {
    const field = own.encoding;
    if (problem === null) {
        field.removeAttribute('aria-invalid');
    } else {
        field.setAttribute('aria-invalid', 'true');
    }
    const note = problem ?? '';
    if (own['encoding-note'].textContent !== note) {
        own['encoding-note'].textContent = note;
    }
    own['encoding-note'].classList.toggle('error', problem !== null);
}

// As the inspector shows another value: the field is emptied, unless the visitor is typing in it;
// its placeholder says how long a code of the format shown is.
function show_code_field(own) {
    const digits = code_digits(own.bits_type.format);
    const placeholder = `${digits} hex digit${digits === 1 ? '' : 's'}`;
    if (own.encoding.placeholder !== placeholder) {
        own.encoding.placeholder = placeholder;
    }
    if (document.activeElement !== own.encoding) {
        own.encoding.value = '';
        say(own, null);
    }
}

export { create_code_field, show_code_field };
