// SPDX-License-Identifier: MIT
// The look: each state against its approved picture in tests/references/ (one set for
// each engine, made anew by scripts/update-references).
import { equal } from '../harness.mjs';
import * as ui from '../page.mjs';
import { compareWithReference } from '../pictures.mjs';

// An engine may paint a state a little after its page has it (WebKitGTK paints text after
// its fonts have loaded, and fades the list's scroll indicator out a second after it
// scrolled; its pictures are approved as they end): the state is grabbed again until it
// looks as approved, while it lasts (STILL, read in the page) and for some seconds at most.
// WebKitGTK's software rasteriser smooths the slider's thumb and the dialog's edges a
// little differently from run to run (up to 61 pixels seen): its pictures allow 100.
async function differenceFromApproved(page, grabs, state, take, still = () => true) {
    const deadline = Date.now() + 10000;
    const allowed = page.engine === 'webkit' ? 100 : undefined;
    for (;;) {
        const difference = compareWithReference(await take(), `web-${page.engine}-${state}`, grabs, page.origin, allowed);
        if (difference === null || Date.now() > deadline || !(await ui.evaluateIn(page, still))) {
            return difference;
        }
    }
}

export default [
    {
        name: 'look: the window at start, during a displayed search and at the first solution, as approved',
        options: { origins: ['file'] },
        async body(page, { grabs }) {
            const window = ui.programWindow(page);
            await ui.waitIn(page, 'the program started with its fonts', (c) => document.activeElement === c.start
                && document.fonts.status === 'loaded' && [...document.fonts].every((f) => f.status === 'loaded'));
            const differences = [await differenceFromApproved(page, grabs, 'start', () => window.screenshot())];
            await ui.showSearch(page, 1000);
            await ui.start(page).click();
            await ui.waitIn(page, 'ten placements', (c) => c.list.childNodes.length === 10, null, 60);
            differences.push(await differenceFromApproved(page, grabs, 'search', () => window.screenshot(),
                (c) => c.list.childNodes.length === 10));
            await ui.pause(page).focus();
            await page.keyboard.press('Home');
            await ui.waitForDialog(page);
            differences.push(await differenceFromApproved(page, grabs, 'solution',
                async () => page.screenshot({ clip: await window.boundingBox() })));
            equal(differences.filter((d) => d !== null), [], 'the pictures that differ from the approved ones');
        },
    },
];
