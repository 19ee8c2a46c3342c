#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Drives fpstored.html in headless Chromium through chromedriver, as a user at the keyboard.

Usage: browser_test.py PAGE SCREENSHOT PART -- COMMAND...

PAGE is the built fpstored.html, opened as a file. COMMAND writes the display table's lines for
the page's target (display_table_lines TARGET): each row's text is typed into the box key by
key, and the page's rows must show what the tool writes for it, with its exit status. PART, K/N,
types every Nth text from the Kth, so that N tests share the table; the first also opens the page
with the number in its fragment, and saves SCREENSHOT of it.

Needs Debian's chromium, chromium-driver and python3-selenium (for /usr/bin/python3). The
browser is found on PATH, or where FPSTORED_CHROMIUM says.
"""

import json
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile
import urllib.parse

SIZES = ("f", "d", "ld")


def fail(message):
    print(message)
    sys.exit(1)


def start_browser(profile):
    try:
        from selenium import webdriver
        from selenium.webdriver.chrome.service import Service
    except ImportError:
        fail("selenium not found for this python3: install Debian's python3-selenium")
    chromium = os.environ.get("FPSTORED_CHROMIUM") or shutil.which("chromium")
    driver = shutil.which("chromedriver")
    if not chromium:
        fail("chromium not found: install Debian's chromium, or set FPSTORED_CHROMIUM")
    if not driver:
        fail("chromedriver not found: install Debian's chromium-driver")
    options = webdriver.ChromeOptions()
    options.binary_location = chromium
    # No network of any kind: the page needs none, and this machine may have none.
    for flag in ("--headless=new", "--disable-gpu", "--disable-dev-shm-usage", "--no-first-run",
                 "--disable-sync", "--disable-background-networking", "--disable-component-update",
                 "--window-size=720,640", "--user-data-dir=" + profile):
        options.add_argument(flag)
    if hasattr(os, "geteuid") and os.geteuid() == 0:
        options.add_argument("--no-sandbox")  # Chromium will not start as root with its sandbox
    return webdriver.Chrome(service=Service(driver), options=options)


class Page:
    def __init__(self, browser, url):
        self.browser = browser
        self.url = url

    def open(self, fragment=""):
        """Loads the page anew (not a change of fragment) and waits for its module."""
        from selenium.webdriver.support.ui import WebDriverWait
        self.browser.get("about:blank")
        self.browser.get(self.url + fragment)
        WebDriverWait(self.browser, 10).until(
            lambda b: b.execute_script("return document.body.dataset.ready") == "1")

    def script(self, code, *args):
        return self.browser.execute_script(code, *args)

    ROWS = """
        const rows = {};
        for (const size of ['f', 'd', 'ld']) {
            const row = document.getElementById(size);
            rows[size] = [row.textContent, row.getAttribute('data-status')];
        }"""

    def rows(self):
        """Each size's row: its text exactly as shown, and its data-status (None when absent)."""
        return self.script(self.ROWS + "return rows;")

    def rows_and_fragment(self):
        """The rows, and the text the URL fragment holds, in one call."""
        rows, fragment = self.script(self.ROWS + "return [rows, location.hash];")
        return rows, urllib.parse.unquote(fragment.lstrip("#"))

    def type(self, text):
        """Empties the box and types text into it one key at a time (chromedriver presses the
        keys of a run of printable characters one by one). A tab or a line break is given as
        text input: its key would move the focus, or is not one character."""
        from selenium.webdriver.common.keys import Keys
        box = self.browser.find_element("id", "number")
        keys = [Keys.CONTROL, "a", Keys.NULL, Keys.BACKSPACE]  # the box emptied, as a user does
        for c in text + "\0":
            if c.isprintable():
                keys.append(c)
                continue
            if keys:
                box.send_keys(*keys)
                keys = []
            if c != "\0":
                self.browser.execute_cdp_cmd("Input.insertText", {"text": c})


def main(argv):
    if len(argv) < 6 or argv[4] != "--":
        fail("usage: browser_test.py PAGE SCREENSHOT PART -- COMMAND...")
    page_file, screenshot = pathlib.Path(argv[1]).resolve(), argv[2]
    part, parts = (int(n) for n in argv[3].split("/"))
    lines = subprocess.run(argv[5:], check=True, capture_output=True, text=True).stdout
    table = [json.loads(line) for line in lines.splitlines()]
    if not table:
        fail("no rows from " + " ".join(argv[5:]))
    if not page_file.is_file():
        fail(f"no page at {page_file}: the build makes it")
    expected = {}  # text -> size -> (line, status)
    for row in table:
        expected.setdefault(row["text"], {})[row["size"]] = (row["line"], str(row["status"]))

    failures = []

    def check(text, got, sizes):
        for size in sizes:
            line, status = expected[text][size]
            if tuple(got[size]) != (line, status):
                failures.append(f"{text!r} {size}: the page shows {got[size][0]!r} with status "
                                f"{got[size][1]}, the tool writes {line!r} with status {status}")

    with tempfile.TemporaryDirectory() as profile:
        browser = start_browser(profile)
        try:
            page = Page(browser, page_file.as_uri())
            page.open()
            if page.script("return document.activeElement.id") != "number":
                failures.append("the box is not focused when the page opens")
            # Every text of the table, typed; an empty box shows nothing, which the tool's
            # failure for an empty number text is not.
            typed = 0
            for text, sizes in list(expected.items())[part - 1::parts]:
                page.type(text)
                if text == "":
                    if page.rows() != {size: ["", None] for size in SIZES}:
                        failures.append(f"an empty box shows {page.rows()}")
                    continue
                rows, fragment = page.rows_and_fragment()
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
            if part == 1:
                page.open("#0.1")
                browser.save_screenshot(screenshot)
        finally:
            browser.quit()

    for failure in failures:
        print(failure)
    checked = sum(len(sizes) for sizes in list(expected.values())[part - 1::parts])
    print(f"browser, part {part} of {parts}: {typed} texts typed into the page, {checked} of the "
          f"table's {len(table)} rows checked, {len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
