// SPDX-License-Identifier: MIT
// The section of arithmetic's part of the page's controller (main.js): its settings, its open
// result inspectors and the module's results on the page's own platform go into the page's state
// (view.js's `arithmetic`), its view is worked out from that state (arithmetic-view.js) at most
// once a frame (frames.js), after a change of its controls, the box, the platform or the link,
// and the section (arithmetic.js) draws it. The module computes again only when the box's text
// or the settings change. The link keeps the section as it keeps the blocks (link.js).
import * as sums from '../pure/arithmetic-view.js';
import { sizes } from '../pure/command.js';
import { once_a_frame } from '../pure/frames.js';
import { create_arithmetic } from './arithmetic.js';

// The section in `element`, of the page's `state`: take_box() puts the box's text and the
// platform in the state (the text read once a change), tool is the module's runner (whose
// arithmetic() computes on the page's own platform), and the rest is the section's inspectors'
// (arithmetic.js). Returns what the link keeps of a section: { marker, read, fragment(), changed,
// ask(), show(settings) }, show() putting the link's settings (null for the defaults) in the
// state, fragment() its part of the link, read() the settings of such a part; changed() is
// called after each change by the reader, and is the link's to set (link.js); ask() draws the
// section again, now or at the next frame.
function control_arithmetic(element, state, { take_box, tool, names, template, box, move, read_typed }) {
    const { link_part } = sums;
    // An inspector opens or closes: an open one is drawn whole, before a click opens it.
    const opened = (size, open) => {
        if (open === state.arithmetic.open.has(size)) {
            return;
        }
        if (open) {
            state.arithmetic.open.add(size);
            draw();
        } else {
            state.arithmetic.open.delete(size);
        }
    };
    const changed = (settings) => {
        state.arithmetic.settings = settings;
        connection.ask();
        connection.changed();
    };
    const section = create_arithmetic(element, { choices: sums.choices, template, names, box, move, read_typed, opened,
        changed });
    const drawing = once_a_frame(() => draw(), () => {}, (callback) => requestAnimationFrame(callback));
    const connection = {
        marker: link_part.marker, read: link_part.read, fragment: () => link_part.fragment(state.arithmetic.settings),
        changed: () => {},
        ask() {
            section.wait();
            drawing.ask();
        },
        // The box's text may change with the fragment too, but after this (the page hears of the
        // fragment after the link does): the section is drawn again at the next frame.
        show(given) {
            state.arithmetic.settings = given ?? link_part.defaults;
            section.wait();
            requestAnimationFrame(connection.ask);
        },
    };

    // The state's view of the section, drawn: the module's results first, where it runs and
    // they are not for what the box and the settings hold now; while the module starts, again at
    // each frame, the section marked drawn only once it is running, or there is none to run.
    function draw() {
        take_box();
        const { settings, results } = state.arithmetic;
        const key = sums.results_key(state.text, settings);
        if (tool.tool() !== null && results?.for !== key) {
            const question = sums.module_question(state.text, settings);
            state.arithmetic.results = { for: key,
                codes: Object.fromEntries(sizes.map((size) => [size, tool.arithmetic(...question, size)])) };
        }
        const view = sums.arithmetic_view(state);
        section.draw(view);
        if (view.shown === null) {
            drawing.ask();
        }
    }
    return connection;
}

export { control_arithmetic };
