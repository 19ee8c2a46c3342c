// SPDX-License-Identifier: MIT
// The Firefox driver of the browser test (drivers.py): starts Debian's firefox-esr with
// puppeteer-core over WebDriver BiDi, then reads one JSON call a line on standard input,
// {"op": ..., "args": [...]}, and writes one JSON line for each, {"value": ...} or {"error": ...}.
// The settings of drivers.start() come as JSON in the first argument; they are the browser's
// preferences, set as it starts.
// Usage: node firefox_driver.js SETTINGS   (puppeteer-core and axe-core found through NODE_PATH)
'use strict';
const readline = require('readline');
const puppeteer = require('puppeteer-core');

const settings = JSON.parse(process.argv[2]);
const preferences = {
    // 0 dark, 1 light: the colour scheme the page sees.
    'layout.css.prefers-color-scheme.content-override': settings.scheme === 'dark' ? 0 : 1,
    'javascript.enabled': settings.javascript,
    'javascript.options.wasm': settings.webassembly,
};
const keys = { select_all: null, backspace: 'Backspace', tab: 'Tab', enter: 'Enter', left: 'ArrowLeft', right: 'ArrowRight',
    up: 'ArrowUp', down: 'ArrowDown', home: 'Home', end: 'End' };
const with_alt = { alt_up: 'ArrowUp', alt_down: 'ArrowDown' };

// Runs a function body in the page with its arguments, as WebDriver's execute_script does; the
// async form adds a callback that settles it.
function run_body(body, args) {
    return new Function(body).apply(null, args);
}
function run_body_async(body, args) {
    return new Promise((done) => new Function(body).apply(null, [...args, done]));
}

// The driver's operations on the started browser and its page, by the names drivers.py calls.
function operations(browser, page) {
    return {
        started: async () => null,
        open: async (url) => {
            await page.goto('about:blank');
            await page.goto(url, { waitUntil: 'load' });
            return null;
        },
        reload: async () => {
            await page.reload({ waitUntil: 'load' });
            return null;
        },
        script: (body, args) => page.evaluate(run_body, body, args),
        script_async: (body, args) => page.evaluate(run_body_async, body, args),
        keys: async (list) => {
            for (const key of list) {
                if (key === 'select_all') {
                    await page.keyboard.down('Control');
                    await page.keyboard.press('a');
                    await page.keyboard.up('Control');
                } else if (key in with_alt) {
                    await page.keyboard.down('Alt');
                    await page.keyboard.press(with_alt[key]);
                    await page.keyboard.up('Alt');
                } else if (key in keys) {
                    await page.keyboard.press(keys[key]);
                } else {
                    await page.keyboard.type(key);
                }
            }
            return null;
        },
        click: async (selector) => {
            await page.click(selector);
            return null;
        },
        resize: async (width, height) => {
            await page.setViewport({ width, height });
            return null;
        },
        accessible_name: async (id) => {
            // These functions run in the page, where axe-core and the document are.
            /* global axe, document */
            if (!(await page.evaluate(() => typeof axe === 'object'))) {
                await page.evaluate(require('axe-core').source);
            }
            return page.evaluate((element_id) => {
                axe.setup(document);
                try {
                    return axe.commons.text.accessibleText(document.getElementById(element_id));
                } finally {
                    axe.teardown();
                }
            }, id);
        },
        screenshot: async (path) => {
            await page.screenshot({ path });
            return null;
        },
        quit: async () => {
            await browser.close();
            return null;
        },
    };
}

async function main() {
    const browser = await puppeteer.launch({
        browser: 'firefox',
        executablePath: settings.firefox,
        headless: true,
        extraPrefsFirefox: preferences,
        protocolTimeout: 600000,
    });
    const page = await browser.newPage();
    await page.setViewport({ width: settings.width, height: settings.height });
    page.setDefaultTimeout(600000);

    const ops = operations(browser, page);

    const lines = readline.createInterface({ input: process.stdin });
    for await (const line of lines) {
        const { op, args } = JSON.parse(line);
        let reply;
        try {
            reply = { value: await ops[op](...args) };
        } catch (e) {
            reply = { error: String(e && e.stack ? e.stack : e) };
        }
        process.stdout.write(JSON.stringify(reply) + '\n');
        if (op === 'quit') {
            break;
        }
    }
}

main().catch((e) => {
    process.stdout.write(JSON.stringify({ error: String(e && e.stack ? e.stack : e) }) + '\n');
    process.exit(1);
});
