// SPDX-License-Identifier: MIT
// The platforms fpstored is checked on: cmake/platforms.json as it is, the one description that
// the tests' C++ tables are written from too, and its entries looked up by name.
import platforms from '../../cmake/platforms.json' with { type: 'json' };

// An entry of the description by its name (a target by its triplet).
const platform_named = Object.freeze({
    format: (name) => platforms.formats.find((format) => format.name === name),
    rule: (name) => platforms.rules.find((rule) => rule.name === name),
    library: (name) => platforms.libraries.find((library) => library.name === name),
    target: (triplet) => platforms.targets.find((target) => target.triplet === triplet),
});

export { platforms, platform_named };
