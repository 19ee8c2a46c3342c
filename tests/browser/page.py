# SPDX-License-Identifier: MIT
"""What every part of the browser test shares: the page in a started browser, with its waits on
the page's own word, and the command the page is built from, run as a process."""

import json
import subprocess
import sys
import time
import urllib.parse

from platform_facts import COMMAND, SIZES

# Each size's C type, by its selector.
NAMES = {size["selector"]: size["type"] for size in COMMAND["sizes"]}


def fail(message):
    print(message)
    sys.exit(1)


class Page:
    """The page in one started browser, through the driver's few operations. Every wait is on the
    page's own word: data-ready for the module, data-shown and data-done for the box's text,
    data-copied for a copy. Only a page that never says it waits out LIMIT. The page is read
    through its elements and these words alone: it publishes nothing else."""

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
        # Each copy's words in an array of its own, which no earlier copy's button writes to.
        self.script("""
            const button = document.querySelector(`button[data-row="${arguments[0]}"]`);
            const said = [];
            window.copy_said = said;
            new MutationObserver(() => said.push(button.textContent))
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


def reference_lines(command):
    """The JSON lines a reference program writes; a program that writes none fails the test."""
    lines = subprocess.run(command, check=True, capture_output=True, text=True).stdout
    table = [json.loads(line) for line in lines.splitlines()]
    if not table:
        fail("no lines from " + " ".join(command))
    return table


# A row of 64 values, two blocks of MXFP8: 500 past E4M3's 448 × 2^0 (clipped by OCP's rule, not by
# the round-up rule's 2^1), 0.1 as a float 0.100000001490116119384765625, and a block whose
# largest, -7, is 448 × 2^-6.
BLOCK_ROW = " ".join(["500", "1", "-3", "0.1"] + ["0.5"] * 28 + ["-7", "2", "0.25"] + ["1"] * 29)


def blocks_link(values, block_format="mxfp8-e4m3", rule="ocp", tensor=False, before=""):
    """A fragment that opens the section of blocks so, after the box's text and platform BEFORE."""
    return f"#{before}&blocks={block_format},{rule},{'tensor' if tensor else ''},{urllib.parse.quote(values, safe='')}"


def short(value):
    value = str(value)
    return value if len(value) <= 90 else f"{value[:60]}…{value[-20:]} ({len(value)} characters)"
