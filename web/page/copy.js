// SPDX-License-Identifier: MIT
// The Copy button of each row of the page. It copies the row's line through the clipboard API,
// or where there is none or it does not answer within a second (a page opened from a file, say),
// through the selection. The button says whether it worked for a moment; its data-copied says it
// until the next copy, yes or no.

// Makes each button of copies copy the row of rows of its size.
export function copy_buttons(rows, copies) {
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
        button.addEventListener('click', async () => {
            delete button.dataset.copied;
            const copied = await copy_line(size);
            button.textContent = copied ? 'Copied' : 'Not copied';
            button.dataset.copied = copied ? 'yes' : 'no';
            button.classList.toggle('error', !copied);
            setTimeout(() => {
                button.textContent = 'Copy';
                button.classList.remove('error');
            }, 1500);
        });
    }
}
