// SPDX-License-Identifier: MIT
// The verdict under the box, on what was read of the text: the view's pieces (verdict.js), each
// words or code, drawn again only when they change.

// The verdict in `line`. Returns { draw(pieces) }.
function create_verdict(line) {
    let drawn = null;
    return {
        draw(pieces) {
            const key = JSON.stringify(pieces);
            if (key === drawn) {
                return;
            }
            drawn = key;
            line.replaceChildren(...pieces.map(([words, kind]) => {
                if (kind !== 'code') {
                    return words;
                }
                const code = document.createElement('code');
                code.textContent = words;
                return code;
            }));
        },
    };
}

export { create_verdict };
