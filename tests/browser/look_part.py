# SPDX-License-Identifier: MIT
"""The part `look`: at 380 and 1280 px wide, light and dark, with the inspectors open (and the
section of blocks holding rows of numbers, and a row with no number; and the section of
arithmetic with results rounded twice, a mode ignored and an operand that is no number), axe-core
finds no violation with a value shown and with an error shown, nothing is amiss in the layout
(no word broken, no faint bar, no inner scroll box, no gap, no long name), the code field's
placeholder stands at 4.5:1 as it is drawn, a phone's screen holds
the float's and the double's inspectors of 0.1, the box does not scroll sideways, and a
screenshot is saved."""

import pathlib
import struct
import zlib

from page import BLOCK_ROW, Page, blocks_link, fail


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
# value once asked for); a hidden button that keeps its place; a size's name or a platform's (in
# the table) on more than `label_lines` lines.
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
for (const name of document.querySelectorAll('.row .size span, #platforms th[scope="row"]')) {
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


# Run in the page: the section of blocks' tables at the top of the screen, for a screenshot, once
# two frames have drawn them (a block's row is laid out as it comes into sight).
BLOCKS_IN_SIGHT = """
const done = arguments[0];
document.getElementById('block-losses-scroll').scrollIntoView({ block: 'start' });
requestAnimationFrame(() => requestAnimationFrame(() => done(null)));
"""

# Run in the page: a part of the section of arithmetic at the top of the screen, for a screenshot,
# with its inspectors open or not, and the focus let go (the page keeps a focused control in
# sight), once the section is drawn and two frames have drawn it there; scrolled to again while it is not
# at the top (nor the page at its end) two frames after (up to 20 times), since what is above it
# is laid out only as it comes near the screen, and may then take more room than the page kept
# for it.
ARITHMETIC_IN_SIGHT = """
const [id, inspectors_open, done] = arguments;
const element = document.getElementById(id);
document.activeElement?.blur();
document.querySelectorAll('#arithmetic details').forEach((details) => {
    details.open = inspectors_open;
});
const scrolled = (times) => {
    element.scrollIntoView({ block: 'start' });
    requestAnimationFrame(() => requestAnimationFrame(() => {
        const { top } = element.getBoundingClientRect();
        const at_end = scrollY + innerHeight >= document.documentElement.scrollHeight - 1;
        if (Math.abs(top) < 2 || at_end || times === 20) {
            done(null);
        } else {
            scrolled(times + 1);
        }
    }));
};
const drawn = () => {
    if (document.getElementById('arithmetic').dataset.shown === undefined) {
        requestAnimationFrame(drawn);
        return;
    }
    scrolled(1);
};
drawn();
"""


# The section of arithmetic for the screenshots: the figures above its table with the inspectors
# of the results, and the table with the reasons under it.
ARITHMETIC = {"1&on=i686-linux-gnu&op=add&b=0x1.002p-53": ["figures", "arithmetic-d", True],
              "0.1&op=add&b=0.2&round=downward": ["table", "arithmetic-platforms", False]}

# Run in the page: the double's code field, empty, at the top of the screen, with its inspector
# open; the box in its padding (the inside of its border) and its background, for a screenshot.
# The box, focused as the text was typed, is let go first: the page keeps a focused control in
# sight a frame after the focus came to it, which could scroll back to it before the screenshot.
CODE_FIELD = """
document.activeElement?.blur();
const field = document.getElementById('d-encoding');
field.closest('details').open = true;
field.value = '';
field.scrollIntoView({ block: 'start' });
const rect = field.getBoundingClientRect();
const style = getComputedStyle(field);
const inset = parseFloat(style.borderTopWidth) + 1;
return [field.placeholder, [rect.left + inset, rect.top + inset, rect.right - inset, rect.bottom - inset].map(Math.round),
        style.backgroundColor, devicePixelRatio];
"""


def png_pixels(path, rows_wanted):
    """The first rows_wanted rows of (r, g, b) pixels of a PNG screenshot: 8 bits a channel,
    RGB or RGBA, not interlaced, as the drivers write them."""
    data = pathlib.Path(path).read_bytes()
    at, chunks, header = 8, [], None
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            chunks.append(body)
        at += 12 + length
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or colour not in (2, 6) or interlace:
        fail(f"{path}: a PNG of depth {depth}, colour type {colour}, interlace {interlace}, not read here")
    step = 3 if colour == 2 else 4
    raw = zlib.decompress(b"".join(chunks))
    stride = width * step
    rows, previous = [], bytearray(stride)
    for y in range(min(height, rows_wanted)):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - step] if i >= step else 0
            up = previous[i]
            corner = previous[i - step] if i >= step else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                nearest = min((abs(p - left), 0, left), (abs(p - up), 1, up), (abs(p - corner), 2, corner))[2]
                line[i] = (line[i] + nearest) & 255
        rows.append([tuple(line[x * step:x * step + 3]) for x in range(width)])
        previous = line
    return rows


def contrast(a, b):
    def luminance(c):
        r, g, b = (v / 255 for v in c)
        r, g, b = (v / 12.92 if v <= 0.03928 else ((v + 0.055) / 1.055) ** 2.4 for v in (r, g, b))
        return 0.2126 * r + 0.7152 * g + 0.0722 * b
    hi, lo = sorted((luminance(a), luminance(b)), reverse=True)
    return (hi + 0.05) / (lo + 0.05)


def placeholder_problem(driver, path):
    """The code field's placeholder as it is drawn, on a screenshot: its strongest pixel must
    stand at 4.5:1 or more against the field. Measured on the screen, since WebKit's computed
    style of ::placeholder is the field's own."""
    placeholder, (left, top, right, bottom), background, ratio = driver.script(CODE_FIELD)
    if not placeholder:
        return "the double's code field has no placeholder"
    driver.screenshot(path)
    rows = png_pixels(path, round(bottom * ratio))
    back = tuple(int(v) for v in background.replace("(", ",").replace(")", ",").split(",")[1:4])
    pixels = [rows[y][x] for y in range(round(top * ratio), round(bottom * ratio))
              for x in range(round(left * ratio), round(right * ratio))]
    if not pixels:
        return "the double's code field is not on the screen"
    strongest = max(contrast(p, back) for p in pixels)
    if strongest < 4.5:
        return f"the code field's placeholder {placeholder!r} stands {strongest:.2f}:1 against its field {background}"
    return None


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
                blocks = [blocks_link(BLOCK_ROW, before="0.1")[1:], blocks_link("1 7 -5 2.5 " * 8, "nvfp4", "round-up", True)[1:],
                          blocks_link("1 abc")[1:]]
                for text in ("0.1&on=m68k-linux-gnu", "0.1&on=powerpc64le-linux-gnu", "0.1&on=x86_64-linux-gnu",
                             "0.1", "1e-300", "1e999", "abc", *blocks, *ARITHMETIC, "0.1&op=fma&b=2&c=abc"):
                    shown.open("#" + text)
                    late = driver.script_async(OPEN_ALL)
                    if late is not None:
                        failures.append(f"{width} px, {scheme}, {text}: {late}")
                    driver.script(axe.read_text())
                    for violation in driver.script_async(AXE):
                        failures.append(f"{width} px, {scheme}, {text[:40]}: {violation}")
                    for problem in driver.script(LAYOUT, 1 if width == 1280 else 3):
                        failures.append(f"{width} px, {scheme}, {text[:40]}: {problem}")
                    if text == blocks[0]:
                        driver.script_async(BLOCKS_IN_SIGHT)
                        driver.screenshot(f"{output}-{width}-{scheme}-blocks.png")
                    if text in ARITHMETIC:
                        part, element, inspectors_open = ARITHMETIC[text]
                        driver.script_async(ARITHMETIC_IN_SIGHT, element, inspectors_open)
                        driver.screenshot(f"{output}-{width}-{scheme}-arithmetic-{part}.png")
                    if width == 380 and text == "0.1":
                        # a phone's screen holds each of them whole
                        for size, height in driver.script_async(HEIGHTS):
                            if height > 800:
                                failures.append(f"{width} px, {scheme}, {text}: the {size} inspector is {height} px high")
                shown.update("0." + "1234567890" * 12)
                if shown.script("""const box = document.getElementById('number');
                                   return box.scrollWidth > box.clientWidth;"""):
                    failures.append(f"{width} px, {scheme}: the box scrolls sideways, its number cut")
                problem = placeholder_problem(driver, f"{output}-{width}-{scheme}-code.png")
                if problem is not None:
                    failures.append(f"{width} px, {scheme}: {problem}")
                driver.screenshot(f"{output}-{width}-{scheme}.png")
            finally:
                driver.quit()
    print(f"axe-core and screenshots at 380 and 1280 px, light and dark: {output}-*.png")
