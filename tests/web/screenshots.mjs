// SPDX-License-Identifier: MIT
// Takes the browser edition's pictures for docs/: at start, during a displayed search
// and at the first solution with its dialog. `node screenshots.mjs SINGLE_FILE FOLDER`.
import { pathToFileURL } from 'node:url';
import { launchEngine } from './harness.mjs';
import * as ui from './page.mjs';

const [single, folder] = process.argv.slice(2);
const browser = await launchEngine('chromium');
const page = await browser.open(pathToFileURL(single).href);
const window = ui.programWindow(page);
await page.evaluate(() => document.fonts.ready);
await window.screenshot({ path: `${folder}/web-start.png` });
await ui.showSearch(page, 1000);
await ui.start(page).click();
await ui.waitIn(page, 'ten placements', (c) => c.list.childNodes.length === 10, null, 60);
await window.screenshot({ path: `${folder}/web-search.png` });
await ui.pause(page).focus();
await page.keyboard.press('Home');
await ui.waitForDialog(page);
await page.screenshot({ path: `${folder}/web-solution.png`, clip: await window.boundingBox() });
await browser.close();
