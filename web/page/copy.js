// SPDX-License-Identifier: MIT
// The Copy button of each row of the page. It copies the row's line through the clipboard API,
// or where there is none or it does not answer within a second (a page opened from a file, say),
// through the selection. The button says whether it worked for a moment, in its name as well; its
// data-copied says it until the next copy, yes or no, and the live region `said` until the next
// copy, in words.

// Makes each button of copies copy the row of rows of its size.
export function copy_buttons(rows, copies, said) {
    const clipboard_wait = 1000;

    async function copy_line(size) {
        const line = rows[size].textContent;
        try {
            await Promise.race([
                navigator.clipboard.writeText(line),
                new Promise((resolve, reject) => setTimeout(() => reject(new Error('no answer')), clipboard_wait)),
            ]);
            return true;
        } catch (e) {
            const range = document.createRange();
            range.selectNodeContents(rows[size]);
            getSelection().removeAllRanges();
            getSelection().addRange(range);
            try {
                return document.execCommand('copy');
            } catch (e2) {
                return false;
            }
        }
    }

    for (const [size, button] of Object.entries(copies)) {
        const name = button.getAttribute('aria-label'); // "Copy the float line"
        const line = name.replace(/^Copy /, ''); // "the float line"
        button.addEventListener('click', async () => {
            delete button.dataset.copied;
            said.textContent = '';
            const copied = await copy_line(size);
            button.textContent = copied ? 'Copied' : 'Not copied';
            button.setAttribute('aria-label', copied ? `Copied ${line}` : `Not copied: ${line}`);
            said.textContent = copied ? `Copied ${line}.` : `Not copied: ${line}.`;
            button.dataset.copied = copied ? 'yes' : 'no';
            button.classList.toggle('error', !copied);
            setTimeout(() => {
                button.textContent = 'Copy';
                button.setAttribute('aria-label', name);
                button.classList.remove('error');
            }, 1500);
        });
    }
}
