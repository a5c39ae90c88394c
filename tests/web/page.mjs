// SPDX-License-Identifier: MIT
// The program's page as a user sees it, in any engine: its controls found by role and
// accessible name, and what it shows.
import { findElements } from './finder.mjs';
import { check, dialogDescription, equal, waitUntil } from './harness.mjs';

export const list = (page) => page.getByRole('textbox', { name: 'getestete Positionen:' });
export const counter = (page) => page.getByRole('textbox', { name: 'Lösung Nr.:' });
export const start = (page) => page.getByRole('button', { name: 'Start' });
export const display = (page) => page.getByRole('checkbox', { name: 'Zeige Suchstrategie' });
export const pause = (page) => page.getByRole('slider', { name: 'Pausenzeit:' });
export const strategy = (page, name) => page.getByRole('radio', { name });
export const closeWindow = (page) =>
    page.getByRole('region', { name: 'Acht-Damen-Problem' }).getByRole('button', { name: 'Schließen' });
export const dialog = (page, name) => page.getByRole('alertdialog', { name });
// The program's window, also while a dialog hides it from assistive technology.
export const programWindow = (page) => page.getByRole('region', { name: 'Acht-Damen-Problem', includeHidden: true });

// The controls, each by role and the name a user hears, as steps of finder.mjs, for what
// runs in the page.
const named = {
    list: [{ role: 'textbox', name: 'getestete Positionen:' }],
    counter: [{ role: 'textbox', name: 'Lösung Nr.:' }],
    start: [{ role: 'button', name: 'Start' }],
    display: [{ role: 'checkbox', name: 'Zeige Suchstrategie' }],
    pause: [{ role: 'slider', name: 'Pausenzeit:' }],
    rekursiv: [{ role: 'radio', name: 'rekursiv' }],
    iterativ: [{ role: 'radio', name: 'iterativ' }],
    closeWindow: [{ role: 'region', name: 'Acht-Damen-Problem' }, { role: 'button', name: 'Schließen' }],
    board: [{ role: 'table', name: 'Spielfeld' }],
};

// FN(controls, ARG) as a script of the page: CONTROLS holds each control of `named`,
// found there by role and name (also behind a dialog, or hidden), and `dialog`, the open
// message dialog or null.
function inPage(fn, arg) {
    return `((find, named) => (${fn})({
        ...Object.fromEntries(Object.entries(named).map(([key, steps]) =>
            [key, find(steps.map((step) => ({ ...step, includeHidden: true })))[0] ?? null])),
        dialog: find([{ role: 'alertdialog' }]).find((d) => d.open) ?? null,
    }, ${JSON.stringify(arg) ?? 'undefined'}))(${findElements}, ${JSON.stringify(named)})`;
}

// FN(controls, ARG) run in the page (see inPage); its result.
export const evaluateIn = (page, fn, arg) => page.evaluate(inPage(fn, arg));

// Waits until FN(controls, ARG) holds in the page (see inPage).
export const waitIn = (page, what, fn, arg, seconds = 30) => waitUntil(page, what, inPage(fn, arg), undefined, seconds);

// The name of the control that has the focus, as a user hears it; else a focused button's
// text (a dialog's), or the focused element's tag name.
export const focusedName = (page) => evaluateIn(page, (c, names) => {
    const focused = document.activeElement;
    const key = Object.keys(names).find((k) => c[k] !== null && c[k] === focused);
    return key ? names[key] : focused?.localName === 'button' ? focused.textContent : focused?.localName ?? null;
},
Object.fromEntries(Object.entries(named).map(([key, steps]) => [key, steps.at(-1).name])));

// The parts of the page that have no role or name, which a look's test measures or grabs:
// the only selectors of the tests.
const parts = {
    client: '.client', caption: '.caption', ticks: '#TempoBar-frame .ticks', message: 'dialog[open] .body p',
    announcement: '#announcement', notice: '#not-loaded',
};
export const part = (page, name) => page.locator(parts[name]);

// What a control shows, read also behind an open dialog: the dialog hides the page from
// assistive technology, not from the eye.
const shown = (page, role, name) => page.getByRole(role, { name, includeHidden: true }).filter({ visible: true });

// The list's lines, read from its line elements: innerText ends lines differently in each
// engine. Waits for the list to be shown.
export async function listLines(page) {
    await shown(page, 'textbox', 'getestete Positionen:').waitFor();
    return evaluateIn(page, (c) => {
        const lines = [];
        for (const child of c.list.childNodes) {
            lines.push(...(child.classList?.contains('lines') ? Array.from(child.childNodes) : [child]));
        }
        const texts = lines.map((line) => line.textContent);
        return texts.length === 1 && texts[0] === '' ? [] : texts;
    });
}

export const counterValue = (page) => shown(page, 'textbox', 'Lösung Nr.:').inputValue();

// The open dialog's number (each dialog has its own), or null.
export function openDialogId(page) {
    return evaluateIn(page, (c) => c.dialog?.id ?? null);
}

// An open dialog takes keys once its first moment, in which it drops them, has passed;
// the page behind leaves the tree then.
export const dialogTakesKeys = (page) =>
    waitIn(page, 'the dialog taking keys', (c) => c.dialog !== null && c.start.closest('[aria-hidden="true"]') !== null);

export async function waitForDialog(page, previousId = null) {
    await waitIn(page, 'a new dialog', (c, previous) => c.dialog !== null && c.dialog.id !== previous, previousId);
    return openDialogId(page);
}

export async function waitForEnd(page, exitCode) {
    await page.getByRole('heading', { name: 'Das Programm ist beendet.' }).waitFor();
    equal(await page.getByText(/^Exit-Code:/).textContent(), `Exit-Code: ${exitCode}`, 'the exit code shown');
    check((await programWindow(page).count()) === 0, 'the window is gone');
}

// A full displayed run lists 2,056 placements; the search has ended once the list has them
// all (counted from an emptied list) and no dialog is open.
export async function waitForSearchEnd(page, lines = 2056) {
    await waitIn(page, `the search ended with ${lines} lines`, (c, n) => c.list.childNodes.length >= n && c.dialog === null, lines);
}

// Empties the list by unticking and ticking the display option.
export async function emptyList(page) {
    await display(page).click();
    await waitIn(page, 'the list hidden', (c) => c.list.hidden);
    await display(page).click();
    await waitIn(page, 'the list shown', (c) => !c.list.hidden);
}

// Ticks the display option and sets the pause, by keyboard.
export async function showSearch(page, milliseconds) {
    await display(page).click();
    await waitIn(page, 'the list shown', (c) => !c.list.hidden);
    await pause(page).focus();
    await pause(page).fill(String(milliseconds));
}

// "a1, b5, ..." names eight queens, one per row, none attacking another.
export function validSolution(text) {
    const squares = text.split(', ');
    if (squares.length !== 8) {
        return false;
    }
    const columns = squares.map((square, row) => (square[0] === 'abcdefgh'[row] ? Number(square.slice(1)) : NaN));
    return columns.every(
        (c, i) => c >= 1 && c <= 8 && columns.every((d, j) => i === j || (c !== d && Math.abs(c - d) !== Math.abs(i - j)))
    );
}

// Answers the open dialog by a click on its OK: a click acts at once, where a key typed in
// a dialog's first 300 ms is dropped (the page's gate for screen readers). The scenarios
// that test the keys press them, once the dialog takes keys.
export const clickOk = (page, name = 'Informationen') =>
    dialog(page, name).getByRole('button', { name: 'OK' }).click();

// Answers the solution dialogs from the one open (or coming) with OK, up to the last;
// returns their descriptions.
export async function answerDialogs(page, last, answered = 0) {
    const descriptions = [];
    let id = await openDialogId(page);
    if (answered > 0) {
        await clickOk(page);
    } else {
        id = null;
    }
    for (let n = answered + 1; n <= last; ++n) {
        id = await waitForDialog(page, id);
        descriptions.push(await dialogDescription(page, 'Informationen'));
        await clickOk(page);
    }
    await waitIn(page, 'the search ended', (c) => c.dialog === null);
    return descriptions;
}

// A whole displayed search from Start, every dialog answered; its dialogs' descriptions.
export async function runToEnd(page) {
    const descriptions = await answerDialogs(page, 92);
    await waitForSearchEnd(page);
    return descriptions;
}

// Starts a search held in a long pause at its first placement, for typing into the counter.
export async function holdAtFirstPlacement(page) {
    await emptyList(page);
    await pause(page).focus();
    await page.keyboard.press('End');
    await start(page).click();
    await waitIn(page, 'a placement listed', (c) => c.list.childNodes.length === 1);
}

// Puts TEXT on the clipboard through a copy of the engine's own (Ctrl+C), whose data the
// test gives: the same in every engine, without the clipboard API's permissions.
export async function setClipboard(page, text) {
    await page.evaluate((data) => addEventListener('copy', (event) => {
        event.clipboardData.setData('text/plain', data);
        event.preventDefault();
        event.stopImmediatePropagation();
    }, { capture: true, once: true }), text);
    await page.keyboard.press('Control+C');
}

// What the page puts on the clipboard when the keys CHORD copy or cut.
export async function copiedBy(page, chord) {
    await page.evaluate(() => {
        globalThis.copiedText = undefined;
        for (const type of ['copy', 'cut']) {
            addEventListener(type, (event) => {
                globalThis.copiedText = event.clipboardData.getData('text/plain');
            }, { once: true });
        }
    });
    await page.keyboard.press(chord);
    await waitUntil(page, `a copy by ${chord}`, () => globalThis.copiedText !== undefined);
    return page.evaluate(() => globalThis.copiedText);
}

// What the list holds, as copying all of it gives it.
export async function copiedList(page) {
    await list(page).focus();
    await page.keyboard.press('Control+A');
    return copiedBy(page, 'Control+C');
}

// Starts a displayed search with the pause given and waits for its first placement.
export async function startDisplayedSearch(page, milliseconds) {
    await showSearch(page, milliseconds);
    await start(page).click();
    await waitIn(page, 'the first placement listed', (c) => c.list.textContent === 'a1');
}
