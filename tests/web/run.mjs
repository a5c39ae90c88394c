// SPDX-License-Identifier: MIT
// The browser edition's tests, in Debian's chromium, against the served site and the
// single file from file://. `node run.mjs SITE_FOLDER SINGLE_FILE [NAME_PART]`. Each test
// runs in a fresh page and fails when the page throws or logs an error; the run fails
// unless every test ran and passed.
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { dirname, join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import { serve } from '../../platform/web/serve.mjs';
import { axNode, axTree, check, equal, Failure, launch, openPage, waitUntil } from './harness.mjs';
import * as ui from './page.mjs';
import { compareWithReference } from './pictures.mjs';
import school from './scenarios/school.mjs';

const axeSource = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

const tests = [];
const test = (name, body, options = {}) => tests.push({ name, body, options });

async function axeViolations(page) {
    await page.evaluate(axeSource);
    return page.evaluate(async () => {
        const result = await globalThis.axe.run(document, { resultTypes: ['violations'] });
        return result.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join('; ')}`);
    });
}

async function expectNoViolations(page, where) {
    const violations = await axeViolations(page);
    equal(violations, [], `axe-core's violations ${where}`);
    return where;
}

// Answers the solution dialogs from the one open (or coming) with Enter, up to the last;
// returns their descriptions.
async function answerDialogs(page, last, answered = 0) {
    const descriptions = [];
    let id = await ui.openDialogId(page);
    if (answered > 0) {
        await page.keyboard.press('Enter');
    } else {
        id = null;
    }
    for (let n = answered + 1; n <= last; ++n) {
        id = await ui.waitForDialog(page, id);
        const node = await axNode(page, 'alertdialog', 'Informationen');
        descriptions.push(node.description);
        await page.keyboard.press('Enter');
    }
    await waitUntil(page, 'the search ended', () => document.querySelector('dialog[open]') === null);
    return descriptions;
}

async function runToEnd(page, { expectLines }) {
    const descriptions = await answerDialogs(page, 92);
    await waitUntil(page, `the list at ${expectLines} lines`, (n) => document.getElementById('Positionsliste').innerText.split('\n').length >= n, expectLines);
    return descriptions;
}

test('start: the window, its controls by their names, the focus on Start', async (page) => {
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
    const size = await page.locator('.client').boundingBox();
    equal([size.width, size.height], [484, 521], 'the client area in CSS pixels');
    const colour = await page.locator('.client').evaluate((e) => getComputedStyle(e).backgroundColor);
    equal(colour, 'rgb(210, 206, 125)', "the window's colour");
    const font = await page.evaluate(async () => {
        await document.fonts.ready;
        return document.fonts.check('bold 16px "Achtdamen Sans"') && [...document.fonts].every((f) => f.status === 'loaded');
    });
    check(font, 'the shipped fonts are loaded');
    await expectNoViolations(page, 'at start');
});

test('board: a table with its labels as headers and squares named by what they hold', async (page) => {
    const board = page.getByRole('table', { name: 'Spielfeld' });
    await board.waitFor();
    equal((await axNode(page, 'table', 'Spielfeld')).description, 'Zeilen a bis h, Spalten 1 bis 8', "the board's description");
    equal(await board.getByRole('columnheader').allTextContents(), ['1', '2', '3', '4', '5', '6', '7', '8'], 'column headers');
    equal(await board.getByRole('rowheader').allTextContents(), [...'abcdefgh'], 'row headers');
    await ui.start(page).click();
    await ui.waitForDialog(page);
    const queens = ['a1', 'b5', 'c8', 'd6', 'e3', 'f7', 'g2', 'h4'];
    const cells = await page.locator('table td[aria-label]').evaluateAll((tds) => tds.map((td) => td.getAttribute('aria-label')));
    equal(cells.filter((c) => c.endsWith(': Dame')), queens.map((q) => `${q}: Dame`), 'the squares of the first solution');
    equal(cells.filter((c) => c.endsWith(': leer')).length, 56, 'empty squares');
});

for (const name of ['rekursiv', 'iterativ']) {
    test(`course ${name}: first solution at the 113th placement, 92 valid distinct ones, 2,056 lines`, async (page) => {
        await ui.strategy(page, name).click();
        await waitUntil(page, `${name} chosen`, (n) => document.querySelector(`input[type=radio]:checked + span`)?.textContent === n, name);
        await ui.showSearch(page, 0);
        await ui.start(page).click();
        await ui.waitForDialog(page);
        equal((await ui.listLines(page)).length, 113, 'lines at the first solution');
        equal(await ui.counterValue(page), '1', 'the counter');
        const descriptions = await runToEnd(page, { expectLines: 2056 });
        const lines = await ui.listLines(page);
        equal(lines.length, 2056, 'lines after the search');
        equal(lines.slice(0, 3), ['a1', 'b3', 'c5'], 'the first placements');
        descriptions.forEach((text, i) => {
            const prefix = `Weitersuchen? Lösung ${i + 1}: `;
            check(text.startsWith(prefix), `dialog ${i + 1} says "${prefix}…": "${text}"`);
            check(ui.validSolution(text.slice(prefix.length)), `dialog ${i + 1} names a solution: ${text}`);
        });
        equal(new Set(descriptions.map((d) => d.split(': ')[1])).size, 92, 'distinct solutions');
        equal(await ui.counterValue(page), '92', 'the counter at the end');
        // The program waits: no 93rd dialog comes.
        await page.waitForTimeout(300);
        equal(await ui.openDialogId(page), null, 'an open dialog after the 92nd');
        page.result = { lines, descriptions };
        return `${descriptions.length} dialogs, ${lines.length} lines`;
    });
}

test('both strategies take the same course', async (page) => {
    const courses = [];
    for (const name of ['rekursiv', 'iterativ']) {
        await page.reload();
        await ui.strategy(page, name).click();
        await ui.showSearch(page, 0);
        await ui.start(page).click();
        const descriptions = await runToEnd(page, { expectLines: 2056 });
        courses.push({ lines: (await ui.listLines(page)).join(','), descriptions });
    }
    check(courses[0].lines === courses[1].lines, 'the lists of both strategies are alike');
    equal(courses[1].descriptions, courses[0].descriptions, "both strategies' dialogs");
});

test('solution dialog: modal, named, Enter goes on, Tab stays inside; axe-core finds nothing', async (page) => {
    await ui.start(page).click();
    const first = await ui.waitForDialog(page);
    const node = await axNode(page, 'alertdialog', 'Informationen');
    equal(node.description, 'Weitersuchen? Lösung 1: a1, b5, c8, d6, e3, f7, g2, h4', "the dialog's description");
    await expectNoViolations(page, 'in the solution dialog');
    // Nothing behind the dialog takes input: the page behind is out of the tree.
    check(!(await axTree(page)).some((n) => n.role === 'button' && n.name === 'Start'), 'Start behind the dialog');
    const focused = [await page.evaluate(() => document.activeElement.textContent)];
    for (const key of ['Tab', 'Tab', 'Shift+Tab', 'Shift+Tab']) {
        await page.keyboard.press(key);
        focused.push(await page.evaluate(() => document.activeElement.textContent));
    }
    equal(focused, ['OK', 'Abbrechen', 'OK', 'Abbrechen', 'OK'], 'Tab within the dialog');
    await page.keyboard.press('Enter');
    await ui.waitForDialog(page, first);
    equal(await ui.counterValue(page), '2', 'the counter after Enter');
});

test('an open dialog keeps the page behind from clicks, keys and the focus', async (page) => {
    await ui.showSearch(page, 0);
    await ui.start(page).click();
    const first = await ui.waitForDialog(page);
    await page.evaluate(() => {
        globalThis.reached = [];
        const record = (event) => event.target.closest('dialog') || globalThis.reached.push(`${event.type} ${event.target.id}`);
        for (const type of ['pointerdown', 'mousedown', 'click', 'keydown', 'beforeinput', 'focusin']) {
            document.getElementById('page').addEventListener(type, record);
        }
    });
    // Clicked where the eye sees them, through the dialog's modality.
    for (const [role, name] of [['button', 'Start'], ['checkbox', 'Zeige Suchstrategie'], ['radio', 'iterativ'],
        ['textbox', 'getestete Positionen:']]) {
        await page.getByRole(role, { name, includeHidden: true }).click({ force: true });
    }
    await page.keyboard.type('x');
    await page.evaluate(() => document.getElementById('Positionsliste').focus());
    await page.keyboard.type('y');
    equal(await page.evaluate(() => globalThis.reached), [], 'what reached the page behind');
    equal(await page.evaluate(() => document.activeElement.textContent), 'OK', 'the focus');
    equal(await ui.openDialogId(page), first, 'the open dialog');
    equal((await ui.listLines(page)).length, 113, 'lines');
    // Nothing was queued for later either: the search goes on as it was set.
    await page.keyboard.press('Enter');
    await ui.waitForDialog(page, first);
    equal(await ui.counterValue(page), '2', 'the counter after Enter');
    check(await page.evaluate(() => document.getElementById('SuchCheckbox').checked), 'the display still on');
    check(await page.evaluate(() => document.getElementById('RadioGroup10').checked), 'rekursiv still chosen');
});

for (const [how, answer] of [
    ['Abbrechen', (page) => ui.dialog(page, 'Informationen').getByRole('button', { name: 'Abbrechen' }).click()],
    ['Escape', (page) => page.keyboard.press('Escape')],
    ["the dialog's close button", (page) => ui.dialog(page, 'Informationen').getByRole('button', { name: 'Schließen' }).click()],
]) {
    test(`end by ${how}: the page says so with exit code 0 and starts again`, async (page) => {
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
    });
}

test("end by the window's close button, also during a displayed search", async (page) => {
    await ui.showSearch(page, 1000);
    await ui.start(page).click();
    await waitUntil(page, 'the first placement listed', () => document.getElementById('Positionsliste').innerText === 'a1');
    await ui.closeWindow(page).click();
    await ui.waitForEnd(page, 0);
});

// The counter's answers: the text typed, then what the next solution shows, or the error.
const counterCases = [
    ['0', '1'], ['41', '42'], ['$A', '11'], ['x1f', '32'], ['0X10', '17'], [' 7', '8'], ['-1', '0'],
    ['+5', '6'], ['2147483647', '-2147483648'], ['$FFFFFFFF', '0'], ['-2147483648', '-2147483647'],
    ['abc', "'abc' ist kein gültiger Integerwert."], ['', "'' ist kein gültiger Integerwert."],
    ['2147483648', "'2147483648' ist kein gültiger Integerwert."], ['7 ', "'7 ' ist kein gültiger Integerwert."],
    ['$123456789', "'$123456789' ist kein gültiger Integerwert."], ['0x', "'0x' ist kein gültiger Integerwert."],
];

// The counter is shown from the first solution on; the text is typed during a pause of
// the next search, which then runs on without pausing to its first solution.
test('counter: every text of the table, its next value or the error box "achtdamen"', async (page) => {
    await ui.showSearch(page, 0);
    await ui.start(page).click();
    await answerDialogs(page, 92);
    await ui.waitForSearchEnd(page);
    let sawError = false;
    for (const [text, expected] of counterCases) {
        await ui.emptyList(page);
        await ui.pause(page).focus();
        await page.keyboard.press('End');
        await ui.start(page).click();
        await waitUntil(page, 'a placement listed', () => document.getElementById('Positionsliste').childNodes.length === 1);
        await ui.counter(page).fill(text);
        await ui.pause(page).focus();
        await page.keyboard.press('Home');
        if (expected.startsWith("'")) {
            await ui.dialog(page, 'achtdamen').waitFor();
            equal((await axNode(page, 'alertdialog', 'achtdamen')).description, expected, `the error for "${text}"`);
            if (!sawError) {
                await expectNoViolations(page, 'in the error box');
                sawError = true;
            }
            await page.keyboard.press('Enter');
            await waitUntil(page, 'the error box closed', () => document.querySelector('dialog[open]') === null);
        } else {
            await ui.waitForDialog(page);
            equal(await ui.counterValue(page), expected, `the counter after "${text}"`);
            await answerDialogs(page, 92, 1);
            await ui.waitForSearchEnd(page);
        }
    }
});

test('input during a pause: clicks, keys and typing reach the controls in order at the next handling', async (page) => {
    await ui.showSearch(page, 1000);
    await ui.start(page).click();
    await waitUntil(page, 'the first placement listed', () => document.getElementById('Positionsliste').innerText === 'a1');
    await expectNoViolations(page, 'during a displayed search');
    // Typed at the end of the list during the pause: it stands between this placement's
    // line and the next one's.
    await ui.list(page).focus();
    await page.keyboard.press('Control+End');
    await page.keyboard.type('XY');
    await waitUntil(page, 'the second placement listed', () => document.getElementById('Positionsliste').innerText.includes('\n'));
    equal(await ui.list(page).innerText(), 'a1XY\nb3', 'the list with the typed text');
    // Two clicks on the box in one pause: it is unticked and ticked again, in that order, at
    // the next handling; until then it shows what it showed.
    await waitUntil(page, 'the third placement listed', () => document.getElementById('Positionsliste').innerText.endsWith('c5'));
    await ui.display(page).click();
    await ui.display(page).click();
    check(await ui.display(page).isChecked(), 'the box before the next handling');
    equal(await ui.list(page).innerText(), 'a1XY\nb3\nc5', 'the list before the next handling');
    // Unticking emptied the list; ticking showed it again, and this placement's line went in.
    await waitUntil(page, 'the list emptied and refilled', () => document.getElementById('Positionsliste').innerText === 'd2');
    equal(await ui.listLines(page), ['d2'], 'the list after both clicks');
    check(await ui.display(page).isChecked(), 'the box after both clicks');
    // A key press in a pause: Space on the box unticks it at the next handling.
    await ui.display(page).focus();
    await page.keyboard.press('Space');
    await waitUntil(page, 'the list hidden', () => document.getElementById('Positionsliste').hidden);
    check(!(await ui.display(page).isChecked()), 'the box after Space');
    // Without display the search runs to its first solution.
    await ui.waitForDialog(page);
    equal(await ui.counterValue(page), '1', 'the counter');
});

test('a reload during a displayed search starts the program afresh', async (page) => {
    await ui.showSearch(page, 1000);
    await ui.start(page).click();
    await waitUntil(page, 'the first placement listed', () => document.getElementById('Positionsliste').innerText === 'a1');
    await page.reload();
    await ui.start(page).waitFor();
    equal(await ui.list(page).count(), 0, 'the list after the reload');
    check(!(await ui.display(page).isChecked()), 'the display after the reload');
    await ui.start(page).click();
    await ui.waitForDialog(page);
    equal(await ui.counterValue(page), '1', 'the counter after the reload');
});

test('keyboard alone: the Tab order of the desktop, Space and Enter, the arrow keys', async (page) => {
    await ui.start(page).waitFor();
    const order = async (count) => {
        const names = [];
        for (let i = 0; i < count; ++i) {
            await page.keyboard.press('Tab');
            names.push(await page.evaluate(() => document.activeElement.id || document.activeElement.getAttribute('aria-label')));
        }
        return names;
    };
    // From Start (focused at start): the hidden controls are passed over.
    equal(await order(3), ['SuchCheckbox', 'RadioGroup10', 'Schließen'], 'Tab at start');
    await page.keyboard.press('Shift+Tab');
    await page.keyboard.press('ArrowDown');
    await waitUntil(page, 'iterativ chosen', () => document.getElementById('RadioGroup11').checked);
    await page.keyboard.press('Shift+Tab');
    await page.keyboard.press('Space');
    await waitUntil(page, 'the list shown', () => !document.getElementById('Positionsliste').hidden);
    // Ticking moved the focus to Start; Enter starts the search.
    equal(await page.evaluate(() => document.activeElement.id), 'StartButton', 'the focus after ticking');
    await page.keyboard.press('Enter');
    const first = await ui.waitForDialog(page);
    await page.keyboard.press('Enter');
    await ui.waitForDialog(page, first);
    await page.keyboard.press('Escape');
    await ui.waitForEnd(page, 0);
});

// The dark marks where a locator's element is, as the page is painted there: runs of
// columns with a dark pixel.
async function darkMarks(page, locator) {
    const picture = (await locator.screenshot()).toString('base64');
    return page.evaluate(async (png) => {
        const image = new Image();
        image.src = `data:image/png;base64,${png}`;
        await image.decode();
        const canvas = new OffscreenCanvas(image.width, image.height);
        const context = canvas.getContext('2d');
        context.drawImage(image, 0, 0);
        const rows = image.height;
        const { data } = context.getImageData(0, 0, image.width, rows);
        let marks = 0;
        let inMark = false;
        for (let x = 0; x < image.width; ++x) {
            let dark = false;
            for (let y = 0; y < rows; ++y) {
                const at = (y * image.width + x) * 4;
                dark ||= data[at] + data[at + 1] + data[at + 2] < 200;
            }
            marks += dark && !inMark ? 1 : 0;
            inMark = dark;
        }
        return marks;
    }, picture);
}

test('keyboard alone, every control shown: Positionsliste, Start, counter, slider, box, strategy', async (page) => {
    await ui.showSearch(page, 0);
    await ui.start(page).click();
    await answerDialogs(page, 92);
    await ui.waitForSearchEnd(page);
    await ui.list(page).focus();
    const names = [];
    for (let i = 0; i < 6; ++i) {
        names.push(await page.evaluate(() => document.activeElement.id));
        await page.keyboard.press('Tab');
    }
    equal(names, ['Positionsliste', 'StartButton', 'LoesungsnummerEdit', 'TempoBar', 'SuchCheckbox', 'RadioGroup10'], 'the Tab order');
    await ui.pause(page).focus();
    await page.keyboard.press('End');
    await waitUntil(page, 'the slider at 1000', () => document.getElementById('TempoBar').value === '1000');
    await page.keyboard.press('PageDown');
    await waitUntil(page, 'the slider at 900', () => document.getElementById('TempoBar').value === '900');
    equal(await ui.pause(page).getAttribute('aria-valuetext'), '900 Millisekunden nach jeder gesetzten Dame',
        'the value as a screen reader says it');
    equal(await darkMarks(page, page.locator('#TempoBar-frame .ticks')), 11, 'the tick marks painted under the slider (0, 100, ..., 1000)');
});

// What the list holds, as copying all of it gives it.
async function copiedList(page) {
    await ui.list(page).focus();
    await page.keyboard.press('Control+A');
    await page.keyboard.press('Control+C');
    return page.evaluate(() => navigator.clipboard.readText());
}

test('a paste into the list: at the caret, every line kept, long lines and many lines too', async (page) => {
    await page.context().grantPermissions(['clipboard-read', 'clipboard-write']);
    await ui.showSearch(page, 0);
    await ui.list(page).focus();
    await page.keyboard.type('ab');
    await page.keyboard.press('ArrowLeft');
    // Some of the many lines look like markup: they must stay text.
    const many = Array.from({ length: 600 }, (_, i) => (i % 100 === 7 ? `<b>Zeile</b> &amp; & ${i} <img src=x>` : `Zeile ${i}`));
    const pasted = ['1', 'Dame '.repeat(3000), 'x'.repeat(9000), ...many, 'Ende'].join('\n');
    await page.evaluate((text) => navigator.clipboard.writeText(text), pasted);
    await page.keyboard.press('Control+V');
    await page.keyboard.type('!');
    equal(await copiedList(page), `a${pasted}!b`, 'the list after the paste and a key');
    await page.keyboard.press('Control+X');
    equal(await page.evaluate(() => navigator.clipboard.readText()), `a${pasted}!b`, 'what was cut');
    await page.keyboard.type('c');
    equal(await page.evaluate(() => document.getElementById('Positionsliste').textContent), 'c', 'the list after cutting all and a key');
    // A short paste goes through the browser's editing, which undoes it.
    await page.evaluate(() => navigator.clipboard.writeText('d1\ne2'));
    await page.keyboard.press('Control+V');
    equal(await copiedList(page), 'cd1\ne2', 'the list after a short paste');
    await page.keyboard.press('Control+Z');
    equal(await copiedList(page), 'c', 'the list after undoing the short paste');
});

test('a 1 MB paste into the counter gives the error box with the whole text', async (page) => {
    await ui.showSearch(page, 0);
    await ui.start(page).click();
    await answerDialogs(page, 92);
    await ui.waitForSearchEnd(page);
    await ui.emptyList(page);
    await ui.pause(page).focus();
    await page.keyboard.press('End');
    await ui.start(page).click();
    await waitUntil(page, 'a placement listed', () => document.getElementById('Positionsliste').childNodes.length === 1);
    const text = 'x'.repeat(1 << 20);
    await ui.counter(page).fill(text);
    await ui.pause(page).focus();
    await page.keyboard.press('Home');
    await ui.dialog(page, 'achtdamen').waitFor();
    const shown = await page.evaluate(() => document.querySelector('dialog[open] p').textContent.length);
    equal(shown, text.length + "'' ist kein gültiger Integerwert.".length, "the error message's length");
});

// The look, each state against its approved picture in tests/references/ (made anew by
// scripts/update-references).
test('look: the window at start, during a displayed search and at the first solution, as approved', async (page) => {
    const window = page.locator('.window');
    await page.evaluate(() => document.fonts.ready);
    const grabs = [['web-start', await window.screenshot()]];
    await ui.showSearch(page, 1000);
    await ui.start(page).click();
    await waitUntil(page, 'ten placements', () => document.getElementById('Positionsliste').childNodes.length === 10, null, 60);
    grabs.push(['web-search', await window.screenshot()]);
    await ui.pause(page).focus();
    await page.keyboard.press('Home');
    await ui.waitForDialog(page);
    grabs.push(['web-solution', await page.screenshot({ clip: await window.boundingBox() })]);
    const differences = [];
    for (const [name, grab] of grabs) {
        const difference = await compareWithReference(page.context().browser(), grab, name, grabFolder, page.origin);
        if (difference !== null) {
            differences.push(difference);
        }
    }
    equal(differences, [], 'the pictures that differ from the approved ones');
});

test('without JavaScript: a German sentence says what is needed', async (page) => {
    await page.getByText('braucht JavaScript und WebAssembly').waitFor();
    equal(await page.locator('.window').count(), 0, 'windows without JavaScript');
}, { javaScript: false });

test('without WebAssembly: a German sentence says what is needed', async (page) => {
    await page.getByText('braucht WebAssembly, das dieser Browser nicht kann').waitFor();
    equal(await page.locator('.window').count(), 0, 'windows without WebAssembly');
    // The page's own check stops its script, and says why.
    equal(page.errors, ['page error: WebAssembly is not available'], 'errors');
    page.errors = [];
}, { init: 'delete globalThis.WebAssembly;' });

tests.push(...school);

// The run: every test against the served site and the single file.
const [siteFolder, singleFile, only] = process.argv.slice(2);
if (!siteFolder || !singleFile) {
    console.error('usage: node run.mjs SITE_FOLDER SINGLE_FILE [NAME_PART]');
    process.exit(2);
}
// The grabs of the look's test, beside the single file.
const grabFolder = join(dirname(resolve(singleFile)), 'references');
const server = await serve(siteFolder);
const origins = [
    ['served', `http://127.0.0.1:${server.address().port}/`],
    ['file', pathToFileURL(singleFile).href],
];
const browser = await launch();
let passed = 0;
let failed = 0;
for (const [origin, url] of origins) {
    for (const { name, body, options } of tests) {
        const title = `${origin}: ${name}`;
        if ((only && !title.includes(only)) || (options.origins && !options.origins.includes(origin))) {
            continue;
        }
        const began = Date.now();
        let page = null;
        try {
            page = await openPage(browser, url, options);
            page.origin = origin;
            const note = await body(page);
            check(page.errors.length === 0, page.errors.join('; '));
            ++passed;
            console.log(`ok - ${title} (${((Date.now() - began) / 1000).toFixed(1)} s)${note ? ' - ' + note : ''}`);
        } catch (error) {
            ++failed;
            const detail = error instanceof Failure ? error.message : error.stack;
            console.log(`not ok - ${title}\n    ${detail}${page?.errors.length ? '\n    ' + page.errors.join('\n    ') : ''}`);
        } finally {
            await page?.context().close();
        }
    }
}
await browser.close();
server.close();
console.log(`# ${passed} passed, ${failed} failed`);
process.exit(failed === 0 && passed > 0 ? 0 : 1);
