// SPDX-License-Identifier: MIT
// The page's link: its URL fragment holds the box's text, percent-encoded, so that a link to the
// page opens it with the same number; and, where the rows are another platform's than the page's
// own, "&on=" and that platform's triplet after it; and, where the section of blocks holds more
// than its defaults, its own part after those (blocks.js), which the first "&blocks=" begins. The
// text's own "&" is percent-encoded, so a fragment of any earlier link, which holds the text alone
// or with a triplet, reads as it did. The section of arithmetic's part (arithmetic.js), which the
// first "&op=" begins, goes between the triplet and the blocks' part, read the same way.

// The fragment of the page's URL following the box and the platform: platform.chosen() gives
// the triplet chosen, platform.default the page's own, platform.known every one there is.
// written() is called after each write. The section of blocks (blocks.js) is kept too: its
// part of the fragment is blocks.fragment() ("" for none), its settings are read from what
// follows blocks.marker by blocks.read (null for none), and it is shown (blocks.show) as the page
// opens and as the fragment changes; after a change of it by the reader, blocks.changed() has
// the fragment follow. The section of arithmetic is kept as the blocks are, by the same names;
// it computes on the box's text on the chosen platform, which the page draws it again for
// (arithmetic.ask()) once its rows are drawn.
export function link_to(box, written, platform, blocks, arithmetic) {
    take_kept_link();
    const parts = () => fragment_parts(platform, blocks, arithmetic);
    [blocks, arithmetic].forEach((section, i) => keep_section(section, () => parts()[2 + i], follow, written));

    // At most once every interval ms, and always after the last change: browsers refuse
    // replaceState past about 100 calls in 30 s (Safari) or 200 in 10 s (Chromium).
    const interval = 400;
    let timer = null; // cancels the write that waits
    let last = 0;
    let replaced = null; // the URL that the last write replaced

    // The text the fragment holds; one that is not percent-encoded is taken as it stands.
    function text() {
        const raw = parts()[0];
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
        const chosen = platform.chosen();
        const on = chosen === platform.default ? '' : '&on=' + chosen;
        const kept = arithmetic.fragment() + blocks.fragment();
        const url = location.pathname + location.search +
            (value === '' && on === '' && kept === '' ? '' : '#' + encodeURIComponent(value) + on + kept);
        try {
            const before = location.href;
            history.replaceState(null, '', url);
            replaced = before;
        } catch (e) {
            // A text too long for a URL of this browser: the link keeps the last text it could.
        }
        written();
    }

    // The fragment is written once the interval since the last write has passed.
    function follow() {
        if (timer === null) {
            timer = later(write, last + interval - performance.now());
        }
    }

    // A write that waits is done at once: the page is being left.
    function write_now() {
        if (timer !== null) {
            timer();
            write();
        }
    }

    // The page is left: a write that waits is done, and the last write is kept for a reload
    // (keep_link), which may have been asked for before it, while its timer waited.
    function leave() {
        write_now();
        if (replaced !== null) {
            keep_link(replaced);
        }
    }
    window.addEventListener('pagehide', leave);
    document.addEventListener('visibilitychange', () => document.visibilityState === 'hidden' && write_now());

    return { text, platform: () => parts()[1], follow, write_now, pending: () => timer !== null };
}

// A section kept in the link: shown with its settings in the fragment (settings()) as the page
// opens and as the fragment changes; after a change of it by the reader, the fragment follows
// (follow()), and written() is called.
function keep_section(section, settings, follow, written) {
    section.changed = () => {
        follow();
        written();
    };
    section.show(settings());
    window.addEventListener('hashchange', () => section.show(settings()));
}

// Has run() done in a task of its own after `wait` ms, or, where that is no time, after the next
// frame: a write due at once would hold up the frame that draws the change (a long text's URL
// takes a while). Returns what cancels it.
function later(run, wait) {
    if (wait > 0) {
        const id = setTimeout(run, wait);
        return () => clearTimeout(id);
    }
    let cancel = null;
    const frame = requestAnimationFrame(() => {
        const id = setTimeout(run, 0);
        cancel = () => clearTimeout(id);
    });
    cancel = () => cancelAnimationFrame(frame);
    return () => cancel();
}

// The fragment as text, triplet, the blocks' settings and the arithmetic's: a trailing "&on=" with
// a known triplet, or none; after them the arithmetic's part, and after that the blocks', each
// where it reads as one (else null, and the fragment is read without it, as it was).
function fragment_parts(platform, blocks, arithmetic) {
    const marker = '&on=';
    let raw = location.hash.slice(1);
    const section_part = (section) => {
        const at_section = raw.indexOf(section.marker);
        const settings = at_section < 0 ? null : section.read(raw.slice(at_section + section.marker.length));
        if (settings !== null) {
            raw = raw.slice(0, at_section);
        }
        return settings;
    };
    const settings = section_part(blocks);
    const sums = section_part(arithmetic);
    const at = raw.lastIndexOf(marker);
    const triplet = at < 0 ? null : raw.slice(at + marker.length);
    return platform.known.includes(triplet) ? [raw.slice(0, at), triplet, settings, sums]
        : [raw, platform.default, settings, sums];
}

// A reload loads the URL as it was when it was asked for, before the page hears of it (pagehide,
// beforeunload), in Chromium, Firefox and WebKit alike: the last write, done as the page is left
// or while the reload was on its way, is kept for this tab's next page as well, which takes it if
// it is that page reloaded, with the URL that the write replaced, and only then (a page opened
// anew in the tab keeps its own URL).
const kept = 'fpstored-link';

function keep_link(before) {
    try {
        sessionStorage.setItem(kept, JSON.stringify({ before, after: location.href }));
    } catch (e) {
        // No storage for this page: the link holds what it could write.
    }
}

function take_kept_link() {
    try {
        const left = JSON.parse(sessionStorage.getItem(kept));
        sessionStorage.removeItem(kept);
        const reload = performance.getEntriesByType('navigation')[0]?.type === 'reload';
        if (reload && left?.before === location.href) {
            history.replaceState(null, '', left.after);
        }
    } catch (e) {
        // No storage, or a write refused: the page opens with its URL as it stands.
    }
}
