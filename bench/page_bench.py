#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""Times the page fpstored.html in headless Chromium: from opening it (as a file) to data-ready,
and what one keystroke costs, from its keydown to the three rows updated, for a short number and
a 100-digit one. Prints the medians and the spreads.

Usage: bench/page_bench.py PAGE [ROUNDS]   (PAGE: the wasm build's fpstored.html)
Needs what the browser test needs: Debian's chromium, chromium-driver and python3-selenium.
"""

import pathlib
import statistics
import sys
import tempfile

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "tests"))
import browser_test  # noqa: E402  (the one place that starts the browser)

# Set before the page's own scripts run: when data-ready appears, and, around each keystroke, the
# time of its keydown (captured before the page sees it) and of the end of its input event (the
# page updates the rows in its input handler, synchronously).
PROBE = """
window.fpstoredBench = {ready: null, keys: []};
new MutationObserver(() => {
    if (document.body && document.body.dataset.ready === '1' && fpstoredBench.ready === null) {
        fpstoredBench.ready = performance.now();
    }
}).observe(document, {attributes: true, subtree: true, attributeFilter: ['data-ready']});
window.addEventListener('keydown', () => { fpstoredBench.down = performance.now(); }, true);
window.addEventListener('input', () => {
    fpstoredBench.keys.push(performance.now() - fpstoredBench.down);
});
"""


def summary(values):
    values = sorted(values)
    return (f"median {statistics.median(values):7.2f} ms, "
            f"10% {values[len(values) // 10]:7.2f}, 90% {values[len(values) * 9 // 10]:7.2f}")


def main(argv):
    if len(argv) not in (2, 3):
        print(__doc__)
        return 2
    page_url = pathlib.Path(argv[1]).resolve().as_uri()
    rounds = int(argv[2]) if len(argv) == 3 else 50
    from selenium.webdriver.common.keys import Keys
    with tempfile.TemporaryDirectory() as profile:
        browser = browser_test.start_browser(profile)
        try:
            browser.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": PROBE})
            page = browser_test.Page(browser, page_url)
            ready = []
            for _ in range(rounds):
                page.open("#0.1")
                ready.append(page.script("return fpstoredBench.ready"))
            print(f"open to data-ready ({rounds} loads): {summary(ready)}")
            texts = {"0.1": "0.1", "a 100-digit number": "0." + "1234567890" * 9 + "123456789"}
            for name, text in texts.items():
                page.type(text[:-1])
                page.script("fpstoredBench.keys = []")
                box = browser.find_element("id", "number")
                for _ in range(rounds):
                    box.send_keys(text[-1], Keys.BACKSPACE)
                keys = page.script("return fpstoredBench.keys")
                print(f"one keystroke, {name} ({len(keys)} keys): {summary(keys)}")
        finally:
            browser.quit()
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
