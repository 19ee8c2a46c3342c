// SPDX-License-Identifier: MIT
// The page's modules as a whole, read as text: each import names a file that is there; the
// imports form no circle; every module is reached from the page's entry, so that none is left out
// of the page; and the pure layer (web/pure) imports only itself and the JSON descriptions of
// cmake/, never a renderer of web/page.
import test from 'node:test';
import assert from 'node:assert';
import { existsSync, readdirSync, readFileSync } from 'node:fs';
import { dirname, join, relative, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

const root = resolve(dirname(fileURLToPath(import.meta.url)), '..', '..');
const web = join(root, 'web');
const entry = join(web, 'page', 'main.js');

// Every JavaScript file below a folder.
function scripts(folder) {
    return readdirSync(folder, { withFileTypes: true }).flatMap((item) => {
        const path = join(folder, item.name);
        return item.isDirectory() ? scripts(path) : item.name.endsWith('.js') ? [path] : [];
    });
}

// What a module imports, as its import statements name it, in their order.
function specifiers_of(file) {
    return [...readFileSync(file, 'utf8').matchAll(/^(?:import|export)\s[^;]*?from\s+'([^']+)'/gm)].map(([, name]) => name);
}

// The name by which the page's entry imports the build's module, which the page's build gives it
// (cmake/page/one-file.js): no file of the project.
const built_module = 'fpstored-module';

// The files a module of the page imports, as paths: every one a file of the project, but the
// build's module, which the entry alone imports.
function imports_of(file) {
    return specifiers_of(file).filter((name) => name !== built_module || file !== entry).map((name) => {
        assert.ok(name.startsWith('.'), `${relative(root, file)} imports ${name}, not a file of the project`);
        return resolve(dirname(file), name);
    });
}

// The graph of the modules from the page's entry: each module reached, with what it imports.
function graph(files) {
    const edges = new Map(files.map((file) => [file, imports_of(file)]));
    for (const [file, imported] of edges) {
        for (const name of imported) {
            assert.ok(existsSync(name), `${relative(root, file)} imports ${relative(root, name)}, which is not there`);
        }
    }
    return edges;
}

// A circle of imports, as the files in it, or null: a depth-first walk from each module.
function circle(edges) {
    const state = new Map(); // file -> 'open' while it is walked, 'done' after
    const path = [];
    function walk(file) {
        if (state.get(file) === 'done') {
            return null;
        }
        if (state.get(file) === 'open') {
            return [...path.slice(path.indexOf(file)), file];
        }
        state.set(file, 'open');
        path.push(file);
        for (const next of (edges.get(file) ?? []).filter((name) => name.endsWith('.js'))) {
            const found = walk(next);
            if (found !== null) {
                return found;
            }
        }
        path.pop();
        state.set(file, 'done');
        return null;
    }
    for (const file of edges.keys()) {
        const found = walk(file);
        if (found !== null) {
            return found;
        }
    }
    return null;
}

const files = scripts(web);

test('the page has modules, and its entry among them', () => {
    assert.ok(files.length > 10, `only ${files.length} modules in web/`);
    assert.ok(files.includes(entry));
});

test('the imports form no circle', () => {
    const found = circle(graph(files));
    assert.strictEqual(found, null, found && `a circle: ${found.map((file) => relative(web, file)).join(' → ')}`);
});

test('every module of web/ is reached from the page\'s entry', () => {
    const edges = graph(files);
    const reached = new Set();
    const visit = (file) => {
        if (!reached.has(file)) {
            reached.add(file);
            (edges.get(file) ?? []).forEach(visit);
        }
    };
    visit(entry);
    assert.deepStrictEqual(files.filter((file) => !reached.has(file)).map((file) => relative(web, file)), []);
});

test('the pure layer imports only itself and the descriptions', () => {
    const pure = join(web, 'pure');
    const cmake = join(root, 'cmake');
    const wrong = [];
    for (const file of files.filter((name) => name.startsWith(pure))) {
        for (const name of imports_of(file)) {
            const inside = name.startsWith(pure + '/') && name.endsWith('.js');
            const description = name.startsWith(cmake + '/') && name.endsWith('.json');
            if (!inside && !description) {
                wrong.push(`${relative(web, file)} imports ${relative(root, name)}`);
            }
        }
    }
    assert.deepStrictEqual(wrong, []);
});

test('the node tests import no module of the page but the pure layer\'s', () => {
    const tests = dirname(fileURLToPath(import.meta.url));
    const wrong = [];
    for (const file of scripts(tests)) {
        const imported = specifiers_of(file).filter((name) => name.startsWith('.')).map((name) => resolve(dirname(file), name));
        for (const name of imported.filter((path) => path.startsWith(web + '/'))) {
            if (!name.startsWith(join(web, 'pure') + '/')) {
                wrong.push(`${relative(root, file)} imports ${relative(root, name)}`);
            }
        }
    }
    assert.deepStrictEqual(wrong, []);
});

// The renderers of the page's one state and view draw what the view gives them: none imports
// the model of the platforms or of their arithmetic, the inspection's figures or the view.
test('no renderer imports the model', () => {
    const edges = graph(files);
    const renderers = ['format-rows.js', 'inspector.js', 'platform-table.js', 'verdict-line.js', 'arithmetic.js']
        .map((name) => join(web, 'page', name));
    const model = ['platform-model.js', 'model-facts.js', 'arithmetic.js', 'arithmetic-table.js', 'figures.js', 'view.js',
        'arithmetic-view.js'].map((name) => join(web, 'pure', name));
    const wrong = [];
    for (const renderer of renderers) {
        assert.ok(edges.has(renderer), `${relative(web, renderer)} is not a module of the page`);
        wrong.push(...edges.get(renderer).filter((file) => model.includes(file))
            .map((file) => `${relative(web, renderer)} imports ${relative(web, file)}`));
    }
    assert.deepStrictEqual(wrong, []);
});
