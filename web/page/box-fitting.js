// SPDX-License-Identifier: MIT
// The number box as high as its text, within the style sheet's bounds. Its text wraps at any
// character, so a longer text in a box as wide as before, wrapped in the same way, never needs
// fewer lines: it can only grow the box, which the box's scroll height tells without laying out
// the rest of the page. Any other change measures the box at its own height, which lays the page
// out; so it is sized once a frame, in the frame, after the rows and inspectors are drawn, so that
// that layout is the frame's: fitted at once, in the keystroke's handler, it would lay the page
// out before the frame, which lays it out again.

// Returns { ask, waiting } for the box; after() runs after each fitting, in its frame.
export function box_fitting(box, after) {
    let fitted = { length: Infinity, unwrapped: false, width: 0 };
    let asked = false; // a frame is asked for, which fits the box
    const fit = () => {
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
    };
    return {
        ask() {
            if (!asked) {
                asked = true;
                requestAnimationFrame(() => {
                    asked = false;
                    try {
                        fit();
                    } finally {
                        after();
                    }
                });
            }
        },
        waiting: () => asked,
    };
}
