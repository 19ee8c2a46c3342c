// SPDX-License-Identifier: MIT
// The page: runs the fpstored program (module.js, built from the same sources as the command) for
// f, d and ld on every change of the box, and shows what it writes: its standard output line, or
// the message on its standard error. The text goes to the program as a command-line argument
// would, as it is. The number is kept in the URL fragment.
//
// Every row shows what the program wrote for the text in the box, or says why it shows nothing
// of it: a run leaves the module as it found it (the generated callMain puts the arguments on the
// module's stack and never takes them off), a text longer than one argument can be is not run,
// and a run that traps gives way to a new instance of the module.
'use strict';

const box = document.getElementById('number');
const sizes = ['f', 'd', 'ld'];
// The half-precision types, inspected with values the page works out (model-facts.js).
const halves = ['f16', 'bf16'];
const rows = Object.fromEntries(sizes.map((size) => [size, document.getElementById(size)]));
const copies = Object.fromEntries(
    sizes.map((size) => [size, document.querySelector(`button[data-row="${size}"]`)]));
const loading = document.getElementById('loading');

// The longest command-line argument Linux takes (MAX_ARG_STRLEN, with its terminating NUL).
const longest_argument = 131071;
const encoder = new TextEncoder();

// The module, in one of four states, each with what it holds:
// - loading: an instance is starting, and the rows wait for it;
// - ready: `tool` is the instance, and the rows follow the box;
// - stopped: a run of `text` stopped the last instance; a new one is starting, the rows say so,
//   and that text is not run again until the box holds another;
// - none: no instance can be had, and `message`, where the rows were, says why.
let module_state = { name: 'loading' };
let written = { out: [], err: [] };
const restarting = 'The module is starting…'; // in the rows while a new instance starts

// The module's instance when it is ready, or null.
const ready_tool = () => (module_state.name === 'ready' ? module_state.tool : null);
const module_starting = () => module_state.name === 'loading' || module_state.name === 'stopped';

// The module enters a state, and the page shows it: the loading line or the message, the rows
// or not, and data-ready for whoever waits on the module ("1" once ready, "no-module").
function enter(state) {
    module_state = state;
    const { name } = state;
    loading.hidden = name === 'ready';
    loading.textContent = name === 'none' ? state.message : 'Loading the module…';
    loading.classList.toggle('error', name === 'none');
    document.getElementById('rows').hidden = name === 'none';
    if (name === 'ready' || name === 'none') {
        document.body.dataset.ready = name === 'ready' ? '1' : 'no-module';
    } else {
        delete document.body.dataset.ready;
    }
}

// A run that did not end as a run of the command does: what the module threw or aborted with.
class module_failure extends Error {}

// One run of the program, as `fpstored TEXT SIZE`: its exit status and what it wrote. The stack
// is put back as it was before the run, whatever the run did.
function run(text, size) {
    const tool = ready_tool();
    written = { out: [], err: [] };
    const stack = tool.stackSave();
    let status;
    try {
        status = tool.callMain([text, size]);
    } catch (e) {
        throw new module_failure(String(e));
    } finally {
        tool.stackRestore(stack);
    }
    // The command's own statuses are 0 and 2 here; any other means a stream of the module failed,
    // and this instance is not to be trusted with the next text.
    if (status !== 0 && status !== 2) {
        throw new module_failure(`the run ended with status ${status}: ${written.err.join(' ')}`);
    }
    return { status, out: written.out.join('\n'), err: written.err.join('\n') };
}

// What the C library makes of the text in each size, for the inspectors: one call of the
// module's fpstored_inspect a size, with the text in the module's memory for all three.
function inspect(text, bytes) {
    const tool = ready_tool();
    const at = tool._malloc(bytes + 1);
    try {
        tool.stringToUTF8(text, at, bytes + 1);
        return sizes.map((size, i) => {
            try {
                return tool.UTF8ToString(tool._fpstored_inspect(at, i));
            } catch (e) {
                throw new module_failure(String(e));
            }
        });
    } finally {
        tool._free(at);
    }
}

// The verdict under the box on what was read of text: read characters of it, or null while the
// text is not inspected. Its pieces come from verdict.js.
const verdict_line = document.getElementById('verdict');

function show_verdict(text, read) {
    const pieces = read === null ? [] : verdict.of(text, read);
    verdict_line.replaceChildren(...pieces.map(([words, kind]) => {
        if (kind !== 'code') {
            return words;
        }
        const code = document.createElement('code');
        code.textContent = words;
        return code;
    }));
}

// Sets a row: its text, its data-status (none for a message of the page's own), and its Copy
// button, which copies a line of the command only.
function set_row(size, text, status) {
    rows[size].textContent = text;
    if (status === undefined) {
        rows[size].removeAttribute('data-status');
    } else {
        rows[size].dataset.status = String(status);
    }
    rows[size].classList.toggle('note', status === undefined && text !== '');
    copies[size].disabled = status === undefined;
}

// Shows the box's text in the rows and fits the box to it, and says how far the page is with it.
function show() {
    show_rows();
    fit_box();
    say_how_far();
}

function show_rows() {
    const text = box.value;
    show_verdict(text, null);
    if (text === '') {
        box.classList.remove('unwrapped');
        sizes.forEach((size) => set_row(size, ''));
        no_inspection();
        return;
    }
    const bytes = encoder.encode(text).length;
    const too_long = bytes > longest_argument;
    // A text too long to run is not wrapped in the box: laying out megabytes of wrapped digits
    // holds some browsers up for seconds.
    box.classList.toggle('unwrapped', too_long);
    if (too_long) {
        const message = `Not run: the text is ${bytes.toLocaleString('en')} bytes long, and a ` +
            `command-line argument can be ${longest_argument.toLocaleString('en')} at most.`;
        sizes.forEach((size) => set_row(size, message));
        no_inspection();
        return;
    }
    if (ready_tool() === null) {
        sizes.forEach((size) => set_row(size, module_state.name === 'stopped' ? restarting : ''));
        no_inspection();
        return;
    }
    let stopped = null;
    const own_rows = {};
    for (const size of sizes) {
        if (stopped !== null) {
            set_row(size, `Not run: the module stopped at ${stopped.size}.`);
            continue;
        }
        try {
            const r = run(text, size);
            own_rows[size] = { status: r.status, text: r.status === 0 ? r.out : r.err, own: true };
            set_row(size, own_rows[size].text, r.status);
        } catch (e) {
            if (!(e instanceof module_failure)) {
                throw e;
            }
            stopped = { size, error: e.message };
            set_row(size, stopped_message(e.message));
        }
    }
    if (stopped !== null) {
        module_stopped(text, stopped);
        return;
    }
    const written = written_on(text, own_rows);
    platform_table.show(text, written);
    if (chosen_platform() !== figures.own_platform) {
        for (const size of sizes) {
            const got = written(chosen_platform(), size);
            set_row(size, got.text, got.status);
        }
    }
    inspect_later(text, bytes);
}

// What fpstored writes for text on each platform: the module's own run (own_rows) on the page's
// platform, the page's model on every other, worked out once for each library, format and size
// that platforms share.
function written_on(text, own_rows) {
    const known = new Map();
    return (triplet, size) => {
        const target = platform_named.target(triplet);
        const key = `${target.library} ${target.sizes[size].format} ${size}`;
        if (!known.has(key)) {
            known.set(key, platform_model.written(triplet, size, text, digits_after_point[size]));
        }
        const modelled = known.get(key);
        if (triplet !== figures.own_platform) {
            return modelled;
        }
        // The module's own line, with the rule the model finds for it where the model agrees.
        const own = own_rows[size];
        return modelled.text === own.text && modelled.rule !== undefined ? { ...own, rule: modelled.rule } : own;
    };
}

// The inspectors emptied, and none waiting, and the table of platforms emptied: for a text that
// shows no values.
function no_inspection() {
    inspect_later(null);
    [...sizes, ...halves].forEach(inspector.clear);
    platform_table.show(null);
}

// What a row says when the module stopped on its text.
function stopped_message(error) {
    return `The module stopped on this text (${error}); it is started again.`;
}

// The rows say that the module stopped, the inspectors are emptied, and a new instance starts.
function module_stopped(text, stopped) {
    no_inspection();
    console.error(`fpstored: the module stopped at ${stopped.size}: ${stopped.error}`);
    start_module(text);
}

// The inspectors follow the rows at most once a frame (frames.js): a burst of changes costs one
// inspection at once and one of the last text at the next frame, before the page is next drawn,
// so that what is drawn is always the text's. inspect_later(null) drops the one that waits.
let waiting = null; // { text, bytes } to inspect
const inspecting = once_a_frame(inspect_text, say_how_far);

function inspect_later(text, bytes) {
    waiting = text === null ? null : { text, bytes };
    if (waiting === null) {
        inspecting.drop();
    } else {
        inspecting.ask();
    }
}

function inspect_text() {
    if (waiting === null || ready_tool() === null) {
        return;
    }
    const { text, bytes } = waiting;
    waiting = null;
    try {
        // Every size reads as much of the text: C's syntax is one for every conversion. The
        // three sizes are inspected on the page's own platform only.
        const read = halves.map((size) => inspector.show(size, text,
            model_facts.answer(figures.types[size].format.name, text)));
        const target = platform_named.target(chosen_platform());
        if (target.triplet === figures.own_platform) {
            const answers = inspect(text, bytes);
            sizes.forEach((size, i) => inspector.show(size, text, answers[i]));
        } else {
            // The model's values, in the platform's formats.
            for (const size of sizes) {
                const written = platform_model.written(target.triplet, size, text, digits_after_point[size]);
                inspector.show(size, text, model_facts.answer(target.sizes[size].format, text, written), target);
            }
        }
        show_verdict(text, read[0]);
    } catch (e) {
        if (!(e instanceof module_failure)) {
            [...sizes, ...halves].forEach(inspector.clear); // none is left showing another text
            throw e;
        }
        sizes.forEach((size) => set_row(size, stopped_message(e.message)));
        module_stopped(text, { size: 'the inspector', error: e.message });
    }
}

// Starts an instance of the module, after one that stopped on stopped_text or as the page
// loads; the page's rows follow the box again when it is ready.
function start_module(stopped_text = null) {
    enter(stopped_text === null ? { name: 'loading' } : { name: 'stopped', text: stopped_text });
    if (typeof WebAssembly !== 'object') {
        no_module('This browser runs no WebAssembly (it may be switched off), which the page needs.');
        return;
    }
    let starting;
    try {
        starting = createFpstored({
            print: (line) => written.out.push(line),
            printErr: (line) => written.err.push(line),
        });
    } catch (e) {
        no_module(`The module could not be loaded: ${e}`);
        return;
    }
    starting.then((tool) => {
        for (const [i, size] of sizes.entries()) {
            digits_after_point[size] = Number(figures.fields_of(tool.UTF8ToString(tool._fpstored_limits(i))).digits);
        }
        inspector.set_encoder((hex, size, format) => encoding_text(tool, hex, size, format));
        const { text } = module_state;
        enter({ name: 'ready', tool });
        performance.mark('fpstored-ready');
        // The text that stopped the last instance is not run again until the box changes.
        if (box.value !== text) {
            show();
        }
        say_how_far();
    }, (error) => {
        no_module(`The module could not be loaded: ${error}`);
    });
}

// The text of the value of an encoding (hex digits, the most significant first) in a size's
// format: from the module on the page's own platform, else from the page's model.
function encoding_text(tool, hex, size, format) {
    if (halves.includes(size) || chosen_platform() !== figures.own_platform) {
        return model_facts.from_encoding(format, hex);
    }
    const stack = tool.stackSave();
    try {
        const at = tool.stackAlloc(hex.length + 1);
        tool.stringToUTF8(hex, at, hex.length + 1);
        return tool.UTF8ToString(tool._fpstored_from_encoding(at, sizes.indexOf(size)));
    } finally {
        tool.stackRestore(stack);
    }
}

// No module can be had: the message stands where the rows are, and the rows are gone.
function no_module(message) {
    enter({ name: 'none', message });
    say_how_far();
}

// The digits the command writes after the point in each size, as the module says.
const digits_after_point = {};

// The platform whose lines the rows show: the page's own run, or the model of another. Its
// choice is kept in the link, beside the text.
const platform_select = document.getElementById('platform');
const platform_note = document.getElementById('platform-note');
const ld_name = document.querySelector('#ld-name span');

for (const target of platforms.targets) {
    const own = target.triplet === figures.own_platform;
    platform_select.add(new Option(own ? `${target.name}: this page's own run` : target.name, target.triplet, own, own));
}

function chosen_platform() {
    return platform_select.value;
}

// The words that say where the rows come from, and the long double's format there.
function show_platform() {
    const target = platform_named.target(chosen_platform());
    ld_name.textContent = `long double, here ${platform_table.format_words(target.sizes.ld.format)}`;
    platform_note.textContent = target.triplet === figures.own_platform
        ? 'The rows are this page\'s own run of fpstored, built for WebAssembly with emscripten\'s musl, ' +
          'and the inspectors take its values apart; the table under them shows every other platform.'
        : `The rows are the page's model of ${target.name}: its formats and its C library's rules, ` +
          'worked out exactly, and checked against the tests\' reference. ' +
          'The inspectors take the model\'s values apart in that platform\'s formats, with the bytes ' +
          'as it stores them.';
}

platform_select.addEventListener('change', () => {
    link.follow();
    show_platform();
    show();
});

// The link: the fragment follows the box and the platform (link.js).
const link = link_to(box, say_how_far, { chosen: chosen_platform, default: figures.own_platform,
    known: platforms.targets.map((t) => t.triplet) });

// The box is as high as its text, within the style sheet's bounds. Its text wraps at any
// character, so a longer text in a box as wide as before, wrapped in the same way, never needs
// fewer lines: it can only grow the box, which the box's scroll height tells without laying out
// the rest of the page. Any other change measures the box at its own height, which lays the page
// out; so it is sized at most once a frame, after the rows and inspectors are drawn, so that that
// layout is the frame's.
let fitted = { length: Infinity, unwrapped: false, width: 0 };
const fitting = once_a_frame(() => {
    const now = { length: box.value.length, unwrapped: box.classList.contains('unwrapped'),
        width: box.clientWidth };
    const longer = now.length > fitted.length && now.unwrapped === fitted.unwrapped &&
        now.width === fitted.width;
    fitted = now;
    if (!longer) {
        box.style.height = 'auto';
    }
    if (!longer || box.scrollHeight > box.clientHeight) {
        box.style.height = `${box.scrollHeight + box.offsetHeight - box.clientHeight}px`;
    }
}, say_how_far);
const fit_box = fitting.ask;

// The page says how far it is with the box's text, for whoever waits on it (the tests do, and
// never on the clock): data-shown holds the text once its rows and inspectors are drawn and the
// box fits it, data-done once the link holds it as well. Each is taken away as soon as the box
// holds another text, and comes back when the page has caught up with it. A page with no module
// to start is done once it says so.
function say_how_far() {
    const text = box.value;
    const shown = !module_starting() && !inspecting.waiting() && !fitting.waiting();
    mark('shown', shown ? text : null);
    mark('done', shown && !link.pending() ? text : null);
}

function mark(name, text) {
    if (text === null) {
        delete document.body.dataset[name];
    } else if (document.body.dataset[name] !== text) {
        document.body.dataset[name] = text;
    }
}

// A step or a bit flip in a size's inspector: the box takes the new value's exact text, and all
// three rows follow. Alt+Up and Alt+Down in the box step the size whose inspector was last used.
let stepping = 'd';
const step_hint = document.getElementById('step-hint');

function move(size, text) {
    if (stepping !== size) {
        stepping = size;
        document.getElementById('step-size').textContent = inspector.type_name(size);
    }
    box.value = text;
    link.follow();
    show();
}

box.addEventListener('keydown', (event) => {
    if (!event.altKey || (event.key !== 'ArrowUp' && event.key !== 'ArrowDown')) {
        return;
    }
    event.preventDefault();
    const text = inspector.neighbour(stepping, event.key === 'ArrowUp');
    if (text !== null) {
        move(stepping, text);
    }
});

box.addEventListener('input', () => {
    link.follow();
    show();
});
window.addEventListener('hashchange', () => {
    if (link.text() !== box.value || link.platform() !== chosen_platform()) {
        box.value = link.text();
        platform_select.value = link.platform();
        show_platform();
        show();
    }
});
window.addEventListener('pagehide', link.write_now);

copy_buttons(rows, copies);

// What the tests read: the module as it is now (its stack pointer, its memory).
window.fpstored = {
    module: ready_tool,
};

// The inspectors, under their rows: open on a wide screen, one tap away on a narrow one.
const wide = matchMedia('(min-width: 34rem)').matches;
for (const size of sizes) {
    inspector.create(size, rows[size].closest('.row'), move).open = wide;
    inspector.clear(size);
}
for (const size of halves) {
    inspector.create(size, document.getElementById(`${size}-row`), move).open = false;
    inspector.clear(size);
}
step_hint.hidden = false;

platform_table.create();
document.getElementById('app').hidden = false;
box.focus();
box.value = link.text();
platform_select.value = link.platform();
show_platform();
// A long number from the link is shown from its start in every engine (Firefox would scroll to
// the caret at its end).
requestAnimationFrame(() => {
    box.scrollTop = 0;
});
// The module starts before the box is fitted, which lays the page out.
start_module();
show();
