// SPDX-License-Identifier: MIT
// What the browser tests share: the engines (each an adapter in engines/ that opens pages
// with one API, the part of playwright's Page the scenarios use); checks that fail a test;
// the accessibility tree as chromium gives it to assistive technology (CDP); waits for
// conditions with a deadline.
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';

export const engineNames = ['chromium', 'firefox', 'webkit'];

// Starts ENGINE; PATHS (the site's folder and the single file) for an engine that serves
// copies of its own.
export async function launchEngine(engine, paths) {
    const adapter = await import(`./engines/${engine}.mjs`);
    return adapter.launch(paths);
}

export class Failure extends Error {}

export function check(condition, message) {
    if (!condition) {
        throw new Failure(message);
    }
}

// Long values are shown by their length and first characters.
const shown = (json) => (json === undefined || json.length <= 300 ? json : `${json.slice(0, 120)}… (${json.length} characters)`);

export function equal(actual, expected, what) {
    const a = JSON.stringify(actual);
    const e = JSON.stringify(expected);
    check(a === e, `${what}: expected ${shown(e)}, got ${shown(a)}`);
}

export async function axTree(page) {
    check(page.engine === 'chromium', 'the accessibility tree is read in chromium only');
    const session = await page.context().newCDPSession(page);
    const { nodes } = await session.send('Accessibility.getFullAXTree');
    await session.detach();
    return nodes
        .filter((node) => !node.ignored)
        .map((node) => ({
            role: node.role?.value,
            name: node.name?.value ?? '',
            description: node.description?.value ?? '',
            properties: Object.fromEntries((node.properties || []).map((p) => [p.name, p.value.value])),
        }));
}

export async function axNode(page, role, name) {
    const matches = (await axTree(page)).filter((node) => node.role === role && node.name === name);
    check(matches.length === 1, `one ${role} named "${name}" in the accessibility tree, found ${matches.length}`);
    return matches[0];
}

// The open dialog's description: from the accessibility tree in chromium, elsewhere from the
// elements its aria-describedby names, as the tree computes it.
export async function dialogDescription(page, name) {
    if (page.engine === 'chromium') {
        return (await axNode(page, 'alertdialog', name)).description;
    }
    return page.evaluate(() => {
        const dialog = document.querySelector('dialog[open]');
        return (dialog?.getAttribute('aria-describedby') ?? '').split(/\s+/)
            .map((id) => document.getElementById(id)?.textContent ?? '').join(' ').trim();
    });
}

export async function waitUntil(page, what, condition, argument, seconds = 30) {
    try {
        await page.waitForFunction(condition, argument, { timeout: seconds * 1000, polling: 10 });
    } catch (error) {
        throw new Failure(`${what}: not within ${seconds} s (${error.message.split('\n')[0]})`);
    }
}

const axeSource = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

export async function axeViolations(page) {
    // As an expression, which every engine's evaluate takes.
    await page.evaluate(`(() => {\n${axeSource}\n})()`);
    return page.evaluate(async () => {
        const result = await globalThis.axe.run(document, { resultTypes: ['violations'] });
        return result.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join('; ')}`);
    });
}

export async function expectNoViolations(page, where) {
    equal(await axeViolations(page), [], `axe-core's violations ${where}`);
    return where;
}
