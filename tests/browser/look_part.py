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
const late = new Promise((resolve) => setTimeout(() => resolve('no toggle event came within 5 s'), 5000));
Promise.race([Promise.all(toggled).then(frame).then(frame).then(() => null), late]).then(done);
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
                    late = driver.script_async(OPEN_ALL)
                    if late is not None:
                        failures.append(f"{width} px, {scheme}, {text}: {late}")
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
