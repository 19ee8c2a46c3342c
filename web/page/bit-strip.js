// SPDX-License-Identifier: MIT
// The strip of an encoding's bits in an inspector, in its fields, with the bits as buttons that
// flip them, and the keys that move between them.

// The bits: one button a bit, the most significant first, with data-bit counted from the
// least significant; one of them is in the tab order, and the arrow keys move between them.
// A bit that the format leaves unused is shown, but is not a button. Each is a span with the
// role of a button, not a <button>: a <button> is laid out as a box of its own, and a
// keystroke changes a hundred bits, which took most of a frame to lay out again.
// flip(bit) is called with the bit a click or a key flips, and says whether it flipped it.
// The bits themselves are laid out as the inspector is first drawn (lay_bits): a closed one
// has none to show, and on a phone, where all are closed, making their cells took about a third
// of the time the inspectors took to make as the page starts.
function create_bits(own, flip) {
    own.bits_type = null;
    own.cells = [];
    own.keys = [];
    own.bits.addEventListener('click', (event) => {
        const button = event.target.closest('[data-bit][role="button"]');
        if (button !== null && flip(Number(button.dataset.bit))) {
            button.focus();
        }
    });
    // A button's keys: Enter acts as it goes down, Space as it comes up (and does not scroll).
    own.bits.addEventListener('keyup', (event) => {
        if (event.key === ' ' && own.keys.includes(document.activeElement)) {
            document.activeElement.click();
        }
    });
    own.bits.addEventListener('keydown', (event) => {
        const { keys } = own;
        const at = keys.indexOf(document.activeElement);
        if (at >= 0 && (event.key === 'Enter' || event.key === ' ')) {
            event.preventDefault();
            if (event.key === 'Enter') {
                keys[at].click();
            }
            return;
        }
        const to = { ArrowLeft: at - 1, ArrowRight: at + 1, Home: 0, End: keys.length - 1 }[event.key];
        if (at < 0 || to === undefined) {
            return;
        }
        event.preventDefault();
        const next = keys[Math.max(0, Math.min(keys.length - 1, to))];
        keys[at].tabIndex = -1;
        next.tabIndex = 0;
        next.focus();
    });
}

// The strip of bits laid out for a format: its fields (a pair's two doubles' in turn), and
// the legend's keys of the fields that only some formats have.
function lay_bits(own, type) {
    own.bits_type = type;
    // Of each bit, the top first: its cell, its text node, and its name's start (null for an
    // unused bit, which is no button).
    own.cells = [];
    own.keys = []; // the cells that are buttons: all but the unused bits
    own.bits.setAttribute('aria-label', `The ${type.bits} bits of the ${type.name}, the sign first` +
        (type.element === null ? '' : ': the high double\'s, then the low double\'s'));
    if (type.element === null) {
        own.bits.replaceChildren(...fields_of_bits(own, type, type.bits, ''));
    } else { // a pair: each double's fields on a line of their own
        own.bits.replaceChildren(...['high', 'low'].map((double, i) => {
            const line = document.createElement('span');
            line.className = 'double';
            const name = document.createElement('span');
            name.className = 'name';
            name.textContent = i === 0 ? 'high double, the larger' : 'low double';
            line.append(name, ...fields_of_bits(own, type, type.bits - i * type.bits / 2, `${double} double's `));
            return line;
        }));
    }
    own['key-integer'].hidden = !type.explicit;
    own['key-unused'].hidden = type.unused_bits === 0;
}

// The fields of one encoding (a pair's doubles' widths are the type's), its top bit `top`:
// each a group of bits, whose names begin with `prefix`.
function fields_of_bits(own, type, top, prefix) {
    const widths = [['sign', 1], ['exponent', type.exponent_bits], ['unused', type.unused_bits],
        ['integer', type.explicit ? 1 : 0], ['fraction', type.significand_bits - (type.explicit ? 1 : 0)]];
    let bit = top;
    return widths.filter(([, count]) => count > 0).map(([field, count]) => {
        const group = document.createElement('span');
        group.className = `field ${field}`;
        for (let i = 0; i < count; i++) {
            bit -= 1;
            const cell = document.createElement('span');
            cell.dataset.bit = String(bit);
            cell.dataset.field = field;
            cell.textContent = '0';
            const named = field === 'unused' ? null : `bit ${bit}, ${prefix}${field}: `;
            if (named !== null) {
                cell.setAttribute('role', 'button');
                cell.tabIndex = bit === type.bits - 1 ? 0 : -1;
                cell.dataset.name = prefix + field;
                cell.setAttribute('aria-label', `${named}0`);
                own.keys.push(cell);
            }
            own.cells.push({ cell, digit: cell.firstChild, named });
            group.append(cell);
        }
        return group;
    });
}

// The strip showing an encoding's bits (a string of 0 and 1, the most significant first). Only
// the bits that changed, each digit changed in its text node: cheaper to lay out than a new one.
function show_bits(own, bits) {
    for (let i = 0; i < bits.length; i++) {
        const { cell, digit, named } = own.cells[i];
        if (digit.data !== bits[i]) {
            digit.data = bits[i];
            cell.classList.toggle('one', bits[i] === '1');
            if (named !== null) {
                cell.setAttribute('aria-label', named + bits[i]);
            }
        }
    }
}

export { create_bits, lay_bits, show_bits };
