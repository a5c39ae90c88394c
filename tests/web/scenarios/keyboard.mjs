// SPDX-License-Identifier: MIT
// The keyboard alone: the desktop's Tab order, Space and Enter, the arrow keys, the slider's
// steps and its tick marks.
import { decode } from '../png.mjs';
import { equal } from '../harness.mjs';
import * as ui from '../page.mjs';

// The dark marks in a grab: runs of columns with a dark pixel.
function darkMarks(png) {
    const { width, height, pixels } = decode(png);
    let marks = 0;
    let inMark = false;
    for (let x = 0; x < width; ++x) {
        let dark = false;
        for (let y = 0; y < height; ++y) {
            const at = (y * width + x) * 4;
            dark ||= pixels[at] + pixels[at + 1] + pixels[at + 2] < 200;
        }
        marks += dark && !inMark ? 1 : 0;
        inMark = dark;
    }
    return marks;
}

const slider = (page) => ui.pause(page).evaluate((range) => range.valueAsNumber);

export default [
    {
        name: 'keyboard alone: the Tab order of the desktop, Space and Enter, the arrow keys',
        async body(page) {
            await ui.start(page).waitFor();
            await ui.waitIn(page, 'Start focused', (c) => document.activeElement === c.start);
            const order = async (count) => {
                const names = [];
                for (let i = 0; i < count; ++i) {
                    await page.keyboard.press('Tab');
                    names.push(await ui.focusedName(page));
                }
                return names;
            };
            // From Start (focused at start): the hidden controls are passed over.
            equal(await order(3), ['Zeige Suchstrategie', 'rekursiv', 'Schließen'], 'Tab at start');
            await page.keyboard.press('Shift+Tab');
            await page.keyboard.press('ArrowDown');
            await ui.waitIn(page, 'iterativ chosen', (c) => c.iterativ.checked);
            await page.keyboard.press('Shift+Tab');
            await page.keyboard.press('Space');
            await ui.waitIn(page, 'the list shown', (c) => !c.list.hidden);
            // Ticking moved the focus to Start; Enter starts the search.
            equal(await ui.focusedName(page), 'Start', 'the focus after ticking');
            await page.keyboard.press('Enter');
            const first = await ui.waitForDialog(page);
            await ui.dialogTakesKeys(page);
            await page.keyboard.press('Enter');
            await ui.waitForDialog(page, first);
            await ui.dialogTakesKeys(page);
            await page.keyboard.press('Escape');
            await ui.waitForEnd(page, 0);
        },
    },
    {
        name: 'keyboard alone, every control shown: Positionsliste, Start, counter, slider, box, strategy',
        async body(page) {
            await ui.showSearch(page, 0);
            await ui.start(page).click();
            await ui.runToEnd(page);
            await ui.list(page).focus();
            const names = [];
            for (let i = 0; i < 6; ++i) {
                names.push(await ui.focusedName(page));
                await page.keyboard.press('Tab');
            }
            equal(names, ['getestete Positionen:', 'Start', 'Lösung Nr.:', 'Pausenzeit:', 'Zeige Suchstrategie', 'rekursiv'], 'the Tab order');
            await ui.pause(page).focus();
            // Each key's value, as the desktop's slider steps: a page of 100, a line of 10.
            const values = [];
            for (const key of ['End', 'PageDown', 'ArrowDown', 'ArrowUp', 'ArrowLeft', 'ArrowRight', 'PageUp', 'Home']) {
                await page.keyboard.press(key);
                values.push(await slider(page));
            }
            equal(values, [1000, 900, 890, 900, 890, 900, 1000, 0], 'the slider after End, PageDown, Down, Up, Left, Right, PageUp, Home');
            await page.keyboard.press('PageUp');
            equal(await ui.pause(page).getAttribute('aria-valuetext'), '100 Millisekunden nach jeder gesetzten Dame',
                'the value as a screen reader says it');
            equal(darkMarks(await ui.part(page, 'ticks').screenshot()), 11,
                'the tick marks painted under the slider (0, 100, ..., 1000)');
        },
    },
];
