# SPDX-License-Identifier: MIT
"""One thin driver per browser engine, each giving the page's checks the same few operations:
open a URL, run a script in the page (as WebDriver's execute_script and execute_async_script
do: a function body, its arguments in `arguments`, the async one's callback last), press keys
in the focused element, click, name an element as assistive technology does, take a
screenshot, quit.

- Chromium: Debian's chromium through chromedriver (python3-selenium), headless.
- Firefox: Debian's firefox-esr over WebDriver BiDi, through puppeteer-core in node
  (firefox_driver.js; Debian has no geckodriver), headless.
- WebKit: the MiniBrowser of Debian's libwebkit2gtk-4.1-0 through WebKitWebDriver
  (webkit2gtk-driver), full screen on an Xvfb screen of its own (xvfb) of the page's size.

start() takes the viewport's size, the colour scheme, and whether JavaScript and WebAssembly are
on; each is set when the browser starts, as a user's settings are; resize() changes the size of
the started one, as a window narrowed or widened. A missing browser, driver or tool fails naming
its package.
"""

import json
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile

ENGINES = ("chromium", "firefox", "webkit")


# Run in the page: the element that a selector matches scrolled to the middle of the screen until
# it stays there.
SCROLLED_TO = """
const [selector, done] = arguments;
const element = document.querySelector(selector);
let last = null;
const settle = () => {
    element.scrollIntoView({block: 'center'});
    const top = element.getBoundingClientRect().top;
    if (top === last) {
        done();
    } else {
        last = top;
        requestAnimationFrame(() => requestAnimationFrame(settle));
    }
};
settle();
"""


# Run in the page: done once a frame has been drawn since, as the second animation frame begins.
DRAWN = """
const done = arguments[0];
requestAnimationFrame(() => requestAnimationFrame(() => done(null)));
"""


class Missing(Exception):
    """A browser, driver or tool that is not there; the message names its package."""


def start(engine, width=1280, height=900, scheme="light", javascript=True, webassembly=True,
          tools=None):
    """A started browser of the engine, with one page. tools is the folder of the npm tools
    (puppeteer-core), for Firefox."""
    settings = dict(width=width, height=height, scheme=scheme, javascript=javascript,
                    webassembly=webassembly)
    if engine == "chromium":
        return Chromium(**settings)
    if engine == "firefox":
        return Firefox(tools, **settings)
    if engine == "webkit":
        return WebKit(**settings)
    raise ValueError(f"no engine {engine!r}: one of {', '.join(ENGINES)}")


def selenium():
    try:
        import selenium.webdriver
    except ImportError:
        raise Missing("selenium not found for this python3: install Debian's python3-selenium")
    return selenium.webdriver


def found(program, package, where=None):
    path = where or shutil.which(program)
    if not path or not os.path.exists(path):
        raise Missing(f"{program} not found: install Debian's {package}")
    return path


class Selenium:
    """What chromedriver and WebKitWebDriver share: the WebDriver protocol through selenium."""

    def open(self, url):
        self.browser.get("about:blank")
        self.browser.get(url)

    def script(self, code, *args):
        return self.browser.execute_script(code, *args)

    def script_async(self, code, *args):
        return self.browser.execute_async_script(code, *args)

    def keys(self, *keys):
        from selenium.webdriver.common.keys import Keys
        named = {"backspace": Keys.BACKSPACE, "tab": Keys.TAB, "enter": Keys.ENTER, "left": Keys.ARROW_LEFT,
                 "right": Keys.ARROW_RIGHT, "up": Keys.ARROW_UP, "down": Keys.ARROW_DOWN, "home": Keys.HOME, "end": Keys.END}
        for key in keys:
            focused = self.browser.execute_script("return document.activeElement")
            if key == "select_all":
                focused.send_keys(Keys.CONTROL, "a")  # the modifier is let go at the end
            elif key in ("alt_up", "alt_down"):
                focused.send_keys(Keys.ALT, Keys.ARROW_UP if key == "alt_up" else Keys.ARROW_DOWN)
            else:
                focused.send_keys(named.get(key, key))

    def reload(self):
        """Reloads the page, as its reload button does."""
        self.browser.refresh()

    def click(self, selector):
        # As a person clicks: on what is in sight, once it has stopped moving. The page lays out
        # an inspector off the screen only when it comes near it, a frame after it is scrolled
        # to, and then what is above it may take its real height.
        self.browser.execute_async_script(SCROLLED_TO, selector)
        self.browser.find_element("css selector", selector).click()

    def accessible_name(self, element_id):
        """The name the browser's accessibility tree gives the element (WebDriver's computed
        label)."""
        return self.browser.find_element("id", element_id).accessible_name

    def screenshot(self, path):
        self.browser.save_screenshot(str(path))

    def quit(self):
        self.browser.quit()


class Chromium(Selenium):
    name = "chromium"

    def __init__(self, width, height, scheme, javascript, webassembly):
        webdriver = selenium()
        from selenium.webdriver.chrome.service import Service
        chromium = found("chromium", "chromium", os.environ.get("FPSTORED_CHROMIUM"))
        driver = found("chromedriver", "chromium-driver")
        self.profile = tempfile.TemporaryDirectory()
        options = webdriver.ChromeOptions()
        options.binary_location = chromium
        # No network of any kind: the page needs none, and this machine may have none.
        for flag in ("--headless=new", "--disable-gpu", "--disable-dev-shm-usage", "--no-first-run",
                     "--disable-sync", "--disable-background-networking",
                     "--disable-component-update", f"--window-size={width},{height}",
                     "--user-data-dir=" + self.profile.name):
            options.add_argument(flag)
        if not javascript:
            options.add_argument("--blink-settings=scriptEnabled=false")
        if not webassembly:
            options.add_argument("--js-flags=--jitless")  # V8 without its compilers has no WebAssembly
        if hasattr(os, "geteuid") and os.geteuid() == 0:
            options.add_argument("--no-sandbox")  # Chromium will not start as root with its sandbox
        self.browser = webdriver.Chrome(service=Service(driver), options=options)
        self.browser.set_script_timeout(600)
        # The window's size is the viewport's, as a phone's or a desktop's screen.
        self.browser.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": width, "height": height, "deviceScaleFactor": 1, "mobile": False})
        self.browser.execute_cdp_cmd("Emulation.setEmulatedMedia", {
            "features": [{"name": "prefers-color-scheme", "value": scheme}]})

    def resize(self, width, height):
        self.browser.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": width, "height": height, "deviceScaleFactor": 1, "mobile": False})

    def quit(self):
        super().quit()
        self.profile.cleanup()


class WebKit(Selenium):
    name = "webkit"
    MINIBROWSER = "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser"

    def __init__(self, width, height, scheme, javascript, webassembly):
        webdriver = selenium()
        from selenium.webdriver.webkitgtk.options import Options
        driver = found("WebKitWebDriver", "webkit2gtk-driver")
        minibrowser = found("MiniBrowser", "libwebkit2gtk-4.1-0",
                            os.environ.get("FPSTORED_MINIBROWSER", self.MINIBROWSER))
        found("Xvfb", "xvfb")
        # A screen of the page's size, on which the browser's window is all there is.
        self.xvfb = subprocess.Popen(["Xvfb", "-displayfd", "1", "-nolisten", "tcp",
                                      "-screen", "0", f"{width}x{height}x24"],
                                     stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        display = self.xvfb.stdout.readline().decode().strip()
        if not display:
            raise Missing("Xvfb did not start: install Debian's xvfb")
        options = Options()
        options.binary_location = minibrowser
        options.add_argument("--automation")
        options.add_argument("--full-screen")
        if scheme == "dark":
            options.add_argument("--dark-mode")
        if not javascript:
            options.add_argument("--enable-javascript=false")
        environment = {"DISPLAY": ":" + display}
        if not webassembly:
            environment["JSC_useWasm"] = "false"  # JavaScriptCore's own switch
        saved = {name: os.environ.get(name) for name in environment}
        os.environ.update(environment)  # WebKitWebDriver starts the browser with its environment
        try:
            self.browser = webdriver.WebKitGTK(executable_path=driver, options=options)
        except Exception:
            self.xvfb.kill()
            raise
        finally:
            for name, value in saved.items():
                if value is None:
                    os.environ.pop(name)
                else:
                    os.environ[name] = value
        self.browser.set_script_timeout(600)
        self.browser.set_window_size(width, height)

    def resize(self, width, height):
        # Within the screen of the size it started at: no wider or higher than that.
        self.browser.set_window_size(width, height)

    def screenshot(self, path):
        # WebKitWebDriver (2.50.6) saves the last frame the page drew, not the page as it stands:
        # a script's change that no frame has drawn yet is not on it. The double's code field
        # scrolled to the top of a phone's screen and its focused box let go, a screenshot taken
        # at once showed the page's top with the box still focused in 32 of 900 (17 of 400 on a
        # quiet machine, 15 of 500 beside three other browser tests); taken once a frame had been
        # drawn since (as the second animation frame after the script begins), in none of 900.
        self.browser.execute_async_script(DRAWN)
        super().screenshot(path)

    def quit(self):
        try:
            super().quit()
        finally:
            self.xvfb.kill()
            self.xvfb.wait()


class Firefox:
    """firefox_driver.js, a node process, runs each operation with puppeteer-core over
    WebDriver BiDi: one JSON line in for a call, one out for its result."""
    name = "firefox"

    def __init__(self, tools, width, height, scheme, javascript, webassembly):
        firefox = found("firefox-esr", "firefox-esr", os.environ.get("FPSTORED_FIREFOX"))
        node = found("node", "nodejs")
        if tools is None or not (pathlib.Path(tools) / "node_modules" / "puppeteer-core").is_dir():
            raise Missing(f"puppeteer-core not found in {tools}: the test fixture browser_tools "
                          "installs it from the npm registry")
        settings = dict(firefox=firefox, width=width, height=height, scheme=scheme,
                        javascript=javascript, webassembly=webassembly)
        script = pathlib.Path(__file__).with_name("firefox_driver.js")
        self.process = subprocess.Popen(
            [node, str(script), json.dumps(settings)], stdin=subprocess.PIPE,
            stdout=subprocess.PIPE, text=True, env=dict(os.environ, NODE_PATH=str(
                pathlib.Path(tools) / "node_modules")))
        self.call("started")

    def call(self, op, *args):
        self.process.stdin.write(json.dumps({"op": op, "args": list(args)}) + "\n")
        self.process.stdin.flush()
        line = self.process.stdout.readline()
        if not line:
            raise RuntimeError(f"firefox_driver.js ended during {op} (status {self.process.wait()})")
        reply = json.loads(line)
        if "error" in reply:
            raise RuntimeError(f"firefox {op}: {reply['error']}")
        return reply.get("value")

    def open(self, url):
        self.call("open", url)

    def script(self, code, *args):
        return self.call("script", code, list(args))

    def script_async(self, code, *args):
        return self.call("script_async", code, list(args))

    def keys(self, *keys):
        self.call("keys", list(keys))

    def reload(self):
        self.call("reload")

    def click(self, selector):
        self.call("click", selector)

    def resize(self, width, height):
        self.call("resize", width, height)

    def accessible_name(self, element_id):
        """WebDriver BiDi has no computed label: the name is computed in the page by axe-core,
        which follows the accessible-name rules, from the same markup."""
        return self.call("accessible_name", element_id)

    def screenshot(self, path):
        self.call("screenshot", str(path))

    def quit(self):
        try:
            self.call("quit")
        finally:
            self.process.stdin.close()
            self.process.wait()


if __name__ == "__main__":
    print(__doc__)
    sys.exit(2)
