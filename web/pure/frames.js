// SPDX-License-Identifier: MIT
// Work that follows the box at most once a frame: done at once when the page has been drawn
// since it was last done, so that a keystroke's is done in the time before the next frame, not
// in that frame; in a burst of changes (fast typing, a paste, a script's updates) the rest wait
// for the next frame, which does the work once, for the last change.

// Returns { ask, drop, waiting }: ask() has work() done, now or at the next frame; drop() takes
// back work that waits; waiting() says whether any does. after() runs after the work done in a
// frame (the caller goes on after the work done at once). request_frame(callback) has callback
// run before the next frame is drawn: in the page, the browser's requestAnimationFrame.
export function once_a_frame(work, after, request_frame) {
    let waits = false; // work asked for while the page has not been drawn since it was done
    let recent = false; // work was done since the page was last drawn
    let asked = false; // a frame is asked for

    function in_frame() {
        asked = false;
        recent = waits;
        if (!waits) {
            return;
        }
        // What is done now is drawn in this frame: a change after it waits for the next.
        waits = false;
        asked = true;
        request_frame(in_frame);
        try {
            work();
        } finally {
            after();
        }
    }

    return {
        ask() {
            if (!asked) {
                asked = true;
                request_frame(in_frame);
            }
            if (recent) {
                waits = true;
                return;
            }
            recent = true;
            work();
        },
        drop() {
            waits = false;
        },
        waiting: () => waits,
    };
}
