// SPDX-License-Identifier: MIT
// Makes the page one file: web/fpstored.html with every part it links put in the place where it
// links it, so that it works opened from a file, with no network: its style sheets, and one script
// of the built module (an ES module) and the page's own modules, bundled from their entry
// (page/main.js) by esbuild. The entry imports the module's factory as 'fpstored-module', and the
// script is one function: the page defines no global, the module's factory included. The page's
// policy (a Content-Security-Policy <meta>) lets in nothing but these parts, each allowed by its
// hash, and the module's WebAssembly; no request leaves it.
// Usage: node one-file.js TOOLS MODULE OUTPUT
//   TOOLS  the folder where esbuild is installed (package.json beside this file pins it)
//   MODULE the built module, an ES module whose default export is its factory
//   OUTPUT the page to write
import { createHash } from 'node:crypto';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const [tools, module_file, output] = process.argv.slice(2);
if (output === undefined) {
    console.error('usage: node one-file.js TOOLS MODULE OUTPUT');
    process.exit(1);
}
const web = join(dirname(fileURLToPath(import.meta.url)), '..', '..', 'web');
const esbuild = createRequire(join(tools, 'package.json'))('esbuild');

// The built module's text as emscripten wrote it, without its one export, and the name of the
// factory that export gives.
function built_module() {
    const text = readFileSync(module_file, 'utf8');
    const found = /\nexport default (\w+);\s*$/.exec(text);
    if (found === null) {
        throw new Error(`${module_file} does not end by exporting its factory`);
    }
    return { text: text.slice(0, found.index + 1), factory: found[1] };
}

// The page's script from its entry: one function, the module's text as it is (esbuild would print
// it anew, some 37 KB longer) and after it the page's modules as one, where 'fpstored-module' is
// the factory that the module's text defines in that function.
function bundle(entry) {
    const module = built_module();
    const folder = mkdtempSync(join(tmpdir(), 'fpstored-page-'));
    try {
        const factory = join(folder, 'factory.js');
        writeFileSync(factory, `export default ${module.factory};\n`);
        const built = esbuild.buildSync({
            entryPoints: [join(web, entry)], bundle: true, format: 'iife', write: false,
            alias: { 'fpstored-module': factory },
            target: 'es2022', charset: 'utf8', legalComments: 'none', logLevel: 'warning', minifyWhitespace: true,
        });
        return `(() => {\n${module.text}${built.outputFiles[0].text}})();\n`;
    } finally {
        rmSync(folder, { recursive: true });
    }
}

// What each part the page links is: the element that holds it inline, and its text.
const links = [
    [/<link rel="stylesheet" href="([^"]+)">/g, 'style', (file) => readFileSync(join(web, file), 'utf8')],
    [/<script src="([^"]+)"><\/script>/g, 'script', bundle],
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
