// SPDX-License-Identifier: MIT
// ppc64el's long double, a pair of doubles, as glibc reads it and libgcc and glibc compute with
// it: not worked out here yet, so that the arithmetic of a pair says so instead of guessing.
function read_pair() {
    throw new Error('the arithmetic of a pair of doubles is not modelled yet');
}

function operate_pair() {
    throw new Error('the arithmetic of a pair of doubles is not modelled yet');
}

export { read_pair, operate_pair };
