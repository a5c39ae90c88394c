// SPDX-License-Identifier: MIT
// Text put into the list: pasted at the caret, long lines and many lines kept, copied and
// cut whole; typed lines wrap in the list's width.
import { check, equal } from '../harness.mjs';
import * as ui from '../page.mjs';

export default [
    {
        name: 'a paste into the list: at the caret, every line kept, long lines and many lines too',
        async body(page) {
            await ui.showSearch(page, 0);
            await ui.list(page).focus();
            await page.keyboard.type('ab');
            await page.keyboard.press('ArrowLeft');
            // Some of the many lines look like markup: they must stay text.
            const many = Array.from({ length: 600 }, (_, i) => (i % 100 === 7 ? `<b>Zeile</b> &amp; & ${i} <img src=x>` : `Zeile ${i}`));
            const pasted = ['1', 'Dame '.repeat(3000), 'x'.repeat(9000), ...many, 'Ende'].join('\n');
            await ui.setClipboard(page, pasted);
            await page.keyboard.press('Control+V');
            await page.keyboard.type('!');
            equal(await ui.copiedList(page), `a${pasted}!b`, 'the list after the paste and a key');
            equal(await ui.copiedBy(page, 'Control+X'), `a${pasted}!b`, 'what was cut');
            await page.keyboard.type('c');
            equal(await ui.evaluateIn(page, (c) => c.list.textContent), 'c', 'the list after cutting all and a key');
            // A short paste goes through the browser's editing, which undoes it.
            await ui.setClipboard(page, 'd1\ne2');
            await page.keyboard.press('Control+V');
            equal(await ui.copiedList(page), 'cd1\ne2', 'the list after a short paste');
            // MiniBrowser binds no key to the editor's undo.
            if (page.engine !== 'webkit') {
                await page.keyboard.press('Control+Z');
                equal(await ui.copiedList(page), 'c', 'the list after undoing the short paste');
            }
        },
    },
    {
        // Without OffscreenCanvas (Safari before 16.4) the long line is measured on a canvas element.
        name: 'a paste of a long line without OffscreenCanvas: the whole text in the list',
        options: { init: 'delete globalThis.OffscreenCanvas;' },
        async body(page) {
            await ui.showSearch(page, 0);
            await ui.list(page).focus();
            const pasted = 'Dame '.repeat(4000);
            await ui.setClipboard(page, pasted);
            await page.keyboard.press('Control+V');
            equal(await ui.copiedList(page), pasted, 'the list after the paste');
        },
    },
    {
        name: 'a long typed line wraps within the list',
        async body(page) {
            await ui.showSearch(page, 0);
            // The text's own extent, and the list's box, before and after.
            const measure = () => ui.list(page).evaluate((memo) => {
                const text = document.createRange();
                text.selectNodeContents(memo);
                return [text.getBoundingClientRect().width, memo.clientWidth, memo.getBoundingClientRect().width];
            });
            const [, , before] = await measure();
            await ui.list(page).focus();
            await page.keyboard.type('x'.repeat(120));
            const [text, inside, after] = await measure();
            check(text <= inside, `the line within the list's width: ${text} in ${inside} px`);
            equal(after, before, "the list's width");
            equal(await ui.listLines(page), ['x'.repeat(120)], 'the list');
        },
    },
];
