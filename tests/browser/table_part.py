# SPDX-License-Identifier: MIT
"""The parts `K/N`: every Nth text of the display table from the Kth, typed into the box key by
key; the page's rows must show what the tool writes for it, with its exit status, and the
fragment must hold it. The first part also opens the page with the number in its fragment."""

import urllib.parse

from page import SIZES, reference_lines


def check_table(page, command, part, parts, failures):
    """The display table typed into the box, a part of it."""
    table = reference_lines(command)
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
