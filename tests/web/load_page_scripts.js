// SPDX-License-Identifier: MIT
// The page's scripts that touch no page (its arithmetic), loaded into one context under node as
// the page loads them: each a classic script whose top-level names the next ones see. Each is a
// file of web/, but platforms.js, the page's copy of the platforms' description, which the build
// writes (FPSTORED_PLATFORMS_JS names it).
'use strict';
const fs = require('fs');
const path = require('path');
const vm = require('vm');

const web = path.join(__dirname, '..', '..', 'web');

function file_of(script) {
    if (script !== 'platforms.js') {
        return path.join(web, script);
    }
    if (!process.env.FPSTORED_PLATFORMS_JS) {
        throw new Error('FPSTORED_PLATFORMS_JS must name the built platforms.js');
    }
    return process.env.FPSTORED_PLATFORMS_JS;
}

// The names the scripts define, from a context in which the scripts ran in their order, with
// globals (what a browser would give them) in it. Top-level const names live in the context's own
// scope, so each is asked for by name.
function load(scripts, names, globals = {}) {
    const context = vm.createContext({ ...globals });
    for (const script of scripts) {
        vm.runInContext(fs.readFileSync(file_of(script), 'utf8'), context, { filename: script });
    }
    return Object.fromEntries(names.map((name) => [name, vm.runInContext(name, context)]));
}

module.exports = { load };
