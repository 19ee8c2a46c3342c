# SPDX-License-Identifier: MIT
"""The part `sound`: no row ever shows what is not the text's, however the page is used, and the
page's use. Each scenario is a row of SCENARIOS, a name and what it checks; one loop runs them in
order on one page (a browser without WebAssembly or JavaScript is one of its own), and a check
that fails says its scenario's name.

A scenario's checks are (what, shown, wanted): what the page shows, and what it should show, or
a test of it (an Expect). The command the page is built from (fpstored.js under node) says what
each row should show.
"""

import time

from page import NAMES, SIZES, Page, short
from platform_facts import LONGEST_ARGUMENT

# Run in the page: COUNT of N updates of the box through its input event, from the FROMth,
# alternating between the texts, in slices that let the page breathe; how many times the module
# had been started (the page's fpstored-ready marks) before the first and after the last.
SOAK = """
const [texts, from, count, done] = arguments;
const box = document.getElementById('number');
const starts = () => performance.getEntriesByName('fpstored-ready').length;
if (from === 0) {
    window.soaked = {starts: starts()};
}
let i = from;
const end = from + count;
(function slice() {
    for (let k = 0; k < 1000 && i < end; k++, i++) {
        box.value = texts[i % texts.length];
        box.dispatchEvent(new Event('input'));
    }
    if (i < end) {
        setTimeout(slice, 0);
    } else {
        done({starts: [soaked.starts, starts()]});
    }
})();
"""


def soak(driver, texts, n, part=10000):
    """n updates of the box in the page, a part at a time, so that no one script runs for long
    on a slow machine; what the last part says of the module."""
    for start in range(0, n, part):
        said = driver.script_async(SOAK, texts, start, min(part, n - start))
    return said


TOO_LONG = ("Not run: the text is {} bytes long, and a command-line argument can be "
            f"{LONGEST_ARGUMENT:,} at most.")


class Expect:
    """What a shown value must pass, where it need not be one value: a test and its words."""

    def __init__(self, test, words):
        self.test = test
        self.words = words

    def __str__(self):
        return self.words


def passes(shown, wanted):
    return wanted.test(shown) if isinstance(wanted, Expect) else shown == wanted


class Run:
    """What the scenarios use: the page, the tool, and a way to start a browser of their own."""

    def __init__(self, page, tool, start):
        self.page = page
        self.tool = tool
        self.start = start


def too_long(size_in_bytes):
    """Every row with the reason why a text of this many bytes is not run."""
    return {size: [TOO_LONG.format(f"{size_in_bytes:,}"), None] for size in SIZES}


def shows(text, times=1, wanted=None):
    """A scenario: text (times over) put in the box as one change; the rows must be wanted, by
    default what the tool writes for it."""
    def checks(run):
        shown = run.page.update(text, times)
        return [("the rows", shown, run.tool.rows(text * times) if wanted is None else wanted)]
    return checks


def long_session(run):
    """100,000 updates: every row right at the end, and no new instance of the module started.
    (The module's stack and memory over such a session are held under node, on the module built
    for node: page_model.module.)"""
    texts = ["0.5", "0.2", "1e-400", "abc"]
    soaked = soak(run.page.driver, texts, 100000)
    run.page.wait_shown()
    print(f"  the module started {soaked['starts'][0]} times before and {soaked['starts'][1]} after")
    last = texts[(100000 - 1) % len(texts)]
    return [("the rows at the end", run.page.rows(), run.tool.rows(last)),
            ("the times the module was started", soaked["starts"][1], soaked["starts"][0])]


def pastes(run):
    """50 pastes of 100,000-digit numbers, each one right."""
    digits = ["0." + str(k) * 99998 for k in range(1, 6)]
    wanted = {text: run.tool.rows(text) for text in digits}
    run.page.script("document.getElementById('number').focus()")
    checks = []
    for paste in range(50):
        text = digits[paste % len(digits)]
        run.page.update("")
        run.page.insert(text)
        run.page.wait_shown()
        checks.append((f"paste {paste + 1}", run.page.rows(), wanted[text]))
    return checks


# Run in the page: the next call of String.prototype.charCodeAt, and that one alone, throws FAULT,
# and the box takes TEXT as one change. The page's run of the module is the first to call it once
# the box changes (the module's glue reads each argument's characters as the run begins): the run
# ends in that error, out of the module's callMain, as a run that traps does (one that traps for
# real, its stack taken away, is held under node on the module built for node).
FAULT = "a fault put in by the test"
FAULT_ONCE = """
const [fault, text] = arguments;
const char_code_at = String.prototype.charCodeAt;
String.prototype.charCodeAt = function () {
    String.prototype.charCodeAt = char_code_at;
    throw new Error(fault);
};
const box = document.getElementById('number');
box.value = text;
box.dispatchEvent(new Event('input'));"""


def trap(run):
    """A run that ends in an error out of the module: the rows say so, a new instance starts,
    asking for nothing the page's policy refuses, and the text is not run again by itself."""
    run.page.update("0.3")
    # Whatever the page's policy refuses as the new instance starts, as it does when the page opens.
    run.page.script("""window.refused = [];
        document.addEventListener('securitypolicyviolation', (event) => window.refused.push(
            `${event.effectiveDirective}: ${event.blockedURI.slice(0, 40)}`));""")
    run.page.script(FAULT_ONCE, FAULT, "0.1")
    run.page.wait_shown("0.1")
    trapped = run.page.rows()
    said = f"The module stopped on this text (Error: {FAULT})"
    stopped = Expect(lambda row: row[0].startswith(said) and row[1] is None,
                     f"a message that begins {said!r}, with no status")
    checks = [("the f row", trapped["f"], stopped),
              ("the rows after f", {size: trapped[size] for size in ("d", "ld")},
               {size: ["Not run: the module stopped at f.", None] for size in ("d", "ld")})]
    run.page.wait_ready()
    checks.append(("what the page's policy refused as the new instance started", run.page.script("return window.refused"), []))
    checks.append(("0.1 again, on the new module", run.page.rows(), trapped))
    checks.append(("0.2 on the new module", run.page.update("0.2"), run.tool.rows("0.2")))
    return checks


def names(run):
    """Each output is named by its size."""
    def named(size):
        return Expect(lambda label: NAMES[size] in label and (size == "ld" or "long" not in label),
                      f"a name with {NAMES[size]!r}")
    return [(f"the {size} row's accessible name", run.page.driver.accessible_name(size), named(size))
            for size in SIZES]


def fragment_pace(run):
    """The fragment keeps pace with fast typing without being written for every key (counted
    over the typing), and holds the last text once the page is done with it."""
    run.page.update("")
    run.page.script("""
        window.replaced = 0;
        const replace = history.replaceState.bind(history);
        history.replaceState = (...args) => { window.replaced++; replace(...args); };""")
    typing = time.monotonic()
    text = "0." + "123456789" * 10
    run.page.type(text)
    typed = time.monotonic() - typing
    _, fragment = run.page.rows_and_fragment(text)
    replaced = run.page.script("return window.replaced")
    print(f"  {len(text)} keys typed in {typed:.2f} s: the fragment written {replaced} times")
    most = typed / 0.4 + 2
    return [("the fragment after the last key", fragment, text),
            (f"the fragment's writes over {len(text)} keys in {typed:.2f} s", replaced,
             Expect(lambda n: n <= most, f"at most {most:.0f}, once every 0.4 s"))]


def reload_after_typing(run):
    """Keys typed just before a reload, within the fragment's interval: the page reloaded holds
    them, in its box and in its link."""
    run.page.open("#4")
    run.page.script("const box = document.getElementById('number'); box.focus(); box.setSelectionRange(1, 1);")
    run.page.driver.keys("56")
    run.page.driver.reload()
    run.page.wait_ready()
    return [("the box after the reload", run.page.wait_shown(), "456"),
            ("the link after the reload", run.page.script("return location.hash"), "#456")]


def said(run):
    """What the page's live region last told assistive technology of a copy."""
    return run.page.script("return document.getElementById('copied').textContent")


def click_copy(run):
    """The d row's Copy clicked, with 0.1 in the box."""
    run.page.update("0.1")
    return [("the d row's Copy after a click",
             run.page.copy("d", lambda: run.page.driver.click('button[data-row="d"]')), "Copied"),
            ("what the page tells assistive technology of the copy", said(run), "Copied the double line.")]


def keyboard_copy(run):
    """Tab from the box reaches the choice of platform over the rows, the next Tab the first Copy,
    and Enter copies."""
    run.page.script("document.getElementById('number').focus()")
    run.page.driver.keys("tab")
    choice = run.page.script("return document.activeElement.id")
    run.page.driver.keys("tab")
    return [("the focus after Tab from the box", choice, "platform"),
            ("the focus after a second Tab",
             run.page.script("return document.activeElement.dataset.row"), "f"),
            ("the f row's Copy after Enter",
             run.page.copy("f", lambda: run.page.driver.keys("enter")), "Copied"),
            ("what the page tells assistive technology of the copy", said(run), "Copied the float line.")]


def failed_copy(run):
    """A copy that the clipboard and the selection both refuse."""
    run.page.script("""
        navigator.clipboard.writeText = () => Promise.reject(new Error('denied'));
        document.execCommand = () => false;""")
    return [("the ld row's Copy after a click",
             run.page.copy("ld", lambda: run.page.driver.click('button[data-row="ld"]')),
             "Not copied"),
            ("what the page tells assistive technology of the copy", said(run), "Not copied: the long double line.")]


def without_webassembly(run):
    """The message where the rows are."""
    browser = run.start(webassembly=False)
    try:
        bare = Page(browser, run.page.url)
        bare.open("#0.1", ready="no-module")
        hidden, message = bare.script("""return [document.getElementById('rows').hidden,
                                                 document.getElementById('loading').textContent]""")
    finally:
        browser.quit()
    return [("the rows hidden", hidden, True),
            ("the message", message, Expect(lambda m: "WebAssembly" in m, "a word on WebAssembly"))]


def without_javascript(run):
    """The noscript text, and nothing that needs a script."""
    browser = run.start(javascript=False)
    try:
        browser.open(run.page.url)
        shown = browser.script("return document.body.innerText")
    finally:
        browser.quit()
    return [("the page's text", shown,
             Expect(lambda t: "JavaScript" in t and "Copy" not in t and "Number" not in t,
                    "a word on JavaScript, and no Copy or Number"))]


# The scenarios, in the order they run on one page.
SCENARIOS = [
    ("a long session of 100,000 updates", long_session),
    ("50 pastes of a 100,000-digit number", pastes),
    # Texts too long for one argument: the reason in every row, and the next short text right.
    ("a 2 MB text", shows("1", 2 << 20, too_long(2 << 20))),
    ("0.1 after a 2 MB text", shows("0.1")),
    ("a 6 MB text", shows("1", 6 << 20, too_long(6 << 20))),
    ("0.1 after a 6 MB text", shows("0.1")),
    (f"{LONGEST_ARGUMENT:,} bytes", shows("1", LONGEST_ARGUMENT)),
    (f"{(LONGEST_ARGUMENT + 1) // 2:,} two-byte characters, {LONGEST_ARGUMENT + 1:,} bytes in UTF-8",
     shows("\u00e9", (LONGEST_ARGUMENT + 1) // 2, too_long(LONGEST_ARGUMENT + 1))),
    ("a run that stops with an error", trap),
    ("the rows' names", names),
    ("the fragment's pace", fragment_pace),
    ("a reload at once after typing", reload_after_typing),
    ("Copy by a click", click_copy),
    ("Copy by the keyboard", keyboard_copy),
    ("a copy that fails", failed_copy),
    ("a browser without WebAssembly", without_webassembly),
    ("a browser without JavaScript", without_javascript),
]


def check_sound(page, tool, start, failures):
    """Every scenario of the table in turn, each failed check under its scenario's name."""
    page.open()
    run = Run(page, tool, start)
    for name, scenario in SCENARIOS:
        began = time.monotonic()
        for what, shown, wanted in scenario(run):
            if not passes(shown, wanted):
                failures.append(f"{name}: {what}: {difference(shown, wanted)}")
        print(f"  {name}: {time.monotonic() - began:.1f} s")


def difference(shown, wanted):
    """What the page shows against what it should, row by row for the rows, long values by
    their ends."""
    if isinstance(wanted, Expect):
        return f"the page shows {short(repr(shown))}, where it should show {wanted}"
    if isinstance(shown, dict) and isinstance(wanted, dict) and shown.keys() == wanted.keys():
        return "; ".join(f"the {key} row shows {short(repr(shown[key]))}, where it should show "
                         f"{short(repr(wanted[key]))}" for key in wanted if shown[key] != wanted[key])
    return f"the page shows {short(repr(shown))}, where it should show {short(repr(wanted))}"
