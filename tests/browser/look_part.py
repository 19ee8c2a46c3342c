# SPDX-License-Identifier: MIT
"""The part `look`: at 380 and 1280 px wide, light and dark, with the inspectors open, axe-core
finds no violation with a value shown and with an error shown, the box does not scroll sideways,
and a screenshot is saved."""

import pathlib

from page import Page, fail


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
                for text in ("0.1&on=m68k-linux-gnu", "0.1", "abc"):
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
