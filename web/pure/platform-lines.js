// SPDX-License-Identifier: MIT
// What fpstored writes for a text on each platform: the module's own run on the page's platform,
// the page's model (platform-model.js) on every other.
import { platform_named } from './description.js';
import { own_platform } from './figures.js';
import { written } from './platform-model.js';

// Gives (triplet, size) => { status, text, rule, own } for a text, with `digits` after the point in
// each size, and text read as `reading` (reading.js): the module's own rows (own_rows, each { status, text, own: true }) on the page's
// platform, the model on every other, worked out once for each library, format and size that
// platforms share. On the page's platform the module's line takes the rule the model finds for
// it, where the model agrees.
export function lines_on(reading, own_rows, digits) {
    const known = new Map();
    return (triplet, size) => {
        const target = platform_named.target(triplet);
        const key = `${target.library} ${target.sizes[size].format} ${size}`;
        if (!known.has(key)) {
            known.set(key, written(triplet, size, reading.text, digits[size], reading.number));
        }
        const modelled = known.get(key);
        if (triplet !== own_platform) {
            return modelled;
        }
        const own = own_rows[size];
        return modelled.text === own.text && modelled.rule !== undefined ? { ...own, rule: modelled.rule } : own;
    };
}
