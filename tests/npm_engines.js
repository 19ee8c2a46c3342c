// SPDX-License-Identifier: MIT
// Checks an installed package's engines field against a node version, with the check npm itself
// makes before it installs (npm-install-checks, as under engine-strict), from the npm that runs
// here: that npm may not run on the node being checked for.
// Usage: node npm_engines.js NPM_CLI PACKAGE_JSON NODE_VERSION
'use strict';
const fs = require('fs');
const path = require('path');

const [npmCli, packageJson, nodeVersion] = process.argv.slice(2);
if (!nodeVersion) {
    console.error('usage: node npm_engines.js NPM_CLI PACKAGE_JSON NODE_VERSION');
    process.exit(2);
}
const npmRoot = path.dirname(path.dirname(fs.realpathSync(npmCli)));
const { checkEngine } = require(path.join(npmRoot, 'node_modules', 'npm-install-checks'));
const npmVersion = require(path.join(npmRoot, 'package.json')).version;
const pkg = JSON.parse(fs.readFileSync(packageJson, 'utf8'));
try {
    checkEngine(pkg, npmVersion, nodeVersion);
} catch (e) {
    console.error(`${pkg.name}'s engines ${JSON.stringify(pkg.engines)} do not accept node ${nodeVersion}: ` +
                  `npm with engine-strict refuses to install it there (${e.code})`);
    process.exit(1);
}
console.log(`${pkg.name}'s engines ${JSON.stringify(pkg.engines)} accept node ${nodeVersion}`);
