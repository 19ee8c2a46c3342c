#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Drives fpstored.html in a browser engine as a user would, and checks that no row ever shows
a value that is not the text's.

Usage: browser_test.py ENGINE PART PAGE OUTPUT [--tools DIR] -- COMMAND...

ENGINE is chromium, firefox or webkit (drivers.py starts it). PAGE is the built fpstored.html,
opened as a file. OUTPUT is where screenshots go: OUTPUT-WIDTH-SCHEME.png. DIR holds the npm
tools (puppeteer-core for Firefox, axe-core). PART is one of these, each in a module of its own:

- K/N (table_part.py): COMMAND writes the display table's lines for the page's target
  (display_table_lines TARGET). Every Nth text from the Kth is typed into the box key by key,
  and the page's rows must show what the tool writes for it, with its exit status, and the
  fragment must hold it. The first part also opens the page with the number in its fragment.
- sound (sound_part.py): COMMAND is the command the page is built from (fpstored.js under node),
  which says what each row must show. A long session (100,000 updates), 50 pastes of 100,000
  digits, texts too long for a command-line argument, a run that ends in an error out of the
  module, a browser without WebAssembly and one without JavaScript; the names of the rows for
  assistive technology, the pace of the fragment, the copy and the keyboard.
- inspector (inspector_part.py): COMMAND writes what each size's inspector must show for a table
  of texts (write_inspections TARGET), which the page must show for each; then walks in each
  size by the step buttons, Alt+Up and Alt+Down in the box, and bit flips, from the smallest
  subnormal over the smallest normal and from the largest finite value to infinity.
- look (look_part.py): at 380 and 1280 px wide, light and dark, with the inspectors open,
  axe-core finds no violation with a value shown and with an error shown, the box does not
  scroll sideways, and a screenshot is saved.

- plain (plain_part.py): a table of checks, each a text, a width, and what must or must not be
  on screen: the verdict under the box, the shortest text beside each row, the C library's rule
  in words, an inspector with nothing read, the width used, and the keyboard; and that the page
  defines no global of its own.
- arithmetic (arithmetic_part.py): the section of arithmetic, opened by its link: each platform's
  result in each size as the test program measured it there, with its reason in words; the page's
  own platform's row, computed by its module, against the page's model; the figures above the
  table; an operand refused; the link; and the selects by keyboard.

page.py holds what they share: the page in a started browser, whose every wait is on the page's
own word, and the tool run as a process. Every part reads the page through its elements and
its words on them alone; the model of the page's platform against its module is held under node
(tests/web/check_module.js).
"""

import pathlib
import sys

import drivers
from arithmetic_part import check_arithmetic
from inspector_part import check_inspector
from look_part import check_look
from page import Page, Tool, fail
from plain_part import check_plain
from sound_part import check_sound
from table_part import check_table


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
    elif part == "plain":  # a browser of its own for each width
        check_plain(start, page_file.as_uri(), failures)
    else:
        driver = start()
        try:
            page = Page(driver, page_file.as_uri())
            if part == "sound":
                check_sound(page, Tool(command), start, failures)
            elif part == "inspector":
                check_inspector(page, command, failures)
            elif part == "arithmetic":
                check_arithmetic(page, failures)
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
