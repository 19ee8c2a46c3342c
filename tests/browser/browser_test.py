#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Drives fpstored.html in a browser engine as a user would, and checks that no row ever shows
a value that is not the text's.

Usage: browser_test.py ENGINE PART PAGE OUTPUT [--tools DIR] -- COMMAND...

ENGINE is chromium, firefox or webkit (drivers.py starts it). PAGE is the built fpstored.html,
opened as a file. OUTPUT is where screenshots go: OUTPUT-WIDTH-SCHEME.png. DIR holds the npm
tools (puppeteer-core for Firefox, axe-core). PART is one of:

- K/N: COMMAND writes the display table's lines for the page's target (display_table_lines
  TARGET). Every Nth text from the Kth is typed into the box key by key, and the page's rows must
  show what the tool writes for it, with its exit status, and the fragment must hold it. The
  first part also opens the page with the number in its fragment.
- sound: COMMAND is the command the page is built from (fpstored.js under node), which says what
  each row must show. A long session (100,000 updates), 50 pastes of 100,000 digits, texts too
  long for a command-line argument, a run that traps, a browser without WebAssembly and one
  without JavaScript; the names of the rows for assistive technology, the pace of the fragment,
  the copy and the keyboard.
- inspector: COMMAND writes what each size's inspector must show for a table of texts
  (write_inspections TARGET), which the page must show for each; then walks in each size by the
  step buttons, Alt+Up and Alt+Down in the box, and bit flips, from the smallest subnormal over
  the smallest normal and from the largest finite value to infinity.
- look: at 380 and 1280 px wide, light and dark, with the inspectors open, axe-core finds no
  violation with a value shown and with an error shown, the box does not scroll sideways, and a
  screenshot is saved.
"""

import json
import pathlib
import subprocess
import sys
import time
import urllib.parse

import drivers

SIZES = ("f", "d", "ld")
NAMES = {"f": "float", "d": "double", "ld": "long double"}


def fail(message):
    print(message)
    sys.exit(1)


class Page:
    """The page in one started browser, through the driver's few operations. Every wait is on the
    page's own word: data-ready for the module, data-shown and data-done for the box's text,
    data-copied for a copy. Only a page that never says it waits out LIMIT."""

    LIMIT = 60  # seconds: reached by a hung page alone

    def __init__(self, driver, url):
        self.driver = driver
        self.url = url

    def open(self, fragment="", ready="1"):
        """Loads the page anew (not a change of fragment), waits for data-ready to say that the
        module is ready (or, "no-module", that there is none), and for the page to have drawn
        the text its fragment gave the box."""
        self.driver.open(self.url + fragment)
        self.wait_ready(ready)
        self.wait_shown()

    def wait_until(self, what, code, *args):
        """Waits until code, run in the page, returns something true, and returns that."""
        deadline = time.monotonic() + self.LIMIT
        while True:
            answer = self.script(code, *args)
            if answer:
                return answer
            if time.monotonic() > deadline:
                fail(f"{self.driver.name}: the page never said {what} (waited {self.LIMIT} s)")
            time.sleep(0.02)

    def wait_ready(self, ready="1"):
        self.wait_until(f"data-ready={ready!r}",
                        "return document.body.dataset.ready === arguments[0]", ready)

    # The box's text, once the page says it is as far as data-NAME with it: the box holds
    # arguments[1] (any text when it is null) and is not arguments[2] (when that is not null).
    HOW_FAR = """
        const [name, text, changed_from] = arguments;
        const value = document.getElementById('number').value;
        return document.body.dataset[name] === value && (text === null || value === text) &&
            (changed_from === null || value !== changed_from) ? [value] : null;"""

    def wait_shown(self, text=None, changed_from=None):
        """Waits until the page has drawn the rows and inspectors of the box's text (text, when
        given; another than changed_from, when given), and returns that text."""
        what = f"it had drawn {short(text)!r}" if text is not None else "it had drawn the box's text"
        return self.wait_until(what, self.HOW_FAR, "shown", text, changed_from)[0]

    def wait_done(self, text):
        """Waits until the page is done with text in the box: drawn, and held by the link."""
        self.wait_until(f"it was done with {short(text)!r}", self.HOW_FAR, "done", text, None)

    def script(self, code, *args):
        return self.driver.script(code, *args)

    ROWS = """
        const rows = {};
        for (const size of ['f', 'd', 'ld']) {
            const row = document.getElementById(size);
            rows[size] = [row.textContent, row.getAttribute('data-status')];
        }"""

    def rows(self):
        """Each size's row: its text exactly as shown, and its data-status (None when absent)."""
        return self.script(self.ROWS + "return rows;")

    def rows_and_fragment(self, text):
        """The rows of text, and the text the URL fragment holds, once the page is done with it
        (it writes the fragment at a pace the browser accepts, after the last keystroke)."""
        self.wait_done(text)
        rows, fragment = self.script(self.ROWS + "return [rows, location.hash];")
        return rows, urllib.parse.unquote(fragment.lstrip("#"))

    def update(self, text, times=1):
        """Puts text (times over: a long text is made in the page) in the box as one change
        through the input event, as a script would, and returns the rows once the page has drawn
        them."""
        self.script("""
            const [text, times] = arguments;
            const box = document.getElementById('number');
            box.value = text.repeat(times);
            box.dispatchEvent(new Event('input'));""", text, times)
        self.wait_shown()
        return self.rows()

    def insert(self, text):
        """Inserts text at the caret as the browser's own editing does for a paste or a key
        (its input event included)."""
        self.script("document.execCommand('insertText', false, arguments[0])", text)

    def type(self, text):
        """Empties the box and types text into it one key at a time, as a user does. A tab or a
        line break is inserted as text: its key would move the focus, or is not one character."""
        self.script("document.getElementById('number').focus()")
        self.driver.keys("select_all", "backspace")
        run = ""
        for c in text + "\0":
            if c.isprintable():
                run += c
                continue
            if run:
                self.driver.keys(run)
                run = ""
            if c != "\0":
                self.insert(c)

    def copy(self, size, press):
        """What a row's Copy button says once press() has copied with it: the first text it
        shows after the press, which it keeps only for a moment."""
        self.script("""
            const button = document.querySelector(`button[data-row="${arguments[0]}"]`);
            window.copy_said = [];
            new MutationObserver(() => window.copy_said.push(button.textContent))
                .observe(button, {childList: true, characterData: true, subtree: true});""", size)
        press()
        return self.wait_until(f"the {size} row's copy was over", """
            const button = document.querySelector(`button[data-row="${arguments[0]}"]`);
            return button.dataset.copied ? window.copy_said[0] : null;""", size)


class Tool:
    """The command the page is built from, run as a process: what each row must show."""

    def __init__(self, command):
        self.command = command

    def rows(self, text):
        rows = {}
        for size in SIZES:
            r = subprocess.run(self.command + [text, size], capture_output=True, text=True)
            rows[size] = [(r.stdout if r.returncode == 0 else r.stderr).rstrip("\n"),
                          str(r.returncode)]
        return rows


def check_table(page, command, part, parts, failures):
    """The display table typed into the box, a part of it."""
    lines = subprocess.run(command, check=True, capture_output=True, text=True).stdout
    table = [json.loads(line) for line in lines.splitlines()]
    if not table:
        fail("no rows from " + " ".join(command))
    expected = {}  # text -> size -> [line, status]
    for row in table:
        expected.setdefault(row["text"], {})[row["size"]] = [row["line"], str(row["status"])]

    def check(text, got, sizes):
        for size in sizes:
            if got[size] != expected[text][size]:
                line, status = expected[text][size]
                failures.append(f"{text!r} {size}: the page shows {got[size][0]!r} with status "
                                f"{got[size][1]}, the tool writes {line!r} with status {status}")

    page.open()
    if page.script("return document.activeElement.id") != "number":
        failures.append("the box is not focused when the page opens")
    # Every text of the part, typed; an empty box shows nothing, which the tool's failure for an
    # empty number text is not.
    typed = 0
    mine = list(expected.items())[part - 1::parts]
    for text, sizes in mine:
        page.type(text)
        if text == "":
            page.wait_done(text)
            if page.rows() != {size: ["", None] for size in SIZES}:
                failures.append(f"an empty box shows {page.rows()}")
            continue
        rows, fragment = page.rows_and_fragment(text)
        check(text, rows, sizes)
        if fragment != text:
            failures.append(f"{text!r}: the fragment holds {fragment!r}")
        typed += 1
    # Opened with the number in the fragment.
    for text in ("0.1", "abc") if part == 1 else ():
        page.open("#" + urllib.parse.quote(text))
        if page.script("return document.getElementById('number').value") != text:
            failures.append(f"#{text}: the box does not hold {text!r}")
        check(text, page.rows(), SIZES)
    checked = sum(len(sizes) for _, sizes in mine)
    print(f"part {part} of {parts}: {typed} texts typed into the page, {checked} of the table's "
          f"{len(table)} rows checked")


# Run in the page: N updates of the box through its input event, alternating between the texts,
# in slices that let the page breathe; the stack pointer and the memory before and after.
SOAK = """
const [texts, n, done] = arguments;
const box = document.getElementById('number');
const module = fpstored.module();
const before = [module.stackSave(), module.HEAP8.length];
let i = 0;
(function slice() {
    for (let k = 0; k < 1000 && i < n; k++, i++) {
        box.value = texts[i % texts.length];
        box.dispatchEvent(new Event('input'));
    }
    if (i < n) {
        setTimeout(slice, 0);
    } else {
        done({stack: [before[0], fpstored.module().stackSave()],
              memory: [before[1], fpstored.module().HEAP8.length],
              same_module: fpstored.module() === module});
    }
})();
"""

TOO_LONG = "Not run: the text is {} bytes long, and a command-line argument can be 131,071 at most."


def check_sound(page, tool, start, failures):
    """No row shows what is not the text's, however the page is used; and its use."""

    def expect(what, got, want):
        if got != want:
            failures.append(f"{what}: the page shows {got}, where it should show {want}")

    began = time.monotonic()

    def took(what):
        nonlocal began
        print(f"  {what}: {time.monotonic() - began:.1f} s")
        began = time.monotonic()

    page.open()
    # A long session: every row right at the end, the stack where it started, no new instance.
    texts = ["0.5", "0.2", "1e-400", "abc"]
    soak = page.driver.script_async(SOAK, texts, 100000)
    page.wait_shown()
    expect("after 100,000 updates", page.rows(), tool.rows(texts[(100000 - 1) % len(texts)]))
    if soak["stack"][0] != soak["stack"][1] or not soak["same_module"]:
        failures.append(f"100,000 updates moved the module's stack pointer from {soak['stack'][0]} "
                        f"to {soak['stack'][1]} (same instance: {soak['same_module']})")
    if soak["memory"][0] != soak["memory"][1]:
        failures.append(f"100,000 updates grew the module's memory from {soak['memory'][0]} to "
                        f"{soak['memory'][1]} bytes")
    print(f"100,000 updates: stack pointer {soak['stack'][0]} before and {soak['stack'][1]} after, "
          f"memory {soak['memory'][0]} and {soak['memory'][1]} bytes")
    took("100,000 updates")

    # 50 pastes of 100,000-digit numbers, each one right.
    digits = ["0." + str(k) * 99998 for k in range(1, 6)]
    wanted = {text: tool.rows(text) for text in digits}
    page.script("document.getElementById('number').focus()")
    for paste in range(50):
        text = digits[paste % len(digits)]
        page.update("")
        page.insert(text)
        page.wait_shown()
        expect(f"paste {paste + 1} of a 100,000-digit number", page.rows(), wanted[text])
    took("50 pastes")

    # Texts too long for one argument: the reason in every row, and the next short text right.
    for megabytes in (2, 6):
        message = TOO_LONG.format(f"{megabytes << 20:,}")
        expect(f"a {megabytes} MB text", page.update("1", megabytes << 20),
               {size: [message, None] for size in SIZES})
        expect(f"0.1 after a {megabytes} MB text", page.update("0.1"), tool.rows("0.1"))
    expect("131,071 bytes", page.update("1", 131071), tool.rows("1" * 131071))
    # 65,536 two-byte characters: 131,072 bytes in UTF-8.
    expect("65,536 two-byte characters", page.update("\u00e9", 65536),
           {size: [TOO_LONG.format("131,072"), None] for size in SIZES})
    took("texts too long")

    # A run that traps: the module's stack taken away, so that its next run writes out of bounds.
    page.update("0.3")
    page.script("fpstored.module().stackRestore(64)")
    trapped = page.update("0.1")
    if not trapped["f"][0].startswith("The module stopped on this text") or trapped["f"][1] is not None:
        failures.append(f"a run that traps shows {trapped['f']} in the f row")
    expect("the rows after f trapped", {size: trapped[size] for size in ("d", "ld")},
           {size: ["Not run: the module stopped at f.", None] for size in ("d", "ld")})
    page.wait_ready()
    expect("0.1 again, on the new module", page.rows(), trapped)  # not run again by itself
    expect("0.2 on the new module", page.update("0.2"), tool.rows("0.2"))
    took("a trap")

    # Each output is named by its size.
    for size in SIZES:
        label = page.driver.accessible_name(size)
        if NAMES[size] not in label or (size != "ld" and "long" in label):
            failures.append(f"the {size} row's accessible name is {label!r}")

    # The fragment keeps pace with fast typing without being written for every key, and holds
    # the last text after the last key.
    page.update("")
    page.script("""
        window.replaced = 0;
        const replace = history.replaceState.bind(history);
        history.replaceState = (...args) => { window.replaced++; replace(...args); };""")
    typing = time.monotonic()
    text = "0." + "123456789" * 10
    page.type(text)
    typed = time.monotonic() - typing
    rows, fragment = page.rows_and_fragment(text)
    replaced = page.script("return window.replaced")
    if fragment != text:
        failures.append(f"after fast typing the fragment holds {fragment!r}")
    if replaced > typed / 0.4 + 2:
        failures.append(f"{len(text)} keys in {typed:.2f} s wrote the fragment {replaced} times")
    print(f"{len(text)} keys typed in {typed:.2f} s: the fragment written {replaced} times")

    # Copy, by mouse and by keyboard, and a copy that fails.
    page.update("0.1")
    expect("the d row's Copy after a click",
           page.copy("d", lambda: page.driver.click('button[data-row="d"]')), "Copied")
    page.script("document.getElementById('number').focus()")
    page.driver.keys("tab")
    expect("Tab from the box", page.script("return document.activeElement.dataset.row"), "f")
    expect("Enter on the f row's Copy", page.copy("f", lambda: page.driver.keys("enter")), "Copied")
    page.script("""
        navigator.clipboard.writeText = () => Promise.reject(new Error('denied'));
        document.execCommand = () => false;""")
    expect("the ld row's Copy after a copy that failed",
           page.copy("ld", lambda: page.driver.click('button[data-row="ld"]')), "Not copied")
    took("names, fragment, copy")

    # Without WebAssembly: the message where the rows are.
    without = start(webassembly=False)
    try:
        bare = Page(without, page.url)
        bare.open("#0.1", ready="no-module")
        shown = bare.script("""return [document.getElementById('rows').hidden,
                                       document.getElementById('loading').textContent]""")
        if not shown[0] or "WebAssembly" not in shown[1]:
            failures.append(f"without WebAssembly the page shows {shown}")
    finally:
        without.quit()

    # Without JavaScript: the noscript text, and nothing that needs a script.
    without = start(javascript=False)
    try:
        without.open(page.url)
        shown = without.script("return document.body.innerText")
        if "JavaScript" not in shown or "Copy" in shown or "Number" in shown:
            failures.append(f"without JavaScript the page shows {shown!r}")
    finally:
        without.quit()
    took("without WebAssembly, without JavaScript")


# Run in the page: what each size's inspector shows, by the names write_inspections gives, with
# its bits as shown (data-bit and text of each button, in the order they stand).
INSPECTED = """
const got = {};
for (const size of ['f', 'd', 'ld']) {
    const data = (part, name) => document.getElementById(`${size}-${part}`).getAttribute(`data-${name}`);
    const buttons = [...document.getElementById(`${size}-bits`).querySelectorAll('button')];
    got[size] = {
        length: data('read', 'length'), class: data('class', 'class'), sign: data('class', 'sign'),
        report: data('report', 'report'), exact: data('exact', 'value'),
        hex: document.getElementById(`${size}-hex`).textContent, bytes: data('bytes', 'hex'),
        error: data('error', 'value'), ulps: data('error', 'ulps'), prev: data('prev', 'value'),
        next: data('next', 'value'), low: data('interval', 'low'), high: data('interval', 'high'),
        low_closed: data('interval', 'low-closed'), high_closed: data('interval', 'high-closed'),
        order: buttons.map((b) => Number(b.dataset.bit)), bits: buttons.map((b) => b.textContent).join(''),
    };
}
return [got, document.getElementById('number').value];
"""

BITS = {"f": 32, "d": 64, "ld": 128}

# Run in the page: a bit's button of a size clicked, as a script would; the box's text before.
FLIP = """
const [size, bit] = arguments;
const before = document.getElementById('number').value;
document.querySelector(`#${size}-bits button[data-bit="${bit}"]`).click();
return before;
"""


def short(value):
    value = str(value)
    return value if len(value) <= 90 else f"{value[:60]}…{value[-20:]} ({len(value)} characters)"


def differences(got, want, fields):
    """The fields in which the page's inspector differs from the reference's line."""
    return [f"{name} {short(got[name])!r}, the reference {short(want[name])!r}"
            for name in fields if got[name] != want[name]]


def bit_picture(got, size):
    """What is wrong with the bits as shown: their order (the sign first) and their values."""
    wrong = []
    if got["order"] != list(range(BITS[size] - 1, -1, -1)):
        wrong.append(f"the bits stand in the order {got['order'][:6]}…, not from {BITS[size] - 1} down to 0")
    if got["bytes"] and got["bits"] != bin(int(got["bytes"], 16))[2:].zfill(BITS[size]):
        wrong.append(f"the bits show {short(got['bits'])}, the bytes {got['bytes']}")
    return wrong


def check_inspector(page, command, failures):
    """Every figure of every size's inspector for the reference's table of texts, and walks by
    the step buttons, Alt+Up and Alt+Down in the box, and bit flips."""
    lines = subprocess.run(command, check=True, capture_output=True, text=True).stdout
    table = [json.loads(line) for line in lines.splitlines()]
    if not table:
        fail("no inspections from " + " ".join(command))
    fields = [name for name in table[0] if name not in ("text", "size")]
    wanted = {}  # text -> size -> the reference's line
    for line in table:
        wanted.setdefault(line["text"], {})[line["size"]] = line
    page.open()
    for text, sizes in wanted.items():
        page.update(text)
        got, _ = page.script(INSPECTED)
        for size, want in sizes.items():
            for wrong in differences(got[size], want, fields) + bit_picture(got[size], size):
                failures.append(f"{text!r} {size}: the page shows {wrong}")
    print(f"inspector: {len(wanted)} texts, {len(table)} inspections of the reference checked")

    # The walks, in each size: over the bottom of the range by steps and bit flips, and over its
    # top to infinity. At each landmark the page must show what the reference gives for it.
    def landmark(size, text):
        return wanted[text][size]

    def at(size, want, how, moved=True):
        got, box = page.script(INSPECTED)
        # After a move the box holds the value's exact text, which every size reads in full.
        wrong = differences(got[size], want, [f for f in fields if f not in ("length", "error", "ulps")])
        wrong += bit_picture(got[size], size)
        if moved and got[size]["hex"] != box:
            wrong.append(f"the box holds {box!r}, not the value's hexadecimal form")
        if got[size]["error"] != "0" and want["class"] != "infinity":
            wrong.append(f"an error of {short(got[size]['error'])} for an exact text")
        for other in SIZES:
            if got[other]["length"] != str(len(box)):
                wrong.append(f"the {other} inspector read {got[other]['length']} characters of {box!r}")
        failures.extend(f"{size}, {how}: the page shows {w}" for w in wrong)
        return got[size]

    def box():
        return page.script("return document.getElementById('number').value")

    def click(selector):
        """A click of the driver's that moves the value, once the page has drawn where to."""
        before = box()
        page.driver.click(selector)
        page.wait_shown(changed_from=before)

    def flip(size, bit):
        """A bit flipped by a click in the page, once the page has drawn the new value."""
        page.wait_shown(changed_from=page.script(FLIP, size, bit))
        return page.script(INSPECTED)[0][size]["bytes"]

    extremes = {
        "f": ("0x1p-149", "0x0.fffffep-126", "0x1p-126", "0x1.fffffep127"),
        "d": ("0x1p-1074", "0x0.fffffffffffffp-1022", "0x1p-1022", "0x1.fffffffffffffp1023"),
        "ld": ("0x1p-16494", "0x0.ffffffffffffffffffffffffffffp-16382", "0x1p-16382",
               "0x1.ffffffffffffffffffffffffffffp16383"),
    }
    def flip_fraction(size):
        """Every bit of the fraction above the lowest set, from the lowest up. The first flip is a
        click of the driver's; the others are clicks in the page."""
        fraction_bits = BITS[size] - 1 - {"f": 8, "d": 11, "ld": 15}[size]
        click(f'#{size}-bits button[data-bit="1"]')
        shown = [page.script(INSPECTED)[0][size]["bytes"]]
        shown += [flip(size, bit) for bit in range(2, fraction_bits)]
        encoding = 1
        for bit, bytes_shown in zip(range(1, fraction_bits), shown):
            encoding |= 1 << bit
            if int(bytes_shown, 16) != encoding:
                failures.append(f"{size}: after flipping bit {bit} the bytes are {bytes_shown}, "
                                f"not {encoding:x}")
                break
        flips.append(fraction_bits - 1)

    def alt(key):
        page.script("document.getElementById('number').focus()")
        before = box()
        page.driver.keys(key)
        page.wait_shown(changed_from=before)

    flips = []  # how many bits each size's walk flipped
    for size, (smallest, largest_subnormal, smallest_normal, largest) in extremes.items():
        # Each move, the reference's text for where it lands, and what it was.
        walk = [
            (lambda: page.update(smallest), smallest, "the smallest subnormal, typed"),
            (lambda: click(f"#{size}-down"), "0", "down from the smallest subnormal"),
            (lambda: click(f"#{size}-up"), smallest, "up from zero"),
            (lambda: flip_fraction(size), largest_subnormal, "bit flips up to the largest subnormal"),
            (lambda: alt("alt_up"), smallest_normal, "Alt+Up from the largest subnormal"),
            (lambda: alt("alt_down"), largest_subnormal, "Alt+Down from the smallest normal"),
            (lambda: page.update(largest), largest, "the largest finite value, typed"),
            (lambda: click(f"#{size}-up"), "inf", "up from the largest finite value"),
            (lambda: click(f"#{size}-down"), largest, "down from infinity"),
            (lambda: click(f'#{size}-bits button[data-bit="{BITS[size] - 1}"]'), "-" + largest,
             "the sign bit of the largest flipped"),
        ]
        for move, text, how in walk:
            move()
            at(size, landmark(size, text), how, moved=not how.endswith("typed"))
    print(f"walks in f, d and ld: steps, Alt+Up and Alt+Down, and {sum(flips)} bit flips")


AXE = """
const done = arguments[0];
axe.run(document, {resultTypes: ['violations']}).then(
    (r) => done(r.violations.map((v) => `${v.id}: ${v.help} (${v.nodes.map((n) => n.target).join(', ')})`)),
    (e) => done([`axe-core failed: ${e}`]));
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
                for text in ("0.1", "abc"):
                    shown.open("#" + text)
                    # Every inspector open, as a tap opens it on a narrow screen.
                    driver.script("document.querySelectorAll('details').forEach((d) => { d.open = true; })")
                    driver.script(axe.read_text())
                    for violation in driver.script_async(AXE):
                        failures.append(f"{width} px, {scheme}, {text}: {violation}")
                shown.update("0." + "1234567890" * 12)
                if shown.script("""const box = document.getElementById('number');
                                   return box.scrollWidth > box.clientWidth;"""):
                    failures.append(f"{width} px, {scheme}: the box scrolls sideways, its number cut")
                driver.screenshot(f"{output}-{width}-{scheme}.png")
            finally:
                driver.quit()
    print(f"axe-core and screenshots at 380 and 1280 px, light and dark: {output}-*.png")


def main(argv):
    if "--" not in argv or len(argv) < 5:
        fail("usage: browser_test.py ENGINE PART PAGE OUTPUT [--tools DIR] -- COMMAND...")
    split = argv.index("--")
    options, command = argv[1:split], argv[split + 1:]
    tools = None
    if "--tools" in options:
        at = options.index("--tools")
        tools = options[at + 1]
        del options[at:at + 2]
    engine, part, page_file, output = options
    page_file = pathlib.Path(page_file).resolve()
    if not page_file.is_file():
        fail(f"no page at {page_file}: the build makes it")
    if not command:
        fail("no command after --")

    def start(**settings):
        try:
            return drivers.start(engine, tools=tools, **settings)
        except drivers.Missing as e:
            fail(f"{engine}: {e}")

    failures = []
    if part == "look":  # a browser of its own for each width and scheme
        check_look(page_file.as_uri(), start, tools, output, failures)
    else:
        driver = start()
        try:
            page = Page(driver, page_file.as_uri())
            if part == "sound":
                check_sound(page, Tool(command), start, failures)
            elif part == "inspector":
                check_inspector(page, command, failures)
            else:
                k, n = (int(x) for x in part.split("/"))
                check_table(page, command, k, n, failures)
        finally:
            driver.quit()
    for failure in failures:
        print(failure)
    print(f"{engine}, {part}: {len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
