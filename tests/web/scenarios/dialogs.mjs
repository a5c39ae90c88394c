// SPDX-License-Identifier: MIT
// The message dialogs: modal, named, their keys and buttons, and how each way out of the
// solution dialog ends the program.
import { axNode, axTree, check, equal, expectNoViolations, waitUntil } from '../harness.mjs';
import * as ui from '../page.mjs';

const ways = [
    ['Abbrechen', (page) => ui.dialog(page, 'Informationen').getByRole('button', { name: 'Abbrechen' }).click()],
    ['Escape', async (page) => {
        await ui.dialogTakesKeys(page);
        await page.keyboard.press('Escape');
    }],
    // The caption bar is hidden from assistive technology, which closes the dialog by Escape.
    ["the dialog's close button", (page) => ui.dialog(page, 'Informationen').getByRole('button', { name: 'Schließen', includeHidden: true }).click()],
];

export default [
    {
        name: 'solution dialog: modal, named, Enter goes on, Tab and Shift+Tab stay inside; axe-core finds nothing',
        async body(page) {
            await ui.start(page).click();
            const first = await ui.waitForDialog(page);
            await ui.dialogTakesKeys(page);
            if (page.engine === 'chromium') {
                const node = await axNode(page, 'alertdialog', 'Informationen');
                equal(node.description, 'Weitersuchen? Lösung 1: a1, b5, c8, d6, e3, f7, g2, h4', "the dialog's description");
                // Nothing behind the dialog takes input: the page behind is out of the tree.
                check(!(await axTree(page)).some((n) => n.role === 'button' && n.name === 'Start'), 'Start behind the dialog');
            }
            equal(await ui.dialog(page, 'Informationen').count(), 1, 'one dialog named "Informationen"');
            await expectNoViolations(page, 'in the solution dialog');
            equal(await page.evaluate(() => document.activeElement.textContent), 'OK', 'the focus as the dialog opens');
            // Once the dialog could have been heard, keys act at once.
            for (const [key, next] of [['Tab', 'Abbrechen'], ['Tab', 'OK'], ['Shift+Tab', 'Abbrechen'], ['Shift+Tab', 'OK'], ['Shift+Tab', 'Abbrechen']]) {
                await page.keyboard.press(key);
                await waitUntil(page, `${key} within the dialog to ${next}`, (name) => document.activeElement.textContent === name, next);
            }
            await page.keyboard.press('Tab');
            await page.keyboard.press('Enter');
            await ui.waitForDialog(page, first);
            equal(await ui.counterValue(page), '2', 'the counter after Enter');
        },
    },
    {
        name: 'a key typed before a dialog could be heard does nothing, and the dialog says so',
        async body(page) {
            await ui.start(page).click();
            const first = await ui.waitForDialog(page);
            await ui.dialogTakesKeys(page);
            // The second reaches the first dialog, answered, or the second in its first moment.
            await page.keyboard.press('Enter');
            await page.keyboard.press('Enter');
            const second = await ui.waitForDialog(page, first);
            await ui.waitIn(page, 'the dialog saying a key came too early',
                (c) => c.dialog !== null && c.dialog.querySelector('[role="status"]').textContent.startsWith('Taste zu früh'));
            equal(await ui.openDialogId(page), second, 'the dialog after two Returns at once');
            equal(await ui.counterValue(page), '2', 'the counter after two Returns at once');
            await page.keyboard.press('Enter');
            await ui.waitForDialog(page, second);
            equal(await ui.counterValue(page), '3', 'the counter after a third Return');
        },
    },
    {
        name: 'an open dialog keeps the page behind from clicks, keys and the focus',
        async body(page) {
            await ui.showSearch(page, 0);
            await ui.start(page).click();
            const first = await ui.waitForDialog(page);
            await ui.dialogTakesKeys(page);
            await ui.evaluateIn(page, (c) => {
                globalThis.reached = [];
                const record = (event) => event.target.closest('dialog') || globalThis.reached.push(`${event.type} ${event.target.id}`);
                for (const type of ['pointerdown', 'mousedown', 'click', 'keydown', 'beforeinput', 'focusin']) {
                    // The page behind: what holds the window.
                    c.closeWindow.closest('main').addEventListener(type, record);
                }
            });
            // Clicked where the eye sees them, through the dialog's modality.
            for (const [role, name] of [['button', 'Start'], ['checkbox', 'Zeige Suchstrategie'], ['radio', 'iterativ'],
                ['textbox', 'getestete Positionen:']]) {
                await page.getByRole(role, { name, includeHidden: true }).click({ force: true });
            }
            await page.keyboard.type('x');
            await ui.evaluateIn(page, (c) => c.list.focus());
            await page.keyboard.type('y');
            equal(await page.evaluate(() => globalThis.reached), [], 'what reached the page behind');
            equal(await page.evaluate(() => document.activeElement.textContent), 'OK', 'the focus');
            equal(await ui.openDialogId(page), first, 'the open dialog');
            equal((await ui.listLines(page)).length, 113, 'lines');
            // Nothing was queued for later either: the search goes on as it was set.
            await page.keyboard.press('Enter');
            await ui.waitForDialog(page, first);
            equal(await ui.counterValue(page), '2', 'the counter after Enter');
            check(await ui.evaluateIn(page, (c) => c.display.checked), 'the display still on');
            check(await ui.evaluateIn(page, (c) => c.rekursiv.checked), 'rekursiv still chosen');
        },
    },
    ...ways.map(([how, answer]) => ({
        name: `end by ${how}: the page says so with exit code 0 and starts again`,
        async body(page) {
            await ui.start(page).click();
            await ui.waitForDialog(page);
            await answer(page);
            await ui.waitForEnd(page, 0);
            await expectNoViolations(page, 'after the end');
            const again = page.getByRole('button', { name: 'Neu starten' });
            check(await again.evaluate((b) => b === document.activeElement), 'the new start has the focus');
            await page.keyboard.press('Enter');
            await ui.start(page).waitFor();
            await ui.start(page).click();
            await ui.waitForDialog(page);
            equal(await ui.counterValue(page), '1', 'the counter after a new start');
        },
    })),
    {
        name: "end by the window's close button, also during a displayed search",
        async body(page) {
            await ui.startDisplayedSearch(page, 1000);
            await ui.closeWindow(page).click();
            await ui.waitForEnd(page, 0);
        },
    },
];
