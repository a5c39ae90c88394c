// SPDX-License-Identifier: MIT
// The look: each state against its approved picture in tests/references/ (one set for
// each engine, made anew by scripts/update-references).
import { equal, waitUntil } from '../harness.mjs';
import * as ui from '../page.mjs';
import { compareWithReference } from '../pictures.mjs';

export default [
    {
        name: 'look: the window at start, during a displayed search and at the first solution, as approved',
        options: { origins: ['file'] },
        async body(page, { grabs }) {
            const window = page.locator('.window');
            await page.evaluate(() => document.fonts.ready);
            const taken = [['start', await window.screenshot()]];
            await ui.showSearch(page, 1000);
            await ui.start(page).click();
            await waitUntil(page, 'ten placements', () => document.getElementById('Positionsliste').childNodes.length === 10, null, 60);
            taken.push(['search', await window.screenshot()]);
            await ui.pause(page).focus();
            await page.keyboard.press('Home');
            await ui.waitForDialog(page);
            taken.push(['solution', await page.screenshot({ clip: await window.boundingBox() })]);
            const differences = [];
            for (const [state, grab] of taken) {
                const difference = compareWithReference(grab, `web-${page.engine}-${state}`, grabs, page.origin);
                if (difference !== null) {
                    differences.push(difference);
                }
            }
            equal(differences, [], 'the pictures that differ from the approved ones');
        },
    },
];
