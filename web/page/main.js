// SPDX-License-Identifier: MIT
// The page's controller: runs the fpstored program (module-runner.js) for f, d and ld on every
// change of the box, and shows what it writes: its standard output line, or the message on its
// standard error. The text goes to the program as a command-line argument would, as it is. The
// number is kept in the URL fragment (link.js). Every row shows what the program wrote for the
// text in the box, or says why it shows nothing of it.
//
// What the page holds between events is one record, `state` (view.js says what it holds): each
// change of the box, the platform, an inspector or the module's answers goes into it, the page's
// view is worked out from it (view.js's view_of), and the renderers draw that view. The page's
// parts are made here, once, a factory a kind: the rows (format-rows.js) and the inspectors
// (inspector.js) of every size of the description.
import { first_arithmetic } from '../pure/arithmetic-view.js';
import * as command from '../pure/command.js';
import { platform_named, platforms } from '../pure/description.js';
import * as figures from '../pure/figures.js';
import { once_a_frame } from '../pure/frames.js';
import { facts_of, fields_of } from '../pure/inspection.js';
import * as model_facts from '../pure/model-facts.js';
import { written } from '../pure/platform-model.js';
import { reading_of } from '../pure/reading.js';
import { every_size, view_of } from '../pure/view.js';
import { box_fitting } from './box-fitting.js';
import { copy_buttons } from './copy.js';
import { keep_focus_in_view } from './focus-in-view.js';
import { create_inspector } from './inspector.js';
import { control_arithmetic } from './arithmetic-control.js';
import { create_blocks } from './blocks.js';
import { link_to } from './link.js';
import { embedded_wasm, module_failure, module_runner } from './module-runner.js';
import { create_platform_table } from './platform-table.js';
import { create_choice } from './platform-choice.js';
import { create_row } from './format-rows.js';
import { create_value_tables } from './value-tables.js';
import { create_verdict } from './verdict-line.js';
// The build's module, whose factory (createFpstored) the page's build puts in one script with
// the page's modules (cmake/page/one-file.js): the page defines no global for it.
import create_fpstored from 'fpstored-module';

const { sizes } = command;
const { worked_out } = figures;
const encoder = new TextEncoder();

const element = (id) => document.getElementById(id);
const box = element('number');
const loading = element('loading');
const verdict = create_verdict(element('verdict'));

// What the page holds between events (view.js): the box's text, read once a change, the
// platform, the open inspectors, the module's state, its digits and its answers for the text,
// and the section of arithmetic's settings, open inspectors and the module's results.
const state = { text: '', reading: null, bytes: 0, platform: figures.own_platform, open: new Set(),
    module: 'loading', digits: {}, stepping: 'd', runs: null, inspection: null, arithmetic: first_arithmetic() };

const tool = new module_runner((settings) => create_fpstored(
    { ...settings, wasmBinary: embedded_wasm(create_fpstored) }), sizes, entered);

// The module entered a state, and the page shows it: the loading line or the message, the rows
// or not, and data-ready for whoever waits on the module ("1" once ready, "no-module").
function entered(module_state) {
    const { name } = module_state;
    state.module = name;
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

// The rows of every size and format, each with its inspector under it: the command's sizes in
// the rows, the half-precision types and the formats of machine learning in their sections.
const template = element('inspector');
const containers = { command: element('rows'), half: element('half-precision-rows'),
    machine_learning: element('machine-learning-rows') };
const first_view = view_of(state);
const parts = Object.fromEntries(every_size.map((size) => {
    const by_library = sizes.includes(size);
    const container = by_library ? containers.command
        : platforms.machine_learning_formats.includes(size) ? containers.machine_learning : containers.half;
    const row = create_row(container, size, { name: first_view.names[size], type: figures.types[size].name,
        command: by_library });
    const inspector = create_inspector(size, { name: figures.types[size].name, template, row: row.row,
        shortest: row.shortest, box, move: (text) => move(size, text),
        read_typed: (hex, format) => read_typed(size, hex, format), opened: (open) => opened(size, open) });
    return [size, { row, inspector }];
}));

// The view of the state, drawn: each renderer changes only what differs from what it drew last.
// A view that cannot be worked out leaves no inspector showing another text.
function render() {
    let view;
    try {
        view = view_of(state);
    } catch (e) {
        every_size.forEach((size) => parts[size].inspector.draw(null));
        throw e;
    }
    box.classList.toggle('unwrapped', view.unwrapped);
    for (const size of sizes) {
        parts[size].row.draw_name(view.names[size][1]);
        parts[size].row.draw(view.rows[size]);
    }
    verdict.draw(view.verdict);
    choice.draw(view.platform);
    table.mark(view.platform.current);
    table.draw(view.table);
    if (view.formats !== null) {
        worked_out.forEach((size) => parts[size].row.draw(view.formats[size]));
    }
    if (view.inspectors !== null) {
        every_size.forEach((size) => parts[size].inspector.draw(view.inspectors[size]));
    }
    if (step_size.textContent !== view.step_size) {
        step_size.textContent = view.step_size;
    }
}

// Shows the box's text in the rows, and then in the section of arithmetic, fits the box to it,
// and says how far the page is with it.
function show() {
    show_rows();
    arithmetic.ask();
    fitting.ask();
    say_how_far();
}

// The box's text and the platform into the state, the text read once a change.
function take_box() {
    if (state.text !== box.value || state.reading === null) {
        state.text = box.value;
        state.reading = reading_of(state.text);
        state.bytes = encoder.encode(state.text).length;
    }
    state.platform = choice.chosen();
}

// The box into the state; the module runs the text in each size, and its inspections follow at
// most once a frame.
function show_rows() {
    take_box();
    state.runs = runs_of(state.text);
    const stopped = state.runs === null ? undefined : sizes.find((size) => state.runs[size].stopped !== undefined);
    if (state.runs === null || stopped !== undefined) {
        inspecting.drop();
        render();
        if (stopped !== undefined) {
            module_stopped(state.text, { size: stopped, error: state.runs[stopped].stopped });
        }
        return;
    }
    inspecting.ask();
    if (inspecting.waiting()) {
        render(); // the rows now, the inspectors at the next frame
    }
}

// The module's runs of text, a size each (view.js), or null where it is not run: no text, a text
// too long to be an argument, or no module running.
function runs_of(text) {
    if (text === '' || state.bytes > command.longest_argument || tool.tool() === null) {
        return null;
    }
    const runs = {};
    for (const size of sizes) {
        try {
            runs[size] = tool.run(text, size);
        } catch (e) {
            if (!(e instanceof module_failure)) {
                throw e;
            }
            runs[size] = { stopped: e.message };
            break;
        }
    }
    return runs;
}

// The module stopped: a new instance starts.
function module_stopped(text, stopped) {
    console.error(`fpstored: the module stopped at ${stopped.size}: ${stopped.error}`);
    start_module(text);
}

// The inspectors follow the rows at most once a frame (frames.js): a burst of changes costs one
// inspection at once and one of the last text at the next frame, before the page is next drawn,
// so that what is drawn is always the text's.
const inspecting = once_a_frame(inspect_text, say_how_far, (callback) => requestAnimationFrame(callback));

// The module's inspections of the text in every size, on the page's own platform (on another,
// the view takes the model's), into the state; and the view drawn. A size whose inspector is
// closed gets what its row shows, which leaves out its neighbours in full.
function inspect_text() {
    if (state.runs === null || tool.tool() === null) {
        return;
    }
    const { text, bytes, platform } = state;
    const brief = sizes.filter((size) => !state.open.has(size));
    try {
        const answers = platform === figures.own_platform ? tool.inspect(text, bytes, brief).map(facts_of) : null;
        state.inspection = { text, platform, answers, brief: answers === null ? [] : brief };
    } catch (e) {
        if (!(e instanceof module_failure)) {
            throw e;
        }
        state.inspection = { text, platform, stopped: e.message };
        render();
        module_stopped(text, { size: 'the inspector', error: e.message });
        return;
    }
    render();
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

// An inspector opens or closes: an open one is drawn whole, before a click opens it.
function opened(size, open) {
    if (state.open.has(size) === open) {
        return;
    }
    if (open) {
        state.open.add(size);
        // the module's inspection in full of a size it inspected for a closed inspector
        const { inspection } = state;
        if (inspection?.brief?.includes(size) && inspection.text === state.text && inspection.platform === state.platform &&
            state.runs !== null && tool.tool() !== null && !inspecting.waiting()) {
            inspect_text();
        } else {
            render();
        }
    } else {
        state.open.delete(size);
    }
}

// The text of the value of an encoding (hex digits, the most significant first) in a size's
// format: from the module on the page's own platform, else from the page's model.
function encoding_text(hex, size, format) {
    if (worked_out.includes(size) || choice.chosen() !== figures.own_platform) {
        return model_facts.from_encoding(format, hex, worked_out.includes(size) ? null : choice.chosen());
    }
    return tool.from_encoding(hex, size);
}

// A code typed in a size's inspector, or a bit flip's (code-field.js): the text of its value, the
// code that the chosen platform's conversion reads that text as, and where it is read, or why it
// cannot be read now.
function read_typed(size, hex, format) {
    const own = choice.chosen() === figures.own_platform && !worked_out.includes(size);
    if (own && tool.tool() === null) {
        return 'The module is not running yet: the code is read once it is.';
    }
    const text = encoding_text(hex, size, format.name);
    const target = platform_named.target(choice.chosen());
    // a format the page works out itself is read by its own rounding
    if (worked_out.includes(size)) {
        return { text, got: model_facts.answer(format.name, text).bytes,
            where: `by the page's rounding to ${figures.types[size].name}` };
    }
    const got = own ? facts_of(tool.inspect(text, encoder.encode(text).length)[sizes.indexOf(size)])
        : model_facts.answer(format.name, text, written(target.triplet, size, text, state.digits[size]));
    return { text, got: got.bytes, where: `on ${target.name}` };
}

// The platform whose lines the rows show: the page's own run, or the model of another. Its
// choice is kept in the link, beside the text.
const choice = create_choice(element('platform'), { own: figures.own_platform, note: element('platform-note') });
const table = create_platform_table(element('platforms'), element('platform-reasons'));
const step_size = element('step-size');

element('platform').addEventListener('change', () => {
    link.follow();
    show();
});

// The section of arithmetic, its part of the state drawn by its own controller (arithmetic-control.js).
const arithmetic = control_arithmetic(element('arithmetic'), state, { take_box, tool, template, box, move, read_typed,
    names: Object.fromEntries(sizes.map((size) => [size, figures.types[size].name])) });

// The link: the fragment follows the box, the platform and the sections (link.js, blocks.js, arithmetic.js).
const link = link_to(box, say_how_far, { chosen: choice.chosen, default: figures.own_platform,
    known: platforms.targets.map((t) => t.triplet) }, create_blocks(element('blocks')), arithmetic);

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
    state.stepping = size;
    box.value = text;
    link.follow();
    show();
}

box.addEventListener('keydown', (event) => {
    if (!event.altKey || (event.key !== 'ArrowUp' && event.key !== 'ArrowDown')) {
        return;
    }
    event.preventDefault();
    const text = parts[state.stepping].inspector.step(event.key === 'ArrowUp');
    if (text !== null) {
        move(state.stepping, text);
    }
});

box.addEventListener('input', () => {
    link.follow();
    show();
});
window.addEventListener('hashchange', () => {
    if (link.text() !== box.value || link.platform() !== choice.chosen()) {
        box.value = link.text();
        choice.choose(link.platform());
        show();
    }
});

const lines = Object.fromEntries(sizes.map((size) => [size, parts[size].row.line]));
const copies = Object.fromEntries(sizes.map((size) => [size, parts[size].row.copy]));
copy_buttons(lines, copies, element('copied'));
keep_focus_in_view(document);

// The inspectors, under their rows: open on a wide screen, one tap away on a narrow one.
const wide = matchMedia('(min-width: 34rem)').matches;
create_value_tables(element('value-tables'), platforms.machine_learning_formats, figures.types);
for (const size of sizes) {
    if (wide) {
        state.open.add(size);
        parts[size].inspector.element.open = true;
    }
}
element('step-hint').hidden = false;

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
