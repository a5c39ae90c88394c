// SPDX-License-Identifier: MIT
// What a school brings: a strict web server (a Content-Security-Policy, a file it does not
// have), the site opened from a folder, phones and short or zoomed screens, high contrast
// (forced colours), and the site kept for offline use and installed as an app. Each test
// takes a page of the served site; those with a server or a screen of their own open
// another page, whose errors count as the test's.
import { existsSync, mkdtempSync, cpSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import { chromium } from 'playwright-core';
import { serve } from '../../../platform/web/serve.mjs';
import { executable as chromiumPath } from '../engines/chromium.mjs';
import { check, equal, Failure, waitUntil } from '../harness.mjs';
import * as ui from '../page.mjs';

const strictPolicy = "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'";

// The built site, as the runner gives it to the scenarios.
function siteFolder(context) {
    const folder = resolve(context.site ?? '');
    check(existsSync(join(folder, 'index.html')), `the site folder from the runner, got ${folder}`);
    return folder;
}

// A server of the test's own, closed with its connections when the test ends.
async function serverFor(page, folder, options) {
    const server = await serve(folder, 0, options);
    page.context().once('close', () => {
        server.closeAllConnections();
        server.close();
    });
    return server;
}

const address = (server) => `http://127.0.0.1:${server.address().port}/`;

// Launched with the runner's arguments, as harness.mjs does.
const launchArguments = [...(process.getuid?.() === 0 ? ['--no-sandbox'] : []), '--disable-gpu'];

const controlled = (page) =>
    waitUntil(page, 'the page controlled by its service worker', () => navigator.serviceWorker.controller !== null);
const kept = (page) => page.evaluate(() => caches.keys());

// Waits until an asynchronous condition in the page holds, asking again every 50 ms.
async function eventually(page, what, condition, seconds = 30) {
    const deadline = Date.now() + seconds * 1000;
    while (!(await page.evaluate(condition))) {
        if (Date.now() > deadline) {
            throw new Failure(`${what}: not within ${seconds} s`);
        }
        await new Promise((done) => setTimeout(done, 50));
    }
}

// Another page in a context of its own (a screen, a phone), whose errors go to the test's page.
async function pageOn(page, url, contextOptions = {}) {
    const context = await page.context().browser().newContext({ locale: 'de-DE', ...contextOptions });
    page.context().once('close', () => context.close());
    const other = await context.newPage();
    other.on('pageerror', (error) => page.errors.push(`page error: ${error.message}`));
    other.on('console', (message) => {
        if (message.type() === 'error') {
            page.errors.push(`console error: ${message.text()}`);
        }
    });
    await other.goto(url);
    return other;
}

const windowShown = (page) => ui.start(page).waitFor();

// Takes away the errors a test expects; fails unless each was seen.
function expectErrors(page, patterns) {
    for (const pattern of patterns) {
        check(page.errors.some((e) => pattern.test(e)), `an error matching ${pattern}, got ${JSON.stringify(page.errors)}`);
    }
    page.errors = page.errors.filter((e) => !patterns.some((pattern) => pattern.test(e)));
}

// The box of a page's content against its viewport, and the boxes of the window and the
// open dialog, in CSS pixels of the viewport.
function layout(page) {
    return ui.evaluateIn(page, (c) => {
        const box = (element) => {
            const r = element?.getBoundingClientRect();
            return r && { left: r.left, right: r.right, top: r.top, bottom: r.bottom, width: r.width, height: r.height };
        };
        const root = document.documentElement;
        return {
            viewport: [root.clientWidth, root.clientHeight],
            content: [root.scrollWidth, root.scrollHeight],
            window: box(c.closeWindow.closest('section')),
            dialog: box(c.dialog),
            scrollY: window.scrollY,
        };
    });
}

function checkFits(where, { viewport, content, window, dialog }, design) {
    check(content[0] <= viewport[0], `${where}: the page ${content[0]} px wide in a viewport of ${viewport[0]}`);
    for (const [what, box] of [['the window', window], ['the dialog', dialog]]) {
        if (box) {
            check(box.left >= 0 && box.right <= viewport[0], `${where}: ${what} from ${box.left} to ${box.right} px in ${viewport[0]}`);
        }
    }
    const ratio = window.width / window.height;
    check(Math.abs(ratio - design) < 0.01, `${where}: the window in proportion, ${ratio.toFixed(3)} against ${design.toFixed(3)}`);
}

// The relative luminance contrast of two colours [r, g, b].
function contrast(a, b) {
    const luminance = (rgb) => {
        const [r, g, b] = rgb.map((v) => {
            const c = v / 255;
            return c <= 0.03928 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
        });
        return 0.2126 * r + 0.7152 * g + 0.0722 * b;
    };
    const [l1, l2] = [luminance(a), luminance(b)].sort((x, y) => y - x);
    return (l1 + 0.05) / (l2 + 0.05);
}

// The colours of a grab of the window at the given points (CSS pixels of the page), decoded
// in the page itself.
async function coloursAt(page, points) {
    const grab = (await page.screenshot({ clip: await ui.programWindow(page).boundingBox() })).toString('base64');
    const origin = await ui.programWindow(page).boundingBox();
    return page.evaluate(
        async ([png, at]) => {
            const bitmap = await createImageBitmap(new Blob([Uint8Array.from(atob(png), (c) => c.charCodeAt(0))]));
            const canvas = document.createElement('canvas');
            canvas.width = bitmap.width;
            canvas.height = bitmap.height;
            const context = canvas.getContext('2d', { willReadFrequently: true });
            context.drawImage(bitmap, 0, 0);
            return at.map(([x, y]) => Array.from(context.getImageData(Math.floor(x), Math.floor(y), 1, 1).data.slice(0, 3)));
        },
        [grab, points.map(([x, y]) => [x - origin.x, y - origin.y])]
    );
}

const boxOf = (locator) => locator.boundingBox();

export default [
    {
        name: 'a strict server: under its Content-Security-Policy the program starts and runs to its first dialog',
        body: async (page, context) => {
            const strict = await pageOn(page, address(await serverFor(page, siteFolder(context), { headers: { 'Content-Security-Policy': strictPolicy } })));
            await windowShown(strict);
            await ui.start(strict).click();
            await ui.dialog(strict, 'Informationen').waitFor();
            return 'no violation reported';
        },
        options: { engines: ['chromium'], origins: ['served'] },
    },
    ...['achtdamen.wasm', 'achtdamen.js'].map((file) => ({
        name: `a server without ${file}: the page names the file in German`,
        body: async (page, context) => {
            const url = address(await serverFor(page, siteFolder(context), { headers: { 'Content-Security-Policy': strictPolicy }, refuse: [`/${file}`] }));
            const strict = await pageOn(page, url);
            const notice = strict.getByRole('alert');
            await notice.waitFor();
            check((await notice.textContent()).includes(`Die Datei „${file}“ konnte nicht geladen werden.`),
                `the notice names ${file}: ${await notice.textContent()}`);
            equal(await ui.programWindow(strict).count(), 0, 'windows');
            check(await strict.getByText('braucht JavaScript').isHidden(), 'the sentence for no JavaScript is hidden');
            expectErrors(page, [/404/]);
        },
        options: { engines: ['chromium'], origins: ['served'] },
    })),
    {
        name: 'a server without loader.js: the program runs without it',
        body: async (page, context) => {
            const strict = await pageOn(page, address(await serverFor(page, siteFolder(context), { refuse: ['/loader.js'] })));
            await windowShown(strict);
            check(await strict.getByText('braucht JavaScript').isHidden(), 'the sentence for no JavaScript is hidden');
            expectErrors(page, [/404/]);
        },
        options: { engines: ['chromium'], origins: ['served'] },
    },
    {
        name: "the site opened from a folder: runs, or says in German to open achtdamen.html",
        body: async (page, context) => {
            await page.goto(pathToFileURL(join(siteFolder(context), 'index.html')).href);
            await Promise.race([windowShown(page), page.getByRole('alert').waitFor()]);
            if ((await ui.programWindow(page).count()) === 0) {
                const text = await page.getByRole('alert').textContent();
                check(text.includes('Bitte öffnen Sie stattdessen die Datei „achtdamen.html“'), `the notice: ${text}`);
                // The browser refuses to fetch from file://, and says so.
                expectErrors(page, [/achtdamen\.wasm/, /net::ERR_FAILED/]);
                return 'says to open achtdamen.html';
            }
            return 'runs';
        },
        options: { engines: ['chromium'], origins: ['served'] },
    },
    {
        name: 'narrow screens: at 320 px, a phone of 390 px and 400 % zoom the window and its dialogs fit the width, in proportion',
        body: async (page) => {
            const screens = [
                ['a phone of 390 px', { viewport: { width: 390, height: 844 }, isMobile: true, hasTouch: true, deviceScaleFactor: 3 }],
                ['a phone of 320 px', { viewport: { width: 320, height: 568 }, isMobile: true, hasTouch: true, deviceScaleFactor: 2 }],
                ['1280 px at 400 %', { viewport: { width: 320, height: 256 }, deviceScaleFactor: 4 }],
            ];
            const design = 490 / 554;
            for (const [where, screen] of screens) {
                const phone = await pageOn(page, page.url(), screen);
                await windowShown(phone);
                await ui.waitIn(phone, `${where}: the window within the width`, (c) => c.closeWindow.closest('section').getBoundingClientRect().right <= document.documentElement.clientWidth);
                checkFits(`${where}, at start`, await layout(phone), design);
                // The solution dialog; then, the counter shown from the first solution on,
                // the error box of a long text typed during a pause.
                await ui.showSearch(phone, 0);
                await ui.start(phone).click();
                await ui.waitForDialog(phone);
                checkFits(`${where}, the solution dialog`, await layout(phone), design);
                await ui.answerDialogs(phone, 92, 1);
                await ui.waitForSearchEnd(phone);
                await ui.emptyList(phone);
                await ui.pause(phone).focus();
                await phone.keyboard.press('End');
                await ui.start(phone).click();
                await ui.waitIn(phone, 'a placement listed', (c) => c.list.childNodes.length === 1);
                await ui.counter(phone).fill('x'.repeat(300));
                await ui.pause(phone).focus();
                await phone.keyboard.press('Home');
                await ui.dialog(phone, 'achtdamen').waitFor();
                checkFits(`${where}, the error box`, await layout(phone), design);
                await phone.context().close();
            }
        },
        options: { engines: ['chromium'], origins: ['served'] },
    },
    {
        name: 'a short screen (844 x 390): opens with the caption in view; a drag or the wheel outside a dialog scrolls the page',
        body: async (page) => {
            const phone = await pageOn(page, page.url(), { viewport: { width: 844, height: 390 }, isMobile: true, hasTouch: true });
            await windowShown(phone);
            await ui.waitIn(phone, 'Start focused', (c) => document.activeElement === c.start);
            const caption = await boxOf(phone.getByRole('heading', { name: 'Acht-Damen-Problem' }));
            check(caption.y >= 0 && caption.y + caption.height <= 390, `the caption in view, at ${caption.y} px`);
            await ui.start(phone).click();
            await ui.dialog(phone, 'Informationen').waitFor();
            const dialog = await boxOf(ui.dialog(phone, 'Informationen'));
            const x = dialog.x / 2;
            // Clicking Start brought it into view, below the page's top.
            const before = (await layout(phone)).scrollY;
            check(before > 0, `the page scrolled to Start, at ${before} px`);
            await phone.mouse.move(x, 200);
            await phone.mouse.wheel(0, -100);
            await waitUntil(phone, 'the page scrolled up by the wheel', (y) => window.scrollY < y, before);
            const wheeled = (await layout(phone)).scrollY;
            const session = await phone.context().newCDPSession(phone);
            await session.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x, y: 250 }] });
            for (let y = 240; y >= 100; y -= 10) {
                await session.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: [{ x, y }] });
            }
            await session.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
            await waitUntil(phone, 'the page scrolled down by the drag', (y) => window.scrollY > y, wheeled);
            equal(await phone.evaluate(() => document.activeElement.textContent), 'OK', 'the focus, still in the dialog');
        },
        options: { engines: ['chromium'], origins: ['served'] },
    },
    {
        name: 'offline: a visited site starts without network; a new build reaches the user at the next visit',
        body: async (page, context) => {
            const folder = mkdtempSync(join(tmpdir(), 'achtdamen-site-'));
            page.context().once('close', () => rmSync(folder, { recursive: true, force: true }));
            cpSync(siteFolder(context), folder, { recursive: true });
            const server = await serverFor(page, folder);
            const visitor = await pageOn(page, address(server));
            await windowShown(visitor);
            await controlled(visitor);
            const [first] = await kept(visitor);
            check(/^achtdamen-/.test(first ?? ''), `the site kept under its build's name, got ${first}`);
            // A new build: another page, and a service worker of another build.
            const index = join(folder, 'index.html');
            writeFileSync(index, readFileSync(index, 'utf8').replace('<title>Acht-Damen-Problem</title>', '<title>Acht-Damen-Problem, neu</title>'));
            const worker = join(folder, 'sw.js');
            const build = first.slice('achtdamen-'.length);
            writeFileSync(worker, readFileSync(worker, 'utf8').replace(build, 'feedfacefeedface'));
            await visitor.reload();
            await windowShown(visitor);
            equal(await visitor.title(), 'Acht-Damen-Problem, neu', 'the title at the visit after the new build');
            await eventually(visitor, 'only the new build kept', async () =>
                JSON.stringify(await caches.keys()) === '["achtdamen-feedfacefeedface"]');
            // Without network: the server is gone.
            server.closeAllConnections();
            await new Promise((done) => server.close(done));
            await visitor.reload();
            await windowShown(visitor);
            equal(await visitor.title(), 'Acht-Damen-Problem, neu', 'the title offline');
            await ui.start(visitor).click();
            await ui.dialog(visitor, 'Informationen').waitFor();
        },
        options: { engines: ['chromium'], origins: ['served'] },
    },
    {
        name: 'installable: the manifest names the program in German, with its icon; nothing stops an install',
        body: async (page) => {
            const profile = mkdtempSync(join(tmpdir(), 'achtdamen-profile-'));
            const context = await chromium.launchPersistentContext(profile, { executablePath: chromiumPath, args: launchArguments });
            try {
                const app = context.pages()[0] ?? (await context.newPage());
                app.on('pageerror', (error) => page.errors.push(`page error: ${error.message}`));
                app.on('console', (message) => message.type() === 'error' && page.errors.push(`console error: ${message.text()}`));
                await app.goto(page.url());
                await windowShown(app);
                await controlled(app);
                const session = await context.newCDPSession(app);
                const manifest = await session.send('Page.getAppManifest');
                equal(manifest.errors, [], "the manifest's errors");
                const fields = JSON.parse(manifest.data);
                equal([fields.name, fields.lang, fields.icons.map((icon) => icon.src)], ['Acht-Damen-Problem', 'de', ['icon.svg']],
                    'the name, language and icon');
                equal((await session.send('Page.getInstallabilityErrors')).installabilityErrors, [], 'what stops an install');
            } finally {
                await context.close();
                rmSync(profile, { recursive: true, force: true });
            }
        },
        options: { engines: ['chromium'], origins: ['served'] },
    },
    {
        name: "forced colours: the board's lines, a1's mark, the slider's marks and the caption at 3:1 or more",
        body: async (page) => {
            await page.emulateMedia({ forcedColors: 'active' });
            await windowShown(page);
            await ui.showSearch(page, 0);
            const cell = (name) => boxOf(page.getByRole('cell', { name }));
            const [a1, a2, b2] = [await cell('a1: leer'), await cell('a2: leer'), await cell('b2: leer')];
            const ticks = await boxOf(ui.part(page, 'ticks'));
            const bar = await boxOf(ui.part(page, 'caption'));
            const title = await boxOf(page.getByRole('heading', { name: 'Acht-Damen-Problem' }));
            const inside = (box) => [box.x + box.width - 3, box.y + box.height - 3];
            const row = Array.from({ length: Math.floor(ticks.width) }, (_, i) => [ticks.x + i + 0.5, ticks.y + ticks.height / 2]);
            const text = Array.from({ length: Math.floor(title.width) }, (_, i) => [title.x + i + 0.5, title.y + title.height / 2]);
            const [square, mark, line, barColour, ...rest] = await coloursAt(page, [
                inside(b2), inside(a1), [a2.x + a2.width / 2, (a2.y + a2.height + b2.y) / 2 - 0.5],
                [bar.x + 2, bar.y + bar.height / 2], ...row, ...text,
            ]);
            const marks = rest.slice(0, row.length);
            const letters = rest.slice(row.length);
            const figures = {
                'a line between squares': contrast(line, square),
                "a1's mark": contrast(mark, square),
                'the caption bar': contrast(barColour, square),
                "the caption's text on its bar": Math.max(...letters.map((c) => contrast(c, barColour))),
            };
            for (const [what, ratio] of Object.entries(figures)) {
                check(ratio >= 3, `${what} against its ground: ${ratio.toFixed(2)} : 1`);
            }
            // Drawn in the system's colours: each background one of their keywords', no picture.
            const grounds = await ui.evaluateIn(page, (c) => {
                const palette = ['Canvas', 'CanvasText', 'Highlight', 'HighlightText', 'ButtonFace', 'ButtonText', 'GrayText'].map((keyword) => {
                    const probe = document.createElement('div');
                    probe.style.cssText = `forced-color-adjust: none; background-color: ${keyword}`;
                    document.body.append(probe);
                    const colour = getComputedStyle(probe).backgroundColor;
                    probe.remove();
                    return colour;
                });
                const board = c.board;
                const cell = (name) => Array.from(board.rows).flatMap((row) => Array.from(row.cells)).find((td) => td.getAttribute('aria-label') === name);
                return Object.entries({ 'a square': cell('b2: leer'), "a1's mark": cell('a1: leer'), 'the lines': board,
                    'the caption bar': c.closeWindow.closest('section').firstElementChild })
                    .map(([what, element]) => [what, getComputedStyle(element)])
                    .filter(([, style]) => !palette.includes(style.backgroundColor) || style.backgroundImage !== 'none')
                    .map(([what, style]) => `${what}: ${style.backgroundColor} ${style.backgroundImage}`);
            });
            equal(grounds, [], "what is not drawn in the system's colours");
            let count = 0;
            let within = false;
            for (const colour of marks) {
                const visible = contrast(colour, square) >= 3;
                count += visible && !within ? 1 : 0;
                within = visible;
            }
            equal(count, 11, 'the slider\'s marks at 3:1 or more');
            return Object.entries(figures).map(([what, ratio]) => `${what} ${ratio.toFixed(1)}:1`).join(', ');
        },
        options: { engines: ['chromium'], origins: ['served'] },
    },
];
