// SPDX-License-Identifier: MIT
// The page as it opens: the window and its controls, the board, the shipped fonts; and the
// German notices where the browser lacks what the page needs.
import { axNode, check, equal, expectNoViolations, waitUntil } from '../harness.mjs';
import * as ui from '../page.mjs';

const bothOrigins = ['served', 'file'];

export default [
    {
        // The files load differently from each origin: the fonts, the script, the WebAssembly.
        name: 'start: the window, its controls by their names, the focus on Start',
        options: { origins: bothOrigins },
        async body(page) {
            const region = page.getByRole('region', { name: 'Acht-Damen-Problem' });
            await region.waitFor();
            equal(await page.evaluate(() => document.documentElement.lang), 'de', 'the page language');
            equal(await page.getByRole('heading', { level: 1 }).textContent(), '     Acht-Damen-Problem', 'the caption');
            await waitUntil(page, 'Start focused', () => document.activeElement?.textContent === 'Start');
            for (const name of ['rekursiv', 'iterativ']) {
                await ui.strategy(page, name).waitFor();
            }
            check(await ui.strategy(page, 'rekursiv').isChecked(), 'rekursiv is chosen');
            check(!(await ui.display(page).isChecked()), 'the display is off');
            for (const hidden of [ui.list, ui.counter, ui.pause]) {
                equal(await hidden(page).count(), 0, 'a hidden control is not offered');
            }
            const size = await ui.part(page, 'client').boundingBox();
            equal([size.width, size.height], [484, 521], 'the client area in CSS pixels');
            const colours = await ui.evaluateIn(page, (c) => [c.start.parentNode, c.start]
                .map((e) => getComputedStyle(e)).map((s) => [s.backgroundColor, s.color]));
            equal(colours[0][0], 'rgb(210, 206, 125)', "the window's colour");
            equal(colours[1][1], 'rgb(0, 0, 0)', "a button's text colour");
            const font = await page.evaluate(async () => {
                await document.fonts.ready;
                return document.fonts.check('bold 16px "Achtdamen Sans"') && [...document.fonts].every((f) => f.status === 'loaded');
            });
            check(font, 'the shipped fonts are loaded');
            await expectNoViolations(page, 'at start');
        },
    },
    {
        name: 'board: a table with its labels as headers and squares named by what they hold',
        async body(page) {
            const board = page.getByRole('table', { name: 'Spielfeld' });
            await board.waitFor();
            if (page.engine === 'chromium') {
                equal((await axNode(page, 'table', 'Spielfeld')).description, 'Zeilen a bis h, Spalten 1 bis 8', "the board's description");
            }
            equal(await board.getByRole('columnheader').allTextContents(), ['1', '2', '3', '4', '5', '6', '7', '8'], 'column headers');
            equal(await board.getByRole('rowheader').allTextContents(), [...'abcdefgh'], 'row headers');
            await ui.start(page).click();
            await ui.waitForDialog(page);
            const queens = ['a1', 'b5', 'c8', 'd6', 'e3', 'f7', 'g2', 'h4'];
            // Read behind the dialog, which hides the board from assistive technology.
            const cells = await ui.evaluateIn(page, (c) => Array.from(c.board.rows).flatMap((row) => Array.from(row.cells))
                .filter((cell) => cell.localName === 'td').map((td) => td.getAttribute('aria-label')).filter((name) => name !== null));
            equal(cells.filter((c) => c.endsWith(': Dame')), queens.map((q) => `${q}: Dame`), 'the squares of the first solution');
            equal(cells.filter((c) => c.endsWith(': leer')).length, 56, 'empty squares');
        },
    },
    {
        // A reload fetches the page anew from where it came.
        name: 'a reload during a displayed search starts the program afresh',
        options: { origins: bothOrigins },
        async body(page) {
            await ui.startDisplayedSearch(page, 1000);
            await page.reload();
            await ui.start(page).waitFor();
            equal(await ui.list(page).count(), 0, 'the list after the reload');
            check(!(await ui.display(page).isChecked()), 'the display after the reload');
            await ui.start(page).click();
            await ui.waitForDialog(page);
            equal(await ui.counterValue(page), '1', 'the counter after the reload');
        },
    },
    {
        name: 'without JavaScript: a German sentence says what is needed',
        options: { javaScript: false, engines: ['chromium'], origins: bothOrigins },
        async body(page) {
            await page.getByText('braucht JavaScript und WebAssembly').waitFor();
            equal(await ui.programWindow(page).count(), 0, 'windows without JavaScript');
        },
    },
    {
        name: 'without WebAssembly: a German sentence says what is needed',
        options: { init: 'delete globalThis.WebAssembly;', origins: bothOrigins },
        async body(page) {
            await page.getByText('braucht WebAssembly, das dieser Browser nicht kann').waitFor();
            equal(await ui.programWindow(page).count(), 0, 'windows without WebAssembly');
            // The page's own check stops its script, and says why.
            await page.finish();
            // WebKit hides the message of an error from a file:// script ("Script error.").
            const hidden = page.engine === 'webkit' && page.origin === 'file';
            equal(page.errors.map((e) => e.replace(/^page error: (Uncaught )?(Error: )?/, '')),
                [hidden ? 'Script error.' : 'WebAssembly is not available'], 'errors');
            page.errors = [];
        },
    },
    {
        // Safari before 16.4: the single file's WebAssembly is inflated without the stream.
        name: 'without DecompressionStream: the single file runs',
        options: { init: 'delete globalThis.DecompressionStream;', origins: ['file'] },
        async body(page) {
            await ui.start(page).click();
            await ui.waitForDialog(page);
            equal(await ui.counterValue(page), '1', 'the counter at the first solution');
        },
    },
];
