# SPDX-License-Identifier: MIT
"""The part `look`: at 380 and 1280 px wide, light and dark, with the inspectors open, axe-core
finds no violation with a value shown and with an error shown, nothing is amiss in the layout
(no word broken, no faint bar, no inner scroll box, no gap, no long name), a phone's screen holds
the float's and the double's inspectors of 0.1, the box does not scroll sideways, and a
screenshot is saved."""

import pathlib

from page import Page, fail


AXE = """
const done = arguments[0];
axe.run(document, {resultTypes: ['violations']}).then(
    (r) => done(r.violations.map((v) => `${v.id}: ${v.help} (${v.nodes.map((n) => n.target).join(', ')})`)),
    (e) => done([`axe-core failed: ${e}`]));
"""

# Every inspector open, as a tap opens it on a narrow screen; done once each has had its toggle
# event and a frame after it, as the page draws an inspector (and makes its scroll boxes
# focusable) on that event: axe-core looks at the page over many tasks, and one that it
# meets half drawn is not the page a visitor sees.
OPEN_ALL = """
const done = arguments[0];
const closed = [...document.querySelectorAll('details')].filter((d) => !d.open);
const frame = () => new Promise((resolve) => requestAnimationFrame(resolve));
const toggled = closed.map((d) => new Promise((resolve) => d.addEventListener('toggle', resolve, { once: true })));
closed.forEach((d) => { d.open = true; });
const late = new Promise((resolve) => setTimeout(() => resolve('no toggle event came within 60 s'), 60000));
Promise.race([Promise.all(toggled).then(frame).then(frame).then(() => null), late]).then(done);
"""

# Run in the page, every inspector open and drawn: what a person would see amiss in its layout.
# A word (a run of characters between blanks and hyphens, within one text node: the page marks
# the places where digits may break with <wbr>) on two lines; a bit field's bar under 3:1
# against the page; an element that scrolls inside itself (but the box, and every digit of a
# value once asked for); a hidden button that keeps its place; a size's name on more than
# `label_lines` lines.
LAYOUT = """
const [label_lines] = arguments;
const problems = [];
const app = document.getElementById('app');
const clipped = new Map(); // an element hidden by a clip, as the table's head is on a phone
const clipped_away = (e) => e !== null && (clipped.get(e) ?? clipped.set(e,
    getComputedStyle(e).clipPath !== 'none' || clipped_away(e.parentElement)).get(e));
const seen = (e) => e.getClientRects().length > 0 && getComputedStyle(e).visibility !== 'hidden' && !clipped_away(e);
const where = (e) => e.id || e.dataset.part || e.className || e.tagName;
const walker = document.createTreeWalker(app, NodeFilter.SHOW_TEXT);
const range = document.createRange();
for (let node = walker.nextNode(); node !== null; node = walker.nextNode()) {
    const parent = node.parentElement;
    if (parent.closest('textarea, select, .bits') !== null || !seen(parent)) {
        continue;
    }
    for (const word of node.data.matchAll(/[^\\s\\-\u2010\u2011\u2013\u2014/]+/g)) {
        range.setStart(node, word.index);
        range.setEnd(node, word.index + word[0].length);
        const tops = [...range.getClientRects()].filter((r) => r.width > 0).map((r) => r.top);
        if (tops.length > 1 && Math.max(...tops) - Math.min(...tops) > 4) {
            problems.push(`"${word[0].slice(0, 30)}" in ${where(parent.closest('[id]') ?? parent)} is broken across lines`);
        }
    }
}
const rgb = (c) => c.match(/[0-9.]+/g).slice(0, 3).map(Number);
const luminance = (c) => {
    const [r, g, b] = rgb(c).map((v) => v / 255).map((v) => v <= 0.03928 ? v / 12.92 : ((v + 0.055) / 1.055) ** 2.4);
    return 0.2126 * r + 0.7152 * g + 0.0722 * b;
};
const contrast = (a, b) => {
    const [hi, lo] = [luminance(a), luminance(b)].sort((x, y) => y - x);
    return (hi + 0.05) / (lo + 0.05);
};
const page = getComputedStyle(document.body).backgroundColor;
for (const bit of document.querySelectorAll('.bits .field > [data-bit]:first-child, .legend .key')) {
    if (!seen(bit)) {
        continue;
    }
    const bar = getComputedStyle(bit).borderBottomColor;
    const ratio = contrast(bar, page);
    if (ratio < 3) {
        problems.push(`the bar of ${bit.dataset.field ?? bit.className} (${bar}) stands ${ratio.toFixed(2)}:1 against the page (${page})`);
    }
}
for (const e of app.querySelectorAll('*')) {
    if (e.matches('textarea, .digits.all, .table-scroll') || !seen(e)) {
        continue;
    }
    const style = getComputedStyle(e);
    const scrolls = (overflow, inner, outer) => /auto|scroll/.test(overflow) && inner > outer + 1;
    if (scrolls(style.overflowY, e.scrollHeight, e.clientHeight) || scrolls(style.overflowX, e.scrollWidth, e.clientWidth)) {
        problems.push(`${where(e)} scrolls inside itself`);
    }
}
for (const button of document.querySelectorAll('details[open] button[data-part="use-shortest"]:disabled')) {
    if (button.getClientRects().length > 0) {
        problems.push(`the hidden ${button.id} keeps its place`);
    }
}
for (const name of document.querySelectorAll('.row .size span')) {
    const lines = new Set([...name.getClientRects()].map((r) => Math.round(r.top))).size;
    if (lines > label_lines) {
        problems.push(`the name "${name.textContent}" takes ${lines} lines`);
    }
}
return problems;
"""

# Run in the page: the height of the inspectors of the float and the double, each measured once
# it is in sight and drawn.
HEIGHTS = """
const done = arguments[0];
const frame = () => new Promise((resolve) => requestAnimationFrame(resolve));
(async () => {
    const heights = [];
    for (const size of ['f', 'd']) {
        const details = document.getElementById(`${size}-exact`).closest('details');
        details.scrollIntoView({ block: 'start' });
        await frame();
        await frame();
        heights.push([size, Math.round(details.getBoundingClientRect().height)]);
    }
    scrollTo(0, 0);
    done(heights);
})();
"""


def check_look(url, start, tools, output, failures):
    """At a phone's and a desktop's width, light and dark: axe-core's rules with a value and with
    an error shown, a box that does not scroll sideways, and a screenshot."""
    axe = pathlib.Path(tools or ".") / "node_modules" / "axe-core" / "axe.min.js"
    if not axe.is_file():
        fail(f"axe-core not found at {axe}: the test fixture browser_tools installs it")
    for width in (380, 1280):
        for scheme in ("light", "dark"):
            driver = start(width=width, scheme=scheme)
            try:
                shown = Page(driver, url)
                for text in ("0.1&on=m68k-linux-gnu", "0.1&on=powerpc64le-linux-gnu", "0.1&on=x86_64-linux-gnu",
                             "0.1", "1e-300", "abc"):
                    shown.open("#" + text)
                    late = driver.script_async(OPEN_ALL)
                    if late is not None:
                        failures.append(f"{width} px, {scheme}, {text}: {late}")
                    driver.script(axe.read_text())
                    for violation in driver.script_async(AXE):
                        failures.append(f"{width} px, {scheme}, {text}: {violation}")
                    for problem in driver.script(LAYOUT, 2 if width == 1280 else 3):
                        failures.append(f"{width} px, {scheme}, {text}: {problem}")
                    if width == 380 and text == "0.1":
                        # a phone's screen holds each of them whole
                        for size, height in driver.script_async(HEIGHTS):
                            if height > 800:
                                failures.append(f"{width} px, {scheme}, {text}: the {size} inspector is {height} px high")
                shown.update("0." + "1234567890" * 12)
                if shown.script("""const box = document.getElementById('number');
                                   return box.scrollWidth > box.clientWidth;"""):
                    failures.append(f"{width} px, {scheme}: the box scrolls sideways, its number cut")
                driver.screenshot(f"{output}-{width}-{scheme}.png")
            finally:
                driver.quit()
    print(f"axe-core and screenshots at 380 and 1280 px, light and dark: {output}-*.png")
