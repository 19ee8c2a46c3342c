// SPDX-License-Identifier: MIT
// The page's scripts that touch no page (its arithmetic), loaded into one context under node as
// the page loads them: each a classic script whose top-level names the next ones see.
'use strict';
const fs = require('fs');
const path = require('path');
const vm = require('vm');

const web = path.join(__dirname, '..', '..', 'web');

// The names the scripts define, from a context in which the scripts ran in their order.
// Top-level const names live in the context's own scope, so each is asked for by name.
function load(scripts, names) {
    const context = vm.createContext({});
    for (const script of scripts) {
        vm.runInContext(fs.readFileSync(path.join(web, script), 'utf8'), context, { filename: script });
    }
    return Object.fromEntries(names.map((name) => [name, vm.runInContext(name, context)]));
}

module.exports = { load };
