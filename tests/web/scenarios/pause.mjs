// SPDX-License-Identifier: MIT
// What the user does during a displayed search: kept, and handled in order at the
// program's next handling of messages, as on the desktop.
import { check, equal, expectNoViolations } from '../harness.mjs';
import * as ui from '../page.mjs';

const listText = (page) => ui.evaluateIn(page, (c) => Array.from(c.list.childNodes, (n) => n.textContent).join('\n'));
const announced = (page) => ui.part(page, 'announcement').textContent();

export default [
    {
        name: 'input during a pause: clicks, keys and typing reach the controls in order at the next handling',
        async body(page) {
            await ui.showSearch(page, 1000);
            // The box says its new state itself, at once; nothing says it a second time.
            check(await ui.display(page).isChecked(), 'the box after ticking');
            check(!(await announced(page)).includes('Suchstrategie'), 'the box announced besides its own state');
            await ui.start(page).click();
            await ui.waitIn(page, 'the first placement listed', (c) => c.list.textContent === 'a1');
            await expectNoViolations(page, 'during a displayed search');
            // Typed at the end of the list during the pause: it stands between this placement's
            // line and the next one's.
            await ui.list(page).focus();
            await page.keyboard.press('Control+End');
            await page.keyboard.type('XY');
            await ui.waitIn(page, 'the second placement listed', (c) => c.list.childNodes.length === 2);
            equal(await listText(page), 'a1XY\nb3', 'the list with the typed text');
            // Two clicks on the box in one pause: it shows each at once, and the program unticks
            // and ticks it again, in that order, at the next handling.
            await ui.waitIn(page, 'the third placement listed', (c) => c.list.lastChild?.textContent === 'c5');
            await ui.display(page).click();
            await ui.display(page).click();
            check(await ui.display(page).isChecked(), 'the box before the next handling');
            equal(await listText(page), 'a1XY\nb3\nc5', 'the list before the next handling');
            // Unticking emptied the list; ticking showed it again, and this placement's line went in.
            await ui.waitIn(page, 'the list emptied and refilled', (c) => c.list.childNodes.length === 1 && c.list.textContent === 'd2');
            equal(await ui.listLines(page), ['d2'], 'the list after both clicks');
            check(await ui.display(page).isChecked(), 'the box after both clicks');
            // A key press in a pause: Space on the box unticks it at the next handling.
            await ui.display(page).focus();
            await page.keyboard.press('Space');
            await ui.waitIn(page, 'the list hidden', (c) => c.list.hidden);
            check(!(await ui.display(page).isChecked()), 'the box after Space');
            check(!(await announced(page)).includes('Suchstrategie'), 'the box announced besides its own state');
            // Without display the search runs to its first solution.
            await ui.waitForDialog(page);
            equal(await ui.counterValue(page), '1', 'the counter');
        },
    },
    {
        // Both clicks in one task of the page, so surely in one pause.
        name: 'input during a pause: two strategies chosen in one pause, the later one counts',
        async body(page) {
            await ui.startDisplayedSearch(page, 1000);
            const lines = await ui.evaluateIn(page, (c) => {
                c.iterativ.click();
                c.rekursiv.click();
                return c.list.childNodes.length;
            });
            equal(lines, 1, 'placements before the clicks were done');
            await ui.waitIn(page, 'the second placement listed', (c) => c.list.childNodes.length === 2);
            check(await ui.strategy(page, 'rekursiv').isChecked(), 'rekursiv chosen after the pause');
            check(!(await ui.strategy(page, 'iterativ').isChecked()), 'iterativ not chosen after the pause');
        },
    },
    {
        // The click is made in the pause that begins as the solution's last queen is listed;
        // the program handles it when the dialog is answered.
        name: 'input during a pause: a click in the pause before a solution is handled after OK',
        async body(page) {
            await ui.showSearch(page, 20);
            await ui.evaluateIn(page, (c) => {
                const { list, display: box } = c;
                // A dialog hides the page behind it from assistive technology.
                const dialogOpen = () => c.start.closest('[aria-hidden=true]') !== null;
                new MutationObserver((_, observer) => {
                    if (list.childNodes.length >= 113) {
                        observer.disconnect();
                        globalThis.clickedOpen = dialogOpen();
                        box.click();
                    }
                }).observe(list, { childList: true });
            });
            await ui.start(page).click();
            const first = await ui.waitForDialog(page);
            equal(await page.evaluate(() => globalThis.clickedOpen), false, 'a dialog open at the click');
            // The box shows the click at once; the program handles it only after OK.
            check(!(await ui.evaluateIn(page, (c) => c.display.checked)), 'the box while the dialog is open');
            check(await ui.evaluateIn(page, (c) => !c.list.hidden), 'the list while the dialog is open');
            await ui.dialogTakesKeys(page);
            await page.keyboard.press('Enter');
            await ui.waitIn(page, 'the list hidden', (c) => c.list.hidden);
            check(!(await ui.display(page).isChecked()), 'the box after OK');
            await ui.waitForDialog(page, first);
            equal(await ui.counterValue(page), '2', 'the counter');
        },
    },
    {
        name: 'Start during a displayed search starts no second search inside it',
        async body(page) {
            await ui.startDisplayedSearch(page, 1000);
            await ui.start(page).click();
            await ui.waitIn(page, 'the second placement listed', (c) => c.list.childNodes.length >= 2);
            equal((await ui.listLines(page)).slice(0, 2), ['a1', 'b3'], 'the first two lines');
        },
    },
];
