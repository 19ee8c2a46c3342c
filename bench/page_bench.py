#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Times the page fpstored.html in each browser engine of the browser test: from opening it (as
a file) to its module ready; a keystroke to the next frame after the three rows, the table of
platforms and the inspectors are drawn, layout included, for 0.1, for a 1,000-digit number and
for 4e-4951, whose long double has 11,500 digits; a paste of 100,000 digits to the next frame drawn; a
paste of 4,096 values into the section of blocks (MXFP8 E4M3, and NVFP4 with its row scale) to
the next frame drawn with both rules worked out and the section's tables in it; and, after
100,000 updates, the times the module was started and the JavaScript heap (where the engine
tells it; the module's own stack and memory over such a session are held under node, by
page_model.module); and the size of the page, one file. Prints the medians with the 10 % and 90 % marks.

Each engine's figures are followed by the same of the floor (bench/floor.html): a page with only
a text box, which writes its text into a paragraph. chromium-phone is Chromium at a phone's pace:
its CPU throttled 4 times (DevTools' Emulation.setCPUThrottlingRate) in a window of 380x800.

Usage: bench/page_bench.py PAGE TOOLS [ROUNDS] [--timing] [ENGINE...]
  PAGE    the wasm build's fpstored.html
  TOOLS   the folder of the browser test's npm tools (build-wasm32-emscripten/browser-tools,
          which the test fixture browser_tools fills)
  --timing  the times alone, without the 100,000 updates
  ENGINE  chromium, chromium-phone, firefox or webkit; all four when none is named
Needs what the browser test needs (tests/browser/drivers.py).
"""

import pathlib
import platform
import statistics
import sys
import time

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "tests" / "browser"))
import drivers  # noqa: E402  (the one place that starts the browsers)
from page import Page, blocks_link  # noqa: E402  (the page with its waits)
from sound_part import soak  # noqa: E402  (the long session)

# Set after the page has loaded: around each keystroke, the time of its keydown (captured before
# the page sees it) and of the frame that draws it, with its layout. The page updates the rows,
# the table and the inspectors in its input handler (in a burst of changes, the last at its next
# animation frame, before this probe's callback of that frame), and this callback lays the page out
# (as the frame then would) and takes the time.
PROBE = """
window.fpstoredBench = {keys: []};
window.addEventListener('keydown', () => { fpstoredBench.down = performance.now(); }, true);
window.addEventListener('input', (event) => {
    const [value, down] = [event.target.value, fpstoredBench.down];
    requestAnimationFrame(() => {
        void document.body.offsetHeight;
        fpstoredBench.keys.push([value, performance.now() - down]);
    });
});
"""

# A paste (the browser's own insertion, with its input event) to the next frame drawn.
PASTE = """
const [text, done] = arguments;
const box = document.getElementById('number');
box.value = '';
box.focus();
const start = performance.now();
document.execCommand('insertText', false, text);
requestAnimationFrame(() => setTimeout(() => done(performance.now() - start), 0));
"""

# A paste of a row into the section of blocks, to the next frame drawn, once the section says it
# has drawn the row (it does at once for one change).
BLOCK_PASTE = """
const [text, done] = arguments;
const values = document.getElementById('block-values');
values.value = '';
values.focus();
const start = performance.now();
document.execCommand('insertText', false, text);
requestAnimationFrame(() => setTimeout(() => done([performance.now() - start,
    document.getElementById('blocks').dataset.shown === text,
    document.querySelectorAll('#block-table td[data-index]').length]), 0));
"""

# 4,096 values of many binades and signs, no two blocks alike.
BLOCK_ROW = " ".join(f"{((k * 7919) % 20011 - 10005) / 997 * 2.0 ** (k % 13 - 6):.7g}" for k in range(4096))


def summary(values):
    values = sorted(values)
    return (f"median {statistics.median(values):7.2f} ms, "
            f"10% {values[len(values) // 10]:7.2f}, 90% {values[len(values) * 9 // 10]:7.2f}")


FLOOR = pathlib.Path(__file__).resolve().parent / "floor.html"
ENGINES = (*drivers.ENGINES[:1], "chromium-phone", *drivers.ENGINES[1:])


def started(engine, tools):
    """The browser of an engine of ENGINES; chromium-phone is Chromium at a phone's size and pace."""
    if engine != "chromium-phone":
        return drivers.start(engine, tools=tools)
    driver = drivers.start("chromium", width=380, height=800, tools=tools)
    driver.browser.execute_cdp_cmd("Emulation.setCPUThrottlingRate", {"rate": 4})
    return driver


# Run in the page: the section of arithmetic drawn with b holding arguments[0].
ARITHMETIC_DRAWN = """
const shown = document.getElementById('arithmetic').dataset.shown;
return shown !== undefined && JSON.parse(shown)[2] === arguments[0];
"""


def keystrokes(page, rounds, name, text, field="number"):
    """The last key of text in the field (the box, or another whose drawing the section of
    arithmetic says), typed and taken back, each to the next frame drawn."""
    driver = page.driver
    if field == "number":
        page.type(text[:-1])
    else:
        page.script("const field = document.getElementById(arguments[0]); field.focus(); field.select();", field)
        driver.keys("backspace", text[:-1])
    page.script("fpstoredBench.keys = []")
    for _ in range(rounds):
        for key, now in ((text[-1], text), ("backspace", text[:-1])):
            driver.keys(key)
            if field == "number":
                page.wait_shown(now)
            else:
                page.wait_until(f"it drew {now!r}", ARITHMETIC_DRAWN, now)
    page.wait_until("the last frame was timed", "return fpstoredBench.keys.length >= arguments[0]",
                    2 * rounds)
    keys = [ms for value, ms in page.script("return fpstoredBench.keys") if value == text]
    print(f"  a keystroke to the next frame with the rows and inspectors drawn, {name} "
          f"({len(keys)} keys): {summary(keys)}")


def bench(engine, url, tools, rounds, floor=False, timing=False):
    """The figures of the page at url; of the floor only its opening and keystrokes; with timing,
    no soak."""
    driver = started(engine, tools)
    try:
        page = Page(driver, url)
        ready = []
        for _ in range(rounds):
            page.open("#0.1")
            ready.append(page.script(
                "return performance.getEntriesByName('fpstored-ready')[0].startTime"))
        print(f"  open to ready ({rounds} loads): {summary(ready)}")
        page.script(PROBE)
        # The last key of each text, typed and taken back: the time of the key that makes the
        # text, to the rows and the inspectors shown for it.
        for name, text in (("0.1", "0.1"), ("a 1,000-digit number", "0." + "1234567890" * 99 + "123456789"),
                           ("4e-4951 (an ld subnormal of 11,500 digits)", "4e-4951")):
            keystrokes(page, rounds, name, text)
        if floor:
            return
        # The same with the section of arithmetic computing 0.1 + 0.2 on every platform, for a
        # key in the box and in its operand b.
        if page.script("return document.getElementById('arithmetic') !== null"):
            page.open("#0.1&op=add&b=0.2")
            page.script(PROBE)
            keystrokes(page, rounds, "0.1, with 0.1 + 0.2 in the section of arithmetic", "0.1")
            keystrokes(page, rounds, "0.2 in the section of arithmetic's b", "0.2", "operand-b")
        pastes = [driver.script_async(PASTE, "0." + str(k % 9 + 1) * 99998) for k in range(rounds)]
        print(f"  a 100,000-digit paste to the next frame ({rounds} pastes): {summary(pastes)}")
        blocks = (("MXFP8 E4M3", blocks_link("")), ("NVFP4 with its row scale", blocks_link("", "nvfp4", "ocp", True)))
        if page.script("return document.getElementById('blocks') === null"):
            blocks = ()  # a page of before the section, timed against this one
            print("  no section of blocks on this page")
        for name, fragment in blocks:
            page.open(fragment)
            timed = [driver.script_async(BLOCK_PASTE, BLOCK_ROW) for _ in range(rounds)]
            if not all(drawn and cells == 4096 for _, drawn, cells in timed):
                print(f"  the section of blocks did not draw the 4,096 values as {name}: {timed[0][1:]}")
            print(f"  a paste of 4,096 values into the section of blocks as {name}, to the next frame "
                  f"({rounds} pastes): {summary([ms for ms, _, _ in timed])}")
        if timing:
            return
        heap = "performance.memory ? performance.memory.usedJSHeapSize : null"
        heap_before = page.script("return " + heap)
        soaked = soak(driver, ["0.5", "0.2", "1e-400", "abc"], 100000)
        heap_after = page.script("return " + heap)
        print(f"  100,000 updates: the module started {soaked['starts'][0]} -> {soaked['starts'][1]} times, JavaScript heap "
              + (f"{heap_before} -> {heap_after} bytes" if heap_before else "not told by this engine"))
    finally:
        driver.quit()


def main(argv):
    if len(argv) < 3:
        print(__doc__)
        return 2
    url = pathlib.Path(argv[1]).resolve().as_uri()
    tools = argv[2]
    rounds = int(argv[3]) if len(argv) > 3 and argv[3].isdigit() else 30
    timing = "--timing" in argv[3:]
    engines = [a for a in argv[3:] if not a.isdigit() and a != "--timing"] or list(ENGINES)
    print(f"the page: {pathlib.Path(argv[1]).stat().st_size:,} bytes")
    print(f"machine: {platform.processor() or platform.machine()}, "
          f"{len(__import__('os').sched_getaffinity(0))} cores, Linux {platform.release()}")
    for engine in engines:
        print(engine)
        began = time.monotonic()
        bench(engine, url, tools, rounds, timing=timing)
        print(f"{engine}, the floor")
        bench(engine, FLOOR.as_uri(), tools, rounds, floor=True)
        print(f"  ({time.monotonic() - began:.0f} s)")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
