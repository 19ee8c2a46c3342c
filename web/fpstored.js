// SPDX-License-Identifier: MIT
// The page: runs the fpstored program (module.js, built from the same sources as the command) for
// f, d and ld on every change of the box, and shows what it writes: its standard output line, or
// the message on its standard error. The text goes to the program as a command-line argument
// would, as it is. The number is kept in the URL fragment.
'use strict';

const box = document.getElementById('number');
const sizes = ['f', 'd', 'ld'];
const rows = Object.fromEntries(sizes.map((size) => [size, document.getElementById(size)]));
let tool = null;
let written = { out: [], err: [] };

// One run of the program, as `fpstored TEXT SIZE`: its exit status and what it wrote.
function run(text, size) {
    written = { out: [], err: [] };
    const status = tool.callMain([text, size]);
    return { status, out: written.out.join('\n'), err: written.err.join('\n') };
}

function show() {
    const text = box.value;
    for (const size of sizes) {
        const row = rows[size];
        const copy = document.querySelector(`button[data-row="${size}"]`);
        if (text === '' || tool === null) {
            row.textContent = '';
            row.removeAttribute('data-status');
            copy.disabled = true;
            continue;
        }
        const r = run(text, size);
        row.textContent = r.status === 0 ? r.out : r.err;
        row.dataset.status = String(r.status);
        copy.disabled = false;
    }
}

// The fragment holds the text percent-encoded; one that is not is taken as it stands.
function fromFragment() {
    const raw = location.hash.slice(1);
    try {
        return decodeURIComponent(raw);
    } catch (e) {
        return raw;
    }
}

function toFragment(text) {
    const url = location.pathname + location.search + (text === '' ? '' : '#' + encodeURIComponent(text));
    history.replaceState(null, '', url);
}

box.addEventListener('input', () => {
    toFragment(box.value);
    show();
});
window.addEventListener('hashchange', () => {
    box.value = fromFragment();
    show();
});

for (const button of document.querySelectorAll('button.copy')) {
    button.addEventListener('click', async () => {
        const line = rows[button.dataset.row].textContent;
        try {
            await navigator.clipboard.writeText(line);
        } catch (e) {
            // No clipboard API here (a page opened from a file, say): copy the selection.
            const range = document.createRange();
            range.selectNodeContents(rows[button.dataset.row]);
            getSelection().removeAllRanges();
            getSelection().addRange(range);
            document.execCommand('copy');
        }
        button.textContent = 'Copied';
        setTimeout(() => { button.textContent = 'Copy'; }, 1200);
    });
}

box.value = fromFragment();
show();
createFpstored({
    print: (line) => written.out.push(line),
    printErr: (line) => written.err.push(line),
}).then((module) => {
    tool = module;
    document.getElementById('loading').hidden = true;
    show();
    document.body.dataset.ready = '1';
}, (error) => {
    document.getElementById('loading').textContent = 'The module could not be loaded: ' + error;
});
