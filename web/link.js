// SPDX-License-Identifier: MIT
// The page's link: its URL fragment holds the box's text, percent-encoded, so that a link to the
// page opens it with the same number.
'use strict';

// The fragment of the page's URL following the box; written() is called after each write.
function link_to(box, written) {
    // At most once every interval ms, and always after the last change: browsers refuse
    // replaceState past about 100 calls in 30 s (Safari) or 200 in 10 s (Chromium).
    const interval = 400;
    let timer = null;
    let last = 0;

    // The text the fragment holds; one that is not percent-encoded is taken as it stands.
    function text() {
        const raw = location.hash.slice(1);
        try {
            return decodeURIComponent(raw);
        } catch (e) {
            return raw;
        }
    }

    function write() {
        timer = null;
        last = performance.now();
        const value = box.value;
        const url = location.pathname + location.search + (value === '' ? '' : '#' + encodeURIComponent(value));
        try {
            history.replaceState(null, '', url);
        } catch (e) {
            // A text too long for a URL of this browser: the link keeps the last text it could.
        }
        written();
    }

    // The fragment is written once the interval since the last write has passed.
    function follow() {
        if (timer === null) {
            timer = setTimeout(write, Math.max(0, last + interval - performance.now()));
        }
    }

    // A write that waits is done at once: the page is being left.
    function write_now() {
        if (timer !== null) {
            clearTimeout(timer);
            write();
        }
    }

    return { text, follow, write_now, pending: () => timer !== null };
}
