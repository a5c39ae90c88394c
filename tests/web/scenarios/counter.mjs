// SPDX-License-Identifier: MIT
// The counter typed during a search: a few texts through the whole page (the conversion's
// full table is in the native tests), the error box and its text.
import { check, dialogDescription, equal, expectNoViolations } from '../harness.mjs';
import * as ui from '../page.mjs';

// The text typed, then what the next solution shows, or the error: a number, hexadecimal,
// one past the largest that wraps, and one that is no number.
const counterCases = [
    ['41', '42'], ['$A', '11'], ['2147483647', '-2147483648'], ['abc', "'abc' ist kein gültiger Integerwert."],
];

// The error box's OK, the focus and how it is shown.
const okFocus = (page) => ui.dialog(page, 'achtdamen').getByRole('button', { name: 'OK' }).evaluate((ok) => {
    const style = getComputedStyle(ok);
    return [document.activeElement === ok, style.outlineStyle !== 'none' && parseFloat(style.outlineWidth) > 0];
});

async function closeErrorBox(page) {
    await ui.dialogTakesKeys(page);
    await page.keyboard.press('Enter');
    await ui.waitIn(page, 'the error box closed', (c) => c.dialog === null);
}

export default [
    {
        // Typed during a pause of a search that then runs on without pausing to its solution.
        name: 'counter: a number, hexadecimal, one that wraps and one error box "achtdamen"',
        async body(page) {
            await ui.showSearch(page, 0);
            await ui.start(page).click();
            await ui.runToEnd(page);
            for (const [text, expected] of counterCases) {
                await ui.holdAtFirstPlacement(page);
                await ui.counter(page).fill(text);
                await ui.pause(page).focus();
                await page.keyboard.press('Home');
                if (expected.startsWith("'")) {
                    await ui.dialog(page, 'achtdamen').waitFor();
                    equal(await dialogDescription(page, 'achtdamen'), expected, `the error for "${text}"`);
                    await expectNoViolations(page, 'in the error box');
                    await closeErrorBox(page);
                } else {
                    await ui.waitForDialog(page);
                    equal(await ui.counterValue(page), expected, `the counter after "${text}"`);
                    await ui.answerDialogs(page, 92, 1);
                    await ui.waitForSearchEnd(page);
                }
            }
        },
    },
    {
        // Firefox drew no ring on OK after a click into the counter: the focus ring shows
        // however the focus came.
        name: 'error box after mouse and keys: OK focused with its ring; a long text wraps in the box',
        async body(page) {
            await ui.showSearch(page, 0);
            await ui.start(page).click();
            await ui.runToEnd(page);
            await ui.holdAtFirstPlacement(page);
            await ui.counter(page).click();
            await page.keyboard.press('Control+A');
            const text = 'x'.repeat(200);
            await page.keyboard.type(text);
            await ui.pause(page).focus();
            await page.keyboard.press('Home');
            await ui.dialog(page, 'achtdamen').waitFor();
            equal(await okFocus(page), [true, true], "OK focused, and its ring");
            const [extentWidth, inside, high, font] = await ui.part(page, 'message').evaluate((message) => {
                const extent = document.createRange();
                extent.selectNodeContents(message);
                return [extent.getBoundingClientRect().width, message.clientWidth, message.getBoundingClientRect().height,
                    parseFloat(getComputedStyle(message).fontSize)];
            });
            check(extentWidth <= inside, `the message within its box: ${extentWidth} in ${inside} px`);
            check(high > 2 * font, `the long message on more than one row: ${high} px high`);
            await closeErrorBox(page);
        },
    },
    {
        name: 'a 1 MB paste into the counter gives the error box with the whole text',
        options: { engines: ['chromium'] },
        async body(page) {
            await ui.showSearch(page, 0);
            await ui.start(page).click();
            await ui.runToEnd(page);
            await ui.holdAtFirstPlacement(page);
            const text = 'x'.repeat(1 << 20);
            await ui.counter(page).fill(text);
            await ui.pause(page).focus();
            await page.keyboard.press('Home');
            await ui.dialog(page, 'achtdamen').waitFor();
            const shown = (await ui.part(page, 'message').textContent()).length;
            equal(shown, text.length + "'' ist kein gültiger Integerwert.".length, "the error message's length");
            check(await ui.dialog(page, 'achtdamen').evaluate((box) => box.scrollWidth <= box.clientWidth), 'the message within its box');
        },
    },
];
