// SPDX-License-Identifier: MIT
// eslint's flat configuration for the project's JavaScript: the page's modules, their tests and
// the build's scripts. .ci/run installs eslint and these packages (tests/lint/package.json, with
// cmake/npm-tools.cmake) into a folder of its own, FPSTORED_LINT_TOOLS (build-lint by default),
// from which they are taken here.
import { createRequire } from 'node:module';
import { join, resolve } from 'node:path';

const tools = resolve(process.env.FPSTORED_LINT_TOOLS ?? 'build-lint');
const required = createRequire(join(tools, 'package.json'));
const js = required('@eslint/js');
const globals = required('globals');

const style = {
    'no-unused-vars': ['error', { args: 'after-used', caughtErrors: 'none' }],
    eqeqeq: 'error',
    'no-var': 'error',
    'prefer-const': 'error',
    'no-shadow': 'error',
    'no-implicit-globals': 'error',
    'max-len': ['error', { code: 150, ignoreRegExpLiterals: true, ignoreStrings: true, ignoreTemplateLiterals: true }],
};

export default [
    { ignores: ['build*/**', '**/node_modules/**'] },
    js.configs.recommended,
    { rules: style, languageOptions: { ecmaVersion: 'latest', sourceType: 'module' } },
    // The pure layer names no global of a page or of node, and imports no renderer.
    {
        files: ['web/pure/**/*.js'],
        languageOptions: { globals: {} },
        rules: { 'no-restricted-imports': ['error', { patterns: [{ group: ['../page/*', 'node:*'],
            message: 'the pure layer imports only the pure layer and the JSON descriptions' }] }] },
    },
    { files: ['web/page/**/*.js'], languageOptions: { globals: globals.browser } },
    // The page's files and functions stay small enough to read whole.
    {
        files: ['web/**/*.js'],
        rules: { 'max-lines': ['error', 400], 'max-lines-per-function': ['error', { max: 60, skipBlankLines: true, skipComments: true }] },
    },
    { files: ['cmake/page/**/*.js', 'tests/**/*.js', 'eslint.config.mjs'], languageOptions: { globals: globals.node } },
    // The browser test's driver of Firefox and node's launcher of the command are CommonJS scripts.
    {
        files: ['tests/browser/firefox_driver.js', 'tests/npm_engines.js', 'cmake/emscripten/node-launcher.js'],
        languageOptions: { sourceType: 'commonjs', globals: globals.node },
    },
];
