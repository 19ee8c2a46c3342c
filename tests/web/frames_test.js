// SPDX-License-Identifier: MIT
// Work that follows the box at most once a frame, under node's own test runner, with the
// browser's frames played by hand: each test asks for work between frames and checks what was
// done, when, and for which change.
import test from 'node:test';
import assert from 'node:assert';
import { once_a_frame } from '../../web/pure/frames.js';

// A page's frames: requestAnimationFrame queues a callback for the next frame, and draw() runs
// the ones queued before it, as a browser does before it draws.
function frames() {
    let queued = [];
    return {
        requestAnimationFrame(callback) {
            queued.push(callback);
            return queued.length;
        },
        draw() {
            const now = queued;
            queued = [];
            now.forEach((callback) => callback());
        },
        asked: () => queued.length,
    };
}

// once_a_frame over a box whose changes are numbered: done lists the change each work saw, and
// shown the changes the page said it had caught up with after a frame's work.
function fixture() {
    const page = frames();
    const state = { change: 0, done: [], shown: [] };
    const work = once_a_frame(() => state.done.push(state.change), () => state.shown.push(state.change),
        page.requestAnimationFrame);
    const change = () => {
        state.change += 1;
        work.ask();
    };
    return { page, state, work, change };
}

test('a lone change is done at once, before its frame', () => {
    const { page, state, work, change } = fixture();
    change();
    assert.deepStrictEqual(state.done, [1]);
    assert.strictEqual(work.waiting(), false);
    page.draw();
    page.draw();
    assert.deepStrictEqual(state.done, [1], 'the frames after it do nothing more');
    assert.strictEqual(page.asked(), 0, 'and ask for no more frames');
});

test('a burst is done once at once and once at the next frame, for its last change', () => {
    const { page, state, work, change } = fixture();
    change();
    change();
    change();
    assert.deepStrictEqual(state.done, [1]);
    assert.strictEqual(work.waiting(), true, 'the last change waits for the frame');
    page.draw();
    assert.deepStrictEqual(state.done, [1, 3]);
    assert.deepStrictEqual(state.shown, [3]);
    assert.strictEqual(work.waiting(), false);
});

test('a change after a frame that did work waits for the next frame; after a quiet frame it is done at once', () => {
    const { page, state, change } = fixture();
    change();
    change();
    page.draw(); // does change 2
    change();
    assert.deepStrictEqual(state.done, [1, 2], 'change 3 waits: change 2 is not drawn yet when it comes');
    page.draw(); // does change 3
    page.draw(); // quiet
    change();
    assert.deepStrictEqual(state.done, [1, 2, 3, 4]);
});

test('dropped work is not done', () => {
    const { page, state, work, change } = fixture();
    change();
    change();
    work.drop();
    assert.strictEqual(work.waiting(), false);
    page.draw();
    assert.deepStrictEqual(state.done, [1]);
    assert.deepStrictEqual(state.shown, []);
});
