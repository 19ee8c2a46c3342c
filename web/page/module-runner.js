// SPDX-License-Identifier: MIT
// The fpstored program (module.js, built from the same sources as the command) as the page runs
// it: one instance at a time, started by the module's factory, in one of four states, each with
// what it holds:
// - loading: an instance is starting, and the rows wait for it;
// - ready: `tool` is the instance, and the rows follow the box;
// - stopped: a run of `text` stopped the last instance; a new one is starting, the rows say so,
//   and that text is not run again until the box holds another;
// - none: no instance can be had, and `message` says why.
// A run leaves the module as it found it (the generated callMain puts the arguments on the
// module's stack and never takes them off), and a run that traps gives way to a new instance.

// A run that did not end as a run of the command does: what the module threw or aborted with.
export class module_failure extends Error {}

const encoder = new TextEncoder(); // the texts' lengths in UTF-8, as the module holds them

// The bytes of the WebAssembly that a module factory built as one file holds, as a data: URL in
// its own text, or undefined where it holds none. Given them (its setting wasmBinary), the module
// instantiates them as they are; else it first fetches its own data: URL, a request the page's
// policy refuses (connect-src), before it decodes them itself.
export function embedded_wasm(factory) {
    const url = /"data:application\/octet-stream;base64,([A-Za-z0-9+/=]+)"/.exec(String(factory));
    if (url === null) {
        return undefined;
    }
    const text = atob(url[1]);
    const bytes = new Uint8Array(text.length);
    for (let i = 0; i < text.length; i++) {
        bytes[i] = text.charCodeAt(i);
    }
    return bytes;
}

// The runner of the module that create_module (the build's createFpstored) starts, for the
// sizes in their order; entered(state) is called as it enters each state.
export class module_runner {
    constructor(create_module, sizes, entered) {
        this.create_module = create_module;
        this.sizes = sizes;
        this.entered = entered;
        this.now = { name: 'loading' };
        this.streams = { out: [], err: [] }; // what the running program writes
    }

    // The state the module is in.
    state() {
        return this.now;
    }

    // The module's instance when it is ready, or null.
    tool() {
        return this.now.name === 'ready' ? this.now.tool : null;
    }

    // Whether an instance is starting.
    starting() {
        return this.now.name === 'loading' || this.now.name === 'stopped';
    }

    enter(next) {
        this.now = next;
        this.entered(next);
    }

    // One run of the program, as `fpstored TEXT SIZE`: its exit status and what it wrote. The
    // stack is put back as it was before the run, whatever the run did.
    run(text, size) {
        const instance = this.tool();
        this.streams = { out: [], err: [] };
        const stack = instance.stackSave();
        let status;
        try {
            status = instance.callMain([text, size]);
        } catch (e) {
            throw new module_failure(String(e));
        } finally {
            instance.stackRestore(stack);
        }
        // The command's own statuses are 0 and 2 here; any other means a stream of the module
        // failed, and this instance is not to be trusted with the next text.
        const { out, err } = this.streams;
        if (status !== 0 && status !== 2) {
            throw new module_failure(`the run ended with status ${status}: ${err.join(' ')}`);
        }
        return { status, out: out.join('\n'), err: err.join('\n') };
    }

    // What the C library makes of the text (`bytes` long in UTF-8) in each size, for the
    // inspectors: one call of the module's fpstored_inspect a size, with the text in the
    // module's memory for all three. The sizes in `brief` (those whose inspectors are closed) get
    // their value and its neighbours in full only where those are not finite.
    inspect(text, bytes, brief = []) {
        const instance = this.tool();
        const at = instance._malloc(bytes + 1);
        try {
            instance.stringToUTF8(text, at, bytes + 1);
            return this.sizes.map((size, i) => {
                try {
                    return instance.UTF8ToString(instance._fpstored_inspect(at, i, brief.includes(size) ? 1 : 0));
                } catch (e) {
                    throw new module_failure(String(e));
                }
            });
        } finally {
            instance._free(at);
        }
    }

    // The module's facts of a size's format (numeric_limits, sizeof and the digits the command
    // writes), as inspect.cpp writes them.
    limits(size) {
        const instance = this.tool();
        return instance.UTF8ToString(instance._fpstored_limits(this.sizes.indexOf(size)));
    }

    // The hexadecimal text of the value whose encoding in a size is hex (hex digits, the most
    // significant first), as the module's C library writes it.
    from_encoding(hex, size) {
        const instance = this.tool();
        const stack = instance.stackSave();
        try {
            const at = instance.stackAlloc(hex.length + 1);
            instance.stringToUTF8(hex, at, hex.length + 1);
            return instance.UTF8ToString(instance._fpstored_from_encoding(at, this.sizes.indexOf(size)));
        } finally {
            instance.stackRestore(stack);
        }
    }

    // The encoding (hex digits, the most significant first) of what the module computes for
    // the operation (its index) on the three texts in a size under the mode (its index), as
    // inspect.cpp's fpstored_arithmetic does it, with the texts in the module's memory.
    arithmetic(texts, operation, mode, size) {
        const instance = this.tool();
        const lengths = texts.map((text) => encoder.encode(text).length + 1);
        const at = instance._malloc(lengths.reduce((a, b) => a + b, 0));
        try {
            const places = [];
            let place = at;
            texts.forEach((text, i) => {
                instance.stringToUTF8(text, place, lengths[i]);
                places.push(place);
                place += lengths[i];
            });
            try {
                return instance.UTF8ToString(instance._fpstored_arithmetic(...places, operation, mode,
                    this.sizes.indexOf(size)));
            } catch (e) {
                throw new module_failure(String(e));
            }
        } finally {
            instance._free(at);
        }
    }

    // Starts an instance, after one that stopped on stopped_text (null as the page loads);
    // started(stopped_text) is called once it is ready.
    start(stopped_text, started) {
        this.enter(stopped_text === null ? { name: 'loading' } : { name: 'stopped', text: stopped_text });
        if (typeof WebAssembly !== 'object') {
            this.enter({ name: 'none', message: 'This browser runs no WebAssembly (it may be switched off), which the page needs.' });
            return;
        }
        let starting;
        try {
            starting = this.create_module({
                print: (line) => this.streams.out.push(line),
                printErr: (line) => this.streams.err.push(line),
            });
        } catch (e) {
            this.enter({ name: 'none', message: `The module could not be loaded: ${e}` });
            return;
        }
        starting.then((instance) => {
            this.enter({ name: 'ready', tool: instance });
            started(stopped_text);
        }, (error) => {
            this.enter({ name: 'none', message: `The module could not be loaded: ${error}` });
        });
    }
}
