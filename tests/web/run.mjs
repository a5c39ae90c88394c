// SPDX-License-Identifier: MIT
// The browser edition's tests: every scenario of tests/web/scenarios/ in one engine against
// one origin, the site served on 127.0.0.1 or the single file from file://.
// `node run.mjs ENGINE ORIGIN SITE_FOLDER SINGLE_FILE [NAME_PART]`, ENGINE chromium, firefox
// or webkit, ORIGIN served or file. A scenario runs where its options' `engines` and
// `origins` allow (by default every engine, the served site only: a scenario that depends
// on where the page came from names both origins), in a fresh page, and fails when the page
// throws or logs an error; the run fails unless every scenario ran and passed.
import { readdirSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { serve } from '../../platform/web/serve.mjs';
import { check, engineNames, Failure, launchEngine } from './harness.mjs';

const [engine, origin, siteFolder, singleFile, only] = process.argv.slice(2);
if (!engineNames.includes(engine) || !['served', 'file'].includes(origin) || !siteFolder || !singleFile) {
    console.error('usage: node run.mjs chromium|firefox|webkit served|file SITE_FOLDER SINGLE_FILE [NAME_PART]');
    process.exit(2);
}

const folder = fileURLToPath(new URL('scenarios/', import.meta.url));
const scenarios = [];
for (const file of readdirSync(folder).filter((name) => name.endsWith('.mjs')).sort()) {
    const module = await import(pathToFileURL(join(folder, file)).href);
    scenarios.push(...module.default.map((scenario) => ({ ...scenario, options: scenario.options ?? {} })));
}
const chosen = scenarios.filter(({ name, options }) => (options.engines ?? engineNames).includes(engine)
    && (options.origins ?? ['served']).includes(origin) && (!only || name.includes(only)));

// The grabs of the look's test, beside the single file.
const grabs = join(dirname(resolve(singleFile)), 'references');
const server = origin === 'served' ? await serve(siteFolder) : null;
const url = server ? `http://127.0.0.1:${server.address().port}/` : pathToFileURL(singleFile).href;
const browser = await launchEngine(engine, { site: siteFolder, single: singleFile });
console.log(`# ${browser.version}, ${origin}: ${chosen.length} of ${scenarios.length} scenarios`);
let passed = 0;
let failed = 0;
for (const { name, body, options } of chosen) {
    const title = `${engine} ${origin}: ${name}`;
    const began = Date.now();
    let page = null;
    try {
        page = await browser.open(url, options);
        page.origin = origin;
        const note = await body(page, { grabs, url, site: siteFolder });
        await page.finish();
        check(page.errors.length === 0, page.errors.join('; '));
        ++passed;
        console.log(`ok - ${title} (${((Date.now() - began) / 1000).toFixed(1)} s)${note ? ' - ' + note : ''}`);
    } catch (error) {
        ++failed;
        await page?.finish().catch(() => {});
        const detail = error instanceof Failure ? error.message : error.stack;
        console.log(`not ok - ${title}\n    ${detail}${page?.errors.length ? '\n    ' + page.errors.join('\n    ') : ''}`);
    } finally {
        await page?.dispose();
    }
}
await browser.close();
server?.close();
console.log(`# ${passed} passed, ${failed} failed`);
process.exit(failed === 0 && passed > 0 ? 0 : 1);
