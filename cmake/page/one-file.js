// SPDX-License-Identifier: MIT
// Makes the page one file: web/fpstored.html with every part it links put in the place where it
// links it, so that it works opened from a file, with no network: its style sheets, the built
// module (module.js) and its own modules, bundled from their entry (page/main.js) into one
// script by esbuild. The page's policy (a Content-Security-Policy <meta>) lets in nothing but
// these parts, each allowed by its hash, and the module's WebAssembly; no request leaves it.
// Usage: node one-file.js TOOLS MODULE OUTPUT
//   TOOLS  the folder where esbuild is installed (package.json beside this file pins it)
//   MODULE the built module.js
//   OUTPUT the page to write
import { createHash } from 'node:crypto';
import { readFileSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const [tools, module_file, output] = process.argv.slice(2);
if (output === undefined) {
    console.error('usage: node one-file.js TOOLS MODULE OUTPUT');
    process.exit(1);
}
const web = join(dirname(fileURLToPath(import.meta.url)), '..', '..', 'web');
const esbuild = createRequire(join(tools, 'package.json'))('esbuild');

// The page's own modules as one script, from its entry.
function bundle(entry) {
    const built = esbuild.buildSync({
        entryPoints: [join(web, entry)], bundle: true, format: 'iife', write: false,
        target: 'es2022', charset: 'utf8', legalComments: 'none', logLevel: 'warning',
    });
    return built.outputFiles[0].text;
}

// What each part the page links is: the element that holds it inline, and its text.
const links = [
    [/<link rel="stylesheet" href="([^"]+)">/g, 'style', (file) => readFileSync(join(web, file), 'utf8')],
    [/<script src="([^"]+)"><\/script>/g, 'script',
        (file) => (file === 'module.js' ? readFileSync(module_file, 'utf8') : bundle(file))],
];

const sha256 = (text) => `'sha256-${createHash('sha256').update(text, 'utf8').digest('base64')}'`;
const hashes = { style: [], script: [] };
let page = readFileSync(join(web, 'fpstored.html'), 'utf8');
for (const [pattern, tag, content_of] of links) {
    page = page.replace(pattern, (link, file) => {
        const content = `\n${content_of(file)}`;
        if (content.toLowerCase().includes(`</${tag}`)) {
            throw new Error(`${file} holds </${tag}, which would end its element in the page`);
        }
        hashes[tag].push(sha256(content));
        return `<${tag}>${content}</${tag}>`;
    });
}
if (hashes.style.length === 0 || hashes.script.length === 0) {
    throw new Error('web/fpstored.html links no style sheet or no script');
}

// The policy: nothing from anywhere (no request, no frame, no form), but the page's own inline
// parts and the compiling of its module.
const policy = ["default-src 'none'", `script-src ${hashes.script.join(' ')} 'wasm-unsafe-eval'`,
    `style-src ${hashes.style.join(' ')}`, "base-uri 'none'", "form-action 'none'"].join('; ');
const marker = '<meta charset="utf-8">';
if (!page.includes(marker)) {
    throw new Error(`web/fpstored.html has no ${marker}, after which the policy stands`);
}
page = page.replace(marker, `${marker}\n<meta http-equiv="Content-Security-Policy" content="${policy}">`);
writeFileSync(output, page);
