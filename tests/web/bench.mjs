// SPDX-License-Identifier: MIT
// The browser edition's benchmark: each figure the median of repeated runs, beside its
// baseline or goal. Prints a table; asserts nothing. `node bench.mjs SITE_FOLDER SINGLE_FILE
// [DESKTOP_BENCH]`: the displayed run is timed in each engine (chromium, firefox-esr,
// WebKitGTK; BENCH_ENGINES chooses some) in rounds, each one desktop run (offscreen, with
// the desktop's benchmark program) and one run in each engine, so that all meet the same
// load of the machine; the other figures are chromium's, headless. With BENCH_MARKDOWN
// naming a file, the table is also appended to it in Markdown, as the desktop's are.
import { execFileSync } from 'node:child_process';
import { appendFileSync, readdirSync, readFileSync, statSync } from 'node:fs';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { gzipSync } from 'node:zlib';
import { engineNames, launchEngine, waitUntil } from './harness.mjs';
import * as ui from './page.mjs';

const [site, single, desktopBench] = process.argv.slice(2);
const url = pathToFileURL(single).href;
const median = (values) => [...values].sort((a, b) => a - b)[values.length >> 1];
const rows = [];
const row = (figure, runs, value, baseline, goal) => {
    rows.push([figure, String(runs), value.toFixed(2), baseline ? baseline.toFixed(2) : '-',
        baseline ? (value / baseline).toFixed(2) : '-', goal]);
    console.error(`# ${rows.at(-1).join(' | ')}`);
};

const engines = (process.env.BENCH_ENGINES || engineNames.join(' ')).split(/[ ,]+/).filter(Boolean);
const browsers = {};
for (const engine of new Set(['chromium', ...engines])) {
    browsers[engine] = await launchEngine(engine, { site, single });
    console.error(`# ${browsers[engine].version}`);
}
const browser = browsers.chromium;
const openPage = (chosen, address) => chosen.open(address);
const done = (page) => page.dispose();

// A whole displayed run at pause 0, every dialog answered at once inside the page, as soon
// as it opens; only that change is watched, not the list's new lines.
async function displayedRun(engine) {
    const page = await openPage(browsers[engine], url);
    await ui.showSearch(page, 0);
    const ms = await page.evaluate(() => new Promise((done) => {
        const list = document.getElementById('Positionsliste');
        const began = performance.now();
        new MutationObserver(() => {
            const open = document.querySelector('dialog[open]');
            if (open && open.dataset.answered !== open.id) {
                open.dataset.answered = open.id;
                open.querySelector('.buttons button').click();
            }
        }).observe(document.body, { subtree: true, attributeFilter: ['open'] });
        const watch = () => (list.childNodes.length >= 2056 && !document.querySelector('dialog[open]')
            ? done(performance.now() - began) : requestAnimationFrame(watch));
        document.getElementById('StartButton').click();
        requestAnimationFrame(watch);
    }));
    await done(page);
    return (ms * 1000) / 2056;
}
// One displayed run of the desktop's, its whole run per placement in microseconds.
function desktopRun() {
    const env = { ...process.env, QT_QPA_PLATFORM: 'offscreen' };
    delete env.BENCH_MARKDOWN; // its table is only read here
    const out = execFileSync(desktopBench, ['watching', '1'], { encoding: 'utf8', env });
    const figures = /^whole displayed run per placement, us\s+\d+\s+([\d.]+)/m.exec(out);
    if (figures === null) {
        throw new Error(`no displayed run in the desktop's output:\n${out}`);
    }
    return Number(figures[1]);
}
const runs = Object.fromEntries(engines.map((engine) => [engine, []]));
const desktops = [];
for (let i = 0; i < 9; ++i) {
    if (desktopBench) {
        desktops.push(desktopRun());
    }
    for (const engine of engines) {
        runs[engine].push(await displayedRun(engine));
    }
}
for (const engine of engines) {
    row(`displayed run at pause 0, per placement, us (${engine})`, runs[engine].length, median(runs[engine]),
        desktopBench ? median(desktops) : 0, '<= 1.0 x desktop (dialogs included)');
    if (desktopBench) {
        const ratios = runs[engine].map((us, i) => us / desktops[i]);
        row(`the same, each round's ratio to the desktop's (${engine})`, ratios.length, median(ratios), 0, '<= 1.0');
    }
}

// From navigation to the first paint, which is the window's, from file://.
const paints = [];
for (let i = 0; i < 7; ++i) {
    const page = await openPage(browser, url);
    await ui.start(page).waitFor();
    paints.push(await page.evaluate(() => new Promise((done) => {
        const look = () => {
            const entry = performance.getEntriesByName('first-contentful-paint')[0];
            entry ? done(entry.startTime) : setTimeout(look, 10);
        };
        look();
    })));
    await done(page);
}
row('navigation to the first painted window, file://, ms', paints.length, median(paints), 0, '<= 500 ms');

// The page's bytes, gzipped: the site's files, and the single file.
const files = [];
const walk = (folder) => readdirSync(folder).forEach((name) => {
    const path = join(folder, name);
    statSync(path).isDirectory() ? walk(path) : name.startsWith('LICENSE') || files.push(path);
});
walk(site);
const siteBytes = files.reduce((sum, path) => sum + gzipSync(readFileSync(path), { level: 9 }).length, 0);
row('the site, gzipped, KB', files.length, siteBytes / 1024, 0, '<= 150 KB');
row('the single file, gzipped, KB', 1, gzipSync(readFileSync(single), { level: 9 }).length / 1024, 0, '<= 150 KB');

// The page's main thread during a pause of 1000 ms: the share of the time it was busy.
{
    const page = await openPage(browser, url);
    await ui.showSearch(page, 1000);
    const session = await page.context().newCDPSession(page);
    await session.send('Performance.enable');
    await ui.start(page).click();
    const busy = [];
    for (let i = 0; i < 3; ++i) {
        const lines = i + 1;
        await waitUntil(page, `placement ${lines}`, (n) => document.getElementById('Positionsliste').childNodes.length === n, lines);
        const metric = async () => Object.fromEntries((await session.send('Performance.getMetrics')).metrics.map((m) => [m.name, m.value]));
        const before = await metric();
        await page.waitForTimeout(800);
        const after = await metric();
        busy.push((100 * (after.TaskDuration - before.TaskDuration)) / (after.Timestamp - before.Timestamp));
    }
    row('main thread busy during a 1000 ms pause, %', busy.length, median(busy), 0, 'idle');
    await session.detach();
    await done(page);
}

// Pastes of 1 MB into the list from the clipboard (Ctrl+V), from the paste event to the
// next painted frame; the list must then hold the whole text.
for (const [what, text] of [
    ['one line', 'x'.repeat(1 << 20)],
    ['words', 'Dame '.repeat((1 << 20) / 5)],
    ['2-character lines', 'a\n'.repeat((1 << 20) / 2)],
]) {
    const times = [];
    for (let i = 0; i < 3; ++i) {
        const page = await openPage(browser, url);
        await page.context().grantPermissions(['clipboard-read', 'clipboard-write']);
        await ui.showSearch(page, 0);
        await ui.list(page).focus();
        await page.evaluate((pasted) => navigator.clipboard.writeText(pasted), text);
        await page.evaluate(() => { globalThis.pasted = new Promise((finish) => {
            const list = document.getElementById('Positionsliste');
            list.addEventListener('paste', () => {
                const began = performance.now();
                setTimeout(() => requestAnimationFrame(() => setTimeout(() => finish({
                    ms: performance.now() - began, length: list.textContent.length }), 0)), 0);
            }, { once: true });
        }); });
        await page.keyboard.press('Control+V');
        const { ms, length } = await page.evaluate(() => globalThis.pasted);
        const expected = text.length - (text.match(/\n/g) || []).length;
        times.push(length === expected ? ms : NaN);
        await done(page);
    }
    row(`a 1 MB paste into the list (${what}), ms`, times.length, median(times), 0, '<= 1000 ms');
}
for (const each of Object.values(browsers)) {
    await each.close();
}

const widths = rows[0].map((_, c) => Math.max(...rows.map((r) => r[c].length), ['figure', 'runs', 'median', 'baseline', 'ratio', 'goal'][c].length));
const line = (cells) => cells.map((cell, c) => (c === 0 || c === 5 ? cell.padEnd(widths[c]) : cell.padStart(widths[c]))).join('  ');
console.log(line(['figure', 'runs', 'median', 'baseline', 'ratio', 'goal']));
rows.forEach((r) => console.log(line(r)));
if (process.env.BENCH_MARKDOWN) {
    const cells = (r) => `| ${r.join(' | ').replaceAll('<=', '≤')} |\n`;
    appendFileSync(process.env.BENCH_MARKDOWN, `\n**The browser edition: the displayed run in each engine, the rest in chromium headless**\n\n${
        cells(['figure', 'runs', 'median', 'baseline', 'ratio', 'goal'])}|---|--:|--:|--:|--:|---|\n${
        rows.map(cells).join('')}`);
}
