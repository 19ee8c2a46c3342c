// SPDX-License-Identifier: MIT
// The page's controller: runs the fpstored program (module-runner.js) for f, d and ld on every
// change of the box, and shows what it writes: its standard output line, or the message on its
// standard error. The text goes to the program as a command-line argument would, as it is. The
// number is kept in the URL fragment (link.js). Every row shows what the program wrote for the
// text in the box, or says why it shows nothing of it.
//
// The page's elements are found here, once, and handed to the renderers; what the page holds
// between events is the one object `state`.
import * as command from '../pure/command.js';
import { platform_named, platforms } from '../pure/description.js';
import * as figures from '../pure/figures.js';
import { once_a_frame } from '../pure/frames.js';
import { facts_of, fields_of } from '../pure/inspection.js';
import * as model_facts from '../pure/model-facts.js';
import { lines_on } from '../pure/platform-lines.js';
import { correctly_rounded, written } from '../pure/platform-model.js';
import * as verdict from '../pure/verdict.js';
import { box_fitting } from './box-fitting.js';
import { copy_buttons } from './copy.js';
import { grouped_whole } from './digits.js';
import { keep_focus_in_view } from './focus-in-view.js';
import * as inspector from './inspector.js';
import { create_arithmetic } from './arithmetic.js';
import { create_blocks } from './blocks.js';
import { link_to } from './link.js';
import { embedded_wasm, module_failure, module_runner } from './module-runner.js';
import * as platform_table from './platform-table.js';
import { create_choice } from './platform-choice.js';
import { create_format_rows, show_value } from './format-rows.js';
import { create_value_tables } from './value-tables.js';

const { sizes } = command;
// The half-precision types and the formats of machine learning, inspected with values the page
// works out (model-facts.js).
const worked_out = ['f16', 'bf16', ...platforms.machine_learning_formats];
const restarting = 'The module is starting…'; // in the rows while a new instance starts
const encoder = new TextEncoder();

const element = (id) => document.getElementById(id);
const box = element('number');
const rows = Object.fromEntries(sizes.map((size) => [size, element(size)]));
const copies = Object.fromEntries(
    sizes.map((size) => [size, document.querySelector(`button[data-row="${size}"]`)]));
const loading = element('loading');
const verdict_line = element('verdict');
const platform_select = element('platform');
const platform_note = element('platform-note');
const ld_name = document.querySelector('#ld-name span');

// What the page holds between events:
// - digits: the digits the command writes after the point in each size, as the module says;
// - waiting: the text (and its length in bytes) whose inspection waits for the next frame;
// - stepping: the size whose inspector was last used, which Alt+Up and Alt+Down step.
const state = { digits: {}, waiting: null, stepping: 'd' };

const tool = new module_runner((settings) => globalThis.createFpstored(
    { ...settings, wasmBinary: embedded_wasm(globalThis.createFpstored) }), sizes, entered);

// The module entered a state, and the page shows it: the loading line or the message, the rows
// or not, and data-ready for whoever waits on the module ("1" once ready, "no-module").
function entered(module_state) {
    const { name } = module_state;
    loading.hidden = name === 'ready';
    loading.textContent = name === 'none' ? module_state.message : 'Loading the module…';
    loading.classList.toggle('error', name === 'none');
    element('rows').hidden = name === 'none';
    if (name === 'ready' || name === 'none') {
        document.body.dataset.ready = name === 'ready' ? '1' : 'no-module';
    } else {
        delete document.body.dataset.ready;
    }
    if (name === 'none') {
        say_how_far();
    }
}

// The verdict under the box on what was read of text: read characters of it, or null while the
// text is not inspected.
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

// Sets a row: its text (its digits breaking only between their groups), its data-status (none
// for a message of the page's own), and its Copy button, which copies a line of the command only.
function set_row(size, text, status) {
    rows[size].replaceChildren(...grouped_whole(text));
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
    fitting.ask();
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
    const too_long = bytes > command.longest_argument;
    // A text too long to run is not wrapped in the box: laying out megabytes of wrapped digits
    // holds some browsers up for seconds.
    box.classList.toggle('unwrapped', too_long);
    if (too_long) {
        const message = `Not run: the text is ${bytes.toLocaleString('en')} bytes long, and a ` +
            `command-line argument can be ${command.longest_argument.toLocaleString('en')} at most.`;
        sizes.forEach((size) => set_row(size, message));
        no_inspection();
        return;
    }
    if (tool.tool() === null) {
        sizes.forEach((size) => set_row(size, tool.state().name === 'stopped' ? restarting : ''));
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
            const r = tool.run(text, size);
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
    const lines = lines_on(text, own_rows, state.digits);
    platform_table.show(text, lines);
    if (chosen_platform() !== figures.own_platform) {
        for (const size of sizes) {
            const got = lines(chosen_platform(), size);
            set_row(size, got.text, got.status);
        }
    }
    inspect_later(text, bytes);
}

// The inspectors emptied, and none waiting, and the table of platforms emptied: for a text that
// shows no values.
function no_inspection() {
    inspect_later(null);
    [...sizes, ...worked_out].forEach(inspector.clear);
    worked_out.forEach((size) => show_value(size, undefined));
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
const inspecting = once_a_frame(inspect_text, say_how_far, (callback) => requestAnimationFrame(callback));

function inspect_later(text, bytes) {
    state.waiting = text === null ? null : { text, bytes };
    if (state.waiting === null) {
        inspecting.drop();
    } else {
        inspecting.ask();
    }
}

function inspect_text() {
    if (state.waiting === null || tool.tool() === null) {
        return;
    }
    const { text, bytes } = state.waiting;
    state.waiting = null;
    try {
        // Every size reads as much of the text: C's syntax is one for every conversion. The
        // half-precision types are the page's own rounding, in memory as the chosen platform
        // stores them.
        const target = platform_named.target(chosen_platform());
        const read = worked_out.map((size) => {
            const { name } = figures.types[size].format;
            const rounded = correctly_rounded(name, text);
            const facts = model_facts.has_code(name, text) ? model_facts.answer(name, text, null, rounded) : null;
            show_value(size, facts, figures.types[size].name, facts === null ? null : figures.row_note(size, rounded));
            return facts === null ? inspector.clear(size) : inspector.show(size, text, facts, target);
        });
        if (target.triplet === figures.own_platform) {
            const answers = tool.inspect(text, bytes);
            sizes.forEach((size, i) => inspector.show(size, text, facts_of(answers[i])));
        } else {
            // The model's values, in the platform's formats.
            for (const size of sizes) {
                const line = written(target.triplet, size, text, state.digits[size]);
                inspector.show(size, text, model_facts.answer(target.sizes[size].format, text, line), target);
            }
        }
        show_verdict(text, read[0]);
    } catch (e) {
        if (!(e instanceof module_failure)) {
            [...sizes, ...worked_out].forEach(inspector.clear); // none is left showing another text
            throw e;
        }
        sizes.forEach((size) => set_row(size, stopped_message(e.message)));
        module_stopped(text, { size: 'the inspector', error: e.message });
    }
}

// Starts an instance of the module, after one that stopped on stopped_text or as the page
// loads; the page's rows follow the box again when it is ready.
function start_module(stopped_text = null) {
    tool.start(stopped_text, (text) => {
        for (const size of sizes) {
            state.digits[size] = Number(fields_of(tool.limits(size)).digits);
        }
        performance.mark('fpstored-ready');
        // The text that stopped the last instance is not run again until the box changes.
        if (box.value !== text) {
            show();
        }
        say_how_far();
    });
}

// The text of the value of an encoding (hex digits, the most significant first) in a size's
// format: from the module on the page's own platform, else from the page's model.
function encoding_text(hex, size, format) {
    if (worked_out.includes(size) || chosen_platform() !== figures.own_platform) {
        return model_facts.from_encoding(format, hex, worked_out.includes(size) ? null : chosen_platform());
    }
    return tool.from_encoding(hex, size);
}

// A code typed in a size's inspector, or a bit flip's (code-field.js): the text of its value, the
// code that the chosen platform's conversion reads that text as, and where it is read, or why it
// cannot be read now.
function read_typed(size, hex, format) {
    const own = chosen_platform() === figures.own_platform && !worked_out.includes(size);
    if (own && tool.tool() === null) {
        return 'The module is not running yet: the code is read once it is.';
    }
    const text = encoding_text(hex, size, format.name);
    const target = platform_named.target(chosen_platform());
    // a format the page works out itself is read by its own rounding
    if (worked_out.includes(size)) {
        return { text, got: model_facts.answer(format.name, text).bytes,
            where: `by the page's rounding to ${inspector.type_name(size)}` };
    }
    const got = own ? facts_of(tool.inspect(text, encoder.encode(text).length)[sizes.indexOf(size)])
        : model_facts.answer(format.name, text, written(target.triplet, size, text, state.digits[size]));
    return { text, got: got.bytes, where: `on ${target.name}` };
}

// The platform whose lines the rows show: the page's own run, or the model of another. Its
// choice is kept in the link, beside the text.
const choice = create_choice(platform_select, { own: figures.own_platform, note: platform_note, ld_name });
const chosen_platform = choice.chosen;

platform_select.addEventListener('change', () => {
    link.follow();
    choice.choose(chosen_platform());
    show();
});

// The link: the fragment follows the box, the platform and the sections (link.js, blocks.js, arithmetic.js).
const link = link_to(box, say_how_far, { chosen: chosen_platform, default: figures.own_platform, known: platforms.targets.map((t) => t.triplet) },
    create_blocks(element('blocks')), create_arithmetic(element('arithmetic'), { box, move, read_typed, chosen: chosen_platform, tool }));

const fitting = box_fitting(box, say_how_far);

// The page says how far it is with the box's text, for whoever waits on it (the tests do, and
// never on the clock): data-shown holds the text once its rows and inspectors are drawn and the
// box fits it, data-done once the link holds it as well. Each is taken away as soon as the box
// holds another text, and comes back when the page has caught up with it. A page with no module
// to start is done once it says so.
function say_how_far() {
    const text = box.value;
    const shown = !tool.starting() && !inspecting.waiting() && !fitting.waiting();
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
function move(size, text) {
    if (state.stepping !== size) {
        state.stepping = size;
        element('step-size').textContent = inspector.type_name(size);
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
    const text = inspector.neighbour(state.stepping, event.key === 'ArrowUp');
    if (text !== null) {
        move(state.stepping, text);
    }
});

box.addEventListener('input', () => {
    link.follow();
    show();
});
window.addEventListener('hashchange', () => {
    if (link.text() !== box.value || link.platform() !== chosen_platform()) {
        box.value = link.text();
        choice.choose(link.platform());
        show();
    }
});

copy_buttons(rows, copies, element('copied'));
keep_focus_in_view(document);

// The page's test interface, the one thing it publishes: the module as it is now (its stack
// pointer, its memory), the module's facts of a size's format, and the line the page's model
// writes for the box's text in a size on the page's own platform.
window.fpstored = {
    module: () => tool.tool(),
    limits: (size) => fields_of(tool.limits(size)),
    modelled: (size) => written(figures.own_platform, size, box.value, state.digits[size]),
};

// The inspectors, under their rows: open on a wide screen, one tap away on a narrow one.
const wide = matchMedia('(min-width: 34rem)').matches;
const template = element('inspector');
create_format_rows(element('machine-learning-rows'), platforms.machine_learning_formats, figures.types);
create_value_tables(element('value-tables'), platforms.machine_learning_formats, figures.types);
for (const size of [...sizes, ...worked_out]) {
    const row = sizes.includes(size) ? rows[size].closest('.row') : element(`${size}-row`);
    inspector.create(size, { template, row, shortest: element(`${size}-shortest`), box, move, read_typed }).open =
        sizes.includes(size) && wide;
    inspector.clear(size);
}
element('step-hint').hidden = false;

platform_table.create(element('platforms'), element('platform-reasons'));
element('app').hidden = false;
box.focus();
box.value = link.text();
choice.choose(link.platform());
// A long number from the link is shown from its start in every engine (Firefox would scroll to
// the caret at its end).
requestAnimationFrame(() => {
    box.scrollTop = 0;
});
// The module starts before the box is fitted, which lays the page out.
start_module();
show();
