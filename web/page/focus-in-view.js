// SPDX-License-Identifier: MIT
// The control that the keyboard focuses kept in sight. WebKit (2.50) moves the focus by Tab to a
// control below the screen and does not scroll to it: Enter on an inspector's summary at the
// screen's bottom edge, then Tab, left the focus on its code field 930 px down a screen of 800.
// A frame after the focus moves, a control so focused that is not whole on the screen is
// scrolled to, as little as it takes; the other engines have scrolled already, and a click (no
// :focus-visible on a button) moves nothing.
export function keep_focus_in_view(root) {
    root.addEventListener('focusin', (event) => {
        const control = event.target;
        requestAnimationFrame(() => {
            if (document.activeElement !== control || !control.matches(':focus-visible')) {
                return;
            }
            const { top, bottom } = control.getBoundingClientRect();
            if (top < 0 || bottom > document.documentElement.clientHeight) {
                control.scrollIntoView({ block: 'nearest' });
            }
        });
    });
}
